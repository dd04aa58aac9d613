#include "engine/core/object_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

struct Block {
    std::byte* begin;
    size_t bytes;
};

// Enough of two sizes, made turn about, to fill several chunks of each; neither size divides a chunk.
std::vector<Block> MakeTurnAbout(size_t count) {
    std::vector<Block> blocks;
    for (size_t i = 0; i < count; ++i) {
        for (const size_t bytes : {200, 72}) {
            auto* begin = static_cast<std::byte*>(ObjectMemory::Allocate(bytes));
            std::memset(begin, 0xab, bytes);  // all of it is ours to write
            blocks.push_back({begin, bytes});
        }
    }
    return blocks;
}

TEST(ObjectMemory, KeepsEachSizeInOrderWithoutOverlapAndHandsBackWhatEmpties) {
    if (!ObjectMemory::Packs()) GTEST_SKIP() << "each object has a block of its own here";
    constexpr size_t kPairs = 50000;
    const size_t heldBefore = ObjectMemory::HeldBytes();
    std::vector<Block> blocks = MakeTurnAbout(kPairs);
    EXPECT_GT(ObjectMemory::HeldBytes(), heldBefore + kPairs * 272);

    // Within a chunk, one size follows on from the last of its size.
    size_t inStep = 0;
    for (size_t i = 2; i < blocks.size(); ++i) {
        if (blocks[i].begin == blocks[i - 2].begin + (blocks[i].bytes == 200 ? 208 : 80)) ++inStep;
    }
    EXPECT_GT(inStep, blocks.size() * 99 / 100);

    std::ranges::sort(blocks, {}, &Block::begin);
    for (size_t i = 1; i < blocks.size(); ++i) {
        ASSERT_GE(blocks[i].begin, blocks[i - 1].begin + blocks[i - 1].bytes) << "overlap";
    }

    for (const Block& block : blocks) ObjectMemory::Free(block.begin, block.bytes);
    EXPECT_LE(ObjectMemory::HeldBytes(), heldBefore + 2 * (2 << 20)) << "at most one chunk of each size stays";
    // What is handed back can be had again.
    for (const Block& block : MakeTurnAbout(kPairs)) ObjectMemory::Free(block.begin, block.bytes);
}

using ObjectMemoryInScenes = EngineTest;

TEST_F(ObjectMemoryInScenes, TheTransformsOfObjectsMadeInARowLieInARow) {
    if (!ObjectMemory::Packs()) GTEST_SKIP() << "each object has a block of its own here";
    // Where earlier objects left room, the new ones fill it in the order in which it was freed, which may run
    // backwards.
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 5000; ++i) objects.push_back(SceneObject::Create("Row"));
    size_t inStep = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        const auto* before = reinterpret_cast<const std::byte*>(&objects[i - 1]->GetTransform());
        const auto* after = reinterpret_cast<const std::byte*>(&objects[i]->GetTransform());
        if (std::abs(after - before) <= std::ptrdiff_t(sizeof(Transform) + 16)) ++inStep;
    }
    EXPECT_GT(inStep, objects.size() * 9 / 10);
}

}  // namespace
