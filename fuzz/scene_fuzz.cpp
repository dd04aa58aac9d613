// A packed scene, as a bundle entry holds it: read, opened and run for a frame.

#include "engine/assets/asset_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(scene) {
    Fuzz::Sandbox sandbox;
    const auto entry = std::make_shared<const Engine::BundleEntry>(Engine::BundleEntry{
        .id = {.kind = std::string(Engine::kSceneKind), .key = "fuzz/scene"}, .name = "scene", .data = bytes});
    std::unique_ptr<Engine::SceneObject> tree = Engine::AssetReader::ReadScene(entry);
    if (!tree) return;
    Engine::Scenes::Open(entry->name, std::move(tree), true);
    sandbox.Step();
}
