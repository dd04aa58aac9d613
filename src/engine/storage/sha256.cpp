#include "engine/storage/sha256.h"

#include "engine/storage/detail/sha256_blocks.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<uint32_t, 8> kStart{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr size_t kBlock = 64;

}  // namespace

std::string Sha256(std::string_view bytes) {
    Sha256Hasher hasher;
    hasher.Add(bytes);
    return hasher.Finish();
}

Sha256Hasher::Sha256Hasher() : m_state(kStart) {}

void Sha256Hasher::Add(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t left = bytes.size();
    size_t pending = m_length % kBlock;
    m_length += left;
    if (pending > 0) {
        const size_t taken = std::min(left, kBlock - pending);
        std::copy_n(data, taken, m_pending.begin() + pending);
        data += taken;
        left -= taken;
        if (pending + taken < kBlock) return;
        Sha256Blocks(m_state, m_pending.data(), 1);
    }
    const size_t whole = left / kBlock;
    Sha256Blocks(m_state, data, whole);
    std::copy_n(data + whole * kBlock, left % kBlock, m_pending.begin());
}

std::string Sha256Hasher::Finish() {
    const uint64_t bits = m_length * 8;
    // A one bit, zeros up to 8 bytes short of a block's end, and the length in bits, most significant byte first.
    std::array<uint8_t, kBlock + 8> tail{0x80};
    const size_t padding = (kBlock + kBlock - 8 - 1 - m_length % kBlock) % kBlock + 1;
    for (size_t i = 0; i < 8; ++i) tail[padding + i] = uint8_t(bits >> (56 - 8 * i));
    Add(std::string_view(reinterpret_cast<const char*>(tail.data()), padding + 8));

    std::array<uint8_t, 32> digest;
    for (size_t i = 0; i < 32; ++i) digest[i] = uint8_t(m_state[i / 4] >> (24 - 8 * (i % 4)));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Engine
