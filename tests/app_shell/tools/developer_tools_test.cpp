/*
 * Tests two developer tools: an editor component that deletes cache folders when its switches are
 * set, and a loader that turns a layer data file into the physics collision matrix. The first is
 * driven by setting fields and stepping a frame, the second by static calls.
 */
#include "app_shell/tools/layers_json_generator.h"
#include "app_shell/tools/test_cache_editor.h"
#include "engine/assets/addresses.h"
#include "engine/physics/physics.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

using namespace Engine;
using DeveloperTools = EngineTest;

TEST_F(DeveloperTools, TheCacheEditorDeletesOnlyWhatItIsAskedTo) {
    const auto cache = Addresses::CacheFolder();
    for (const char* world : {"tanzor_tanzor", "dunmarrow_dunmarrow"})
        WriteFileAtomically(cache / world / "bundle", "x");
    const auto editor = Add<TestCacheEditor>();

    editor->clearCaches = true;  // none has been listed yet
    editor->clearFoldersContaingString = true;
    editor->stringToContain = "tanzor";
    Step();
    EXPECT_TRUE(exists(cache / "tanzor_tanzor")) << "one switch in a frame";
    Step();
    EXPECT_FALSE(exists(cache / "tanzor_tanzor"));

    // The cache folder's name is part of both full paths, so matching against whole paths would
    // delete everything below it.
    editor->stringToContain = cache.filename();
    editor->clearFoldersContaingString = true;
    Step();
    EXPECT_TRUE(exists(cache / "dunmarrow_dunmarrow"));

    editor->clearCaches = true;
    Step();
    EXPECT_TRUE(is_empty(cache));
}

TEST_F(DeveloperTools, ALayerDataFileSetsTheCollisionMatrix) {
    // The file is written further down, so here the loader must report failure by an empty result.
    EXPECT_FALSE(LayersJsonGenerator::DeserializeFromJson("KV_layersData.txt"));

    // In two's complement -1 has every bit set, -3 lacks bit 1 and -2 lacks bit 0.
    std::string masks = "-3, -2";  // layers 0 and 1 pass through each other
    for (int layer = 2; layer < Layers::kCount; ++layer) masks += ", -1";
    WriteFileAtomically(Runtime::Options().dataFolder / "Resources/LayersData/KV_layersData.txt",
                        R"({"tags": [], "Layers": ["Default"], "LayerCollisionMasks": [)" + masks + "]}");
    LayersJsonGenerator::SetCollisionMatrixFromConstants(
        LayersJsonGenerator::DeserializeFromJson("KV_layersData.txt").value());
    EXPECT_EQ(Physics::CollisionMask(0), ~LayerMask::Of(1));
    EXPECT_EQ(Physics::CollisionMask(2), LayerMask::All());
}
