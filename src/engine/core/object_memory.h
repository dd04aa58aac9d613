#pragma once

#include <cstddef>

namespace Engine::ObjectMemory {

/// Which objects of a size class lie together.
enum class Row : unsigned char {
    Shared,
    /// Every scene object has one, of much the size of its object: made in turn, the two would lie turn about.
    Transforms,
};

/// Room for an object of `bytes`, aligned for any fundamental type. Objects of one size class and row lie side by side
/// in the order in which they were made, so that a pass over thousands of them (their transforms, say) reads memory in
/// order and touches only theirs. Main thread only, as objects are.
void* Allocate(std::size_t bytes, Row row = Row::Shared);
/// `bytes` and `row` as given to `Allocate`.
void Free(void* memory, std::size_t bytes, Row row = Row::Shared);

/// False where a memory checker watches each object in a block of its own, and so nothing is packed.
bool Packs();
/// The memory held for packed objects, in use or free.
std::size_t HeldBytes();

}  // namespace Engine::ObjectMemory
