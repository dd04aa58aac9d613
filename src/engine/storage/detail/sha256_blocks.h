#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

using Sha256State = std::array<uint32_t, 8>;

/// Mixes whole 64-byte blocks into the state, with the processor's own instructions for the hash where it has them.
void Sha256Blocks(Sha256State& state, const uint8_t* blocks, size_t count);

/// The same in plain arithmetic, on any processor.
void Sha256BlocksPlain(Sha256State& state, const uint8_t* blocks, size_t count);

/// Whether this processor has the hash's instructions, and then the same with them.
bool HasSha256Instructions();
void Sha256BlocksWithInstructions(Sha256State& state, const uint8_t* blocks, size_t count);

}  // namespace Engine
