/*
 * Runs the SHA-256 compression over whole 64-byte blocks, updating the eight state words in place.
 * `Sha256Blocks` picks the processor's SHA instructions where they exist and portable code
 * elsewhere, and both paths must give the same state. Padding, the length and the starting state
 * are left to the caller, who must supply `count` times 64 readable bytes.
 */
#include "engine/storage/detail/sha256_blocks.h"

#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Engine {
namespace {

/// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
alignas(16) constexpr std::array<uint32_t, 64> kRound{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr size_t kBlock = 64;

void PlainBlock(Sha256State& state, const uint8_t* block) {
    std::array<uint32_t, 64> words;
    for (size_t i = 0; i < 16; ++i) {
        // The words are big-endian whatever the machine: bytes 01 02 03 04 become 0x01020304.
        words[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
                   uint32_t(block[4 * i + 3]);
    }
    // Each new word draws on those 2, 7, 15 and 16 places back, so the first that can be made is
    // word 16.
    for (size_t i = 16; i < 64; ++i) {
        const uint32_t early = words[i - 15], late = words[i - 2];
        const uint32_t s0 = std::rotr(early, 7) ^ std::rotr(early, 18) ^ (early >> 3);
        const uint32_t s1 = std::rotr(late, 17) ^ std::rotr(late, 19) ^ (late >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // `auto` copies, so `state` keeps its old values through the rounds for the addition at the
    // end.
    auto [a, b, c, d, e, f, g, h] = state;
    for (size_t i = 0; i < 64; ++i) {
        const uint32_t t1 =
            h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + words[i];
        const uint32_t t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const Sha256State mixed{a, b, c, d, e, f, g, h};
    // Adding the old state chains the blocks together. The sums wrap at 32 bits, as the algorithm
    // asks: 0xffffffff + 2 is 1.
    for (size_t i = 0; i < 8; ++i) state[i] += mixed[i];
}

}  // namespace

void Sha256BlocksPlain(Sha256State& state, const uint8_t* blocks, size_t count) {
    for (; count > 0; --count, blocks += kBlock) PlainBlock(state, blocks);
}

#if defined(__x86_64__)

bool HasSha256Instructions() {
    // Asked once and remembered. SSE4.1 is needed besides SHA for the blends that rearrange the
    // state.
    static const bool has = __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
    return has;
}

/// The instructions take the state as two halves, ABEF and CDGH, and the words four at a time. Each group of four
/// rounds also makes the words of a group three ahead, from the last four groups' words.
__attribute__((target("sha,sse4.1"))) void Sha256BlocksWithInstructions(Sha256State& state, const uint8_t* blocks,
                                                                        size_t count) {
    // Reverses the bytes within each 32-bit lane, since the words are big-endian and x86 loads
    // them little-endian.
    const __m128i bigEndian = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // From the top lane down this holds c, d, a, b and the next one e, f, g, h; joining their
    // 64-bit halves then gives ABEF and CDGH.
    const __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B);
    __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);

    for (; count > 0; --count, blocks += kBlock) {
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        std::array<__m128i, 4> words;
        for (size_t i = 0; i < 4; ++i) {
            words[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)), bigEndian);
        }
#pragma clang loop unroll(full)
        for (size_t group = 0; group < 16; ++group) {
            __m128i& current = words[group % 4];
            // The aligned load relies on `kRound` being aligned to 16 bytes; the blocks may lie
            // anywhere and are loaded unaligned.
            __m128i sum = _mm_add_epi32(current, _mm_load_si128(reinterpret_cast<const __m128i*>(&kRound[4 * group])));
            // Two rounds turn the old CDGH into the new ABEF, while the old ABEF serves as the new
            // CDGH. The variables thus trade roles here and trade back after the second pair of
            // rounds.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, sum);
            if (group >= 3 && group < 15) {
                __m128i& next = words[(group + 1) % 4];
                // Finishes the next group's words, begun two groups earlier. In group 3, slot 0
                // becomes words 16 to 19 by adding words 9 to 12 and then the part that depends on
                // the words two back.
                next = _mm_add_epi32(next, _mm_alignr_epi8(current, words[(group + 3) % 4], 4));
                next = _mm_sha256msg2_epu32(next, current);
            }
            // The instruction reads only the two low lanes, so the sums for rounds three and four
            // are moved down.
            sum = _mm_shuffle_epi32(sum, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, sum);
            if (group >= 1 && group < 13) {
                __m128i& previous = words[(group + 3) % 4];
                // Starts the words three groups ahead in the slot of the group before: group 1
                // turns words 0 to 3 into the beginnings of 16 to 19. It must follow the step
                // above, which still reads that slot. After group 12 there is nothing left to
                // start, as word 63 is the last.
                previous = _mm_sha256msg1_epu32(previous, current);
            }
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }

    // Undoes the rearrangement, so that the state goes back in the order a to h that the plain
    // path uses.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

#else

bool HasSha256Instructions() { return false; }

// Keeps the same interface on other processors by doing the plain work.
void Sha256BlocksWithInstructions(Sha256State& state, const uint8_t* blocks, size_t count) {
    Sha256BlocksPlain(state, blocks, count);
}

#endif

void Sha256Blocks(Sha256State& state, const uint8_t* blocks, size_t count) {
    // The test has to come first: on an x86 processor without these instructions, the fast path
    // would stop the program.
    if (HasSha256Instructions()) {
        Sha256BlocksWithInstructions(state, blocks, count);
    } else {
        Sha256BlocksPlain(state, blocks, count);
    }
}

}  // namespace Engine
