/*
 * Packs counts and byte runs into one string and reads them back; nothing in it marks types, so
 * the reader must make its calls in the writer's order.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Appends counts and length-prefixed runs of bytes, little-endian.
class ByteWriter {
public:
    void Count(size_t count) {
        // Lowest byte first: 300 becomes 44, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) m_bytes += static_cast<char>(count >> shift);
    }
    void Bytes(std::string_view bytes) {
        Count(bytes.size());
        m_bytes += bytes;
    }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

/// Reads what a `ByteWriter` wrote. Throws `std::runtime_error` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    size_t Count() {
        size_t count = 0;
        for (int shift = 0; const char byte : Advance(4)) {
            // Unsigned first: where `char` is signed, a byte of 200 would otherwise set all the
            // higher bits.
            count |= size_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return count;
    }
    // The view points into the data given to the constructor, which must outlive it; `Text`
    // copies.
    std::string_view Bytes() { return Advance(Count()); }
    std::string Text() { return std::string(Bytes()); }

private:
    std::string_view Advance(size_t length) {
        if (length > m_rest.size()) throw std::runtime_error("the data is cut short");
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    std::string_view m_rest;
};

}  // namespace Engine
