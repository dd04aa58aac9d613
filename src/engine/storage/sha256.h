#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits. Safe on any thread.
std::string Sha256(std::string_view bytes);

/// The same, of bytes that come piece by piece, as a download's do.
class Sha256Hasher {
public:
    Sha256Hasher();

    void Add(std::string_view bytes);
    /// Once, after the last piece.
    std::string Finish();

private:
    std::array<uint32_t, 8> m_state;
    /// The start of a block that has not come whole yet.
    std::array<uint8_t, 64> m_pending{};
    uint64_t m_length = 0;
};

}  // namespace Engine
