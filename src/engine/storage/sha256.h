#pragma once

#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Engine {

/// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits. Safe on any thread.
std::string Sha256(std::string_view bytes);

/// The same, of bytes that come piece by piece, as a download's do.
class Sha256Hasher {
public:
    Sha256Hasher();
    Sha256Hasher(const Sha256Hasher&) = delete;
    Sha256Hasher& operator=(const Sha256Hasher&) = delete;
    ~Sha256Hasher();

    void Add(std::string_view bytes);
    /// Once, after the last piece.
    std::string Finish();

private:
    ::evp_md_ctx_st* m_context;
};

}  // namespace Engine
