#include "engine/core/object_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <new>
#include <vector>

namespace Engine::ObjectMemory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer watches each object only when it has its own block
#elif defined(__has_feature)
constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Larger objects are few, and go to the general heap.
constexpr std::size_t kLargestPooled = 1024;
/// A size class's first chunk; each next one is twice the one before, up to a huge page.
constexpr std::size_t kFirstChunkBytes = 64 << 10;
/// A chunk this large is aligned to it and offered to the system as one page: a pass over a hundred thousand objects
/// would otherwise miss the address cache at every fourth kilobyte.
constexpr std::size_t kHugePageBytes = 2 << 20;

struct FreeSlot {
    FreeSlot* next;
};

struct Chunk {
    std::byte* begin;
    std::size_t bytes;
    std::size_t slotBytes;
    std::byte* fresh;  ///< the first slot never used
    FreeSlot* free = nullptr;
    std::size_t used = 0;

    bool HasRoom() const { return free || fresh + slotBytes <= begin + bytes; }
};

struct SizeClass {
    std::vector<Chunk*> withRoom;  ///< the last is used first
    std::size_t chunkCount = 0;
};

std::byte* MapChunk(std::size_t bytes) {
    if (bytes < kHugePageBytes) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return memory == MAP_FAILED ? nullptr : static_cast<std::byte*>(memory);
    }
    // Twice the room, and the ends cut off, for a chunk that starts on a huge page's boundary.
    void* memory = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t aligned = (start + bytes - 1) & ~(bytes - 1);
    if (aligned > start) munmap(memory, aligned - start);
    if (const std::uintptr_t end = start + 2 * bytes; end > aligned + bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}

class Store {
public:
    void* Allocate(std::size_t bytes, Row row) {
        SizeClass& sizeClass = m_classes[size_t(row)][ClassOf(bytes)];
        if (sizeClass.withRoom.empty() && !AddChunk(sizeClass, SlotBytes(bytes))) throw std::bad_alloc();
        Chunk& chunk = *sizeClass.withRoom.back();
        void* slot;
        if (chunk.free) {
            slot = std::exchange(chunk.free, chunk.free->next);
        } else {
            slot = chunk.fresh;
            chunk.fresh += chunk.slotBytes;
        }
        ++chunk.used;
        if (!chunk.HasRoom()) sizeClass.withRoom.pop_back();
        return slot;
    }

    void Free(void* memory, std::size_t bytes, Row row) {
        SizeClass& sizeClass = m_classes[size_t(row)][ClassOf(bytes)];
        Chunk& chunk = *std::prev(m_chunks.upper_bound(static_cast<std::byte*>(memory)))->second;
        const bool hadRoom = chunk.HasRoom();
        chunk.free = new (memory) FreeSlot{chunk.free};
        --chunk.used;
        if (chunk.used == 0) {
            // An empty chunk goes back to the system, unless it is the class's last; that one is filled afresh, in
            // order.
            if (sizeClass.chunkCount > 1) return RemoveChunk(sizeClass, chunk, hadRoom);
            chunk.free = nullptr;
            chunk.fresh = chunk.begin;
        }
        if (!hadRoom) sizeClass.withRoom.push_back(&chunk);
    }

    std::size_t HeldBytes() const { return m_heldBytes; }

private:
    static std::size_t ClassOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) - 1) / kGrain; }
    static std::size_t SlotBytes(std::size_t bytes) { return (ClassOf(bytes) + 1) * kGrain; }

    bool AddChunk(SizeClass& sizeClass, std::size_t slotBytes) {
        const std::size_t bytes =
            std::min(kFirstChunkBytes << std::min<std::size_t>(sizeClass.chunkCount, 8), kHugePageBytes);
        std::byte* begin = MapChunk(bytes);
        if (!begin) return false;
        ++sizeClass.chunkCount;
        m_heldBytes += bytes;
        auto* chunk = new Chunk{.begin = begin, .bytes = bytes, .slotBytes = slotBytes, .fresh = begin};
        m_chunks.emplace(begin, chunk);
        sizeClass.withRoom.push_back(chunk);
        return true;
    }

    void RemoveChunk(SizeClass& sizeClass, Chunk& chunk, bool listed) {
        if (listed) std::erase(sizeClass.withRoom, &chunk);
        --sizeClass.chunkCount;
        m_heldBytes -= chunk.bytes;
        munmap(chunk.begin, chunk.bytes);
        m_chunks.erase(chunk.begin);
        delete &chunk;
    }

    std::array<std::array<SizeClass, kLargestPooled / kGrain>, 2> m_classes;
    std::map<std::byte*, Chunk*> m_chunks;  ///< by where each begins
    std::size_t m_heldBytes = 0;
};

Store& TheStore() {
    // Never destroyed: objects held in statics die after it would have.
    static auto* store = new Store;
    return *store;
}

}  // namespace

void* Allocate(std::size_t bytes, Row row) {
    if (!kPooled || bytes > kLargestPooled) return ::operator new(bytes);
    return TheStore().Allocate(bytes, row);
}

void Free(void* memory, std::size_t bytes, Row row) {
    if (!memory) return;
    if (!kPooled || bytes > kLargestPooled) return ::operator delete(memory);
    TheStore().Free(memory, bytes, row);
}

bool Packs() { return kPooled; }

std::size_t HeldBytes() { return TheStore().HeldBytes(); }

}  // namespace Engine::ObjectMemory
