// A bundle, as a download or the cache holds it: mounted, and each of its assets loaded.

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content_index.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(bundle) {
    const Fuzz::Sandbox sandbox;
    const std::filesystem::path file = Fuzz::Sandbox::DataFolder() / "fuzz.bundle";
    Engine::WriteFileAtomically(file, bytes);
    const std::shared_ptr<const Engine::Bundle> bundle = Engine::Bundle::Open(file);

    Engine::BundleInfo info{.pack = "fuzz", .file = "fuzz.bundle"};
    for (const Engine::BundleEntry& entry : bundle->Entries()) info.addresses.push_back({entry.name, entry.id});
    Engine::ContentIndex::Get().AddPack(info, "fuzz", bundle);
    for (const Engine::BundleEntry& entry : bundle->Entries()) {
        if (entry.id.kind == Engine::kSceneKind) {
            Engine::AssetReader::ReadScene(entry);
        } else {
            Engine::AssetReader::Load(entry);
        }
    }
}
