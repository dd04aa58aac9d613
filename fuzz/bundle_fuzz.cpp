// A bundle, as a download or the cache holds it: mounted, and each of its assets loaded.

#include <map>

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

    // A catalogue names the pack that its keys begin with. What a hostile one names, the fuzzer chooses.
    std::map<std::string, Engine::BundleInfo, std::less<>> packs;
    for (const Engine::BundleEntry& entry : bundle->Entries()) {
        const std::string pack(Engine::PackOfKey(entry.id.key));
        Engine::BundleInfo& info =
            packs.try_emplace(pack, Engine::BundleInfo{.pack = pack, .file = "fuzz.bundle"}).first->second;
        info.addresses.push_back({entry.name, entry.id});
    }
    for (const auto& [name, info] : packs) Engine::ContentIndex::Get().AddPack(info, "fuzz", bundle);
    for (const Engine::BundleEntry& entry : bundle->Entries()) {
        const Engine::SharedEntry shared(bundle, &entry);
        if (entry.id.kind == Engine::kSceneKind) {
            Engine::AssetReader::ReadScene(shared);
        } else {
            Engine::AssetReader::Load(shared);
        }
    }
}
