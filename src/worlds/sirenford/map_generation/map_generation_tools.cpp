/*
 * Loads characters and sky colours by address, and switches scenes with or without a delay. The
 * loads are coroutines that check every frame whether their result has come, so a caller can await
 * them in a straight line although the content arrives through handles or callbacks. The addon at
 * the end starts the same functions from data and keeps the last finished template in
 * `loadedSceneObject`. Failed character loads come back as an empty reference, which callers have
 * to check.
 */
#include "worlds/sirenford/map_generation/map_generation_tools.h"

#include <memory>

#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;
using QY::AddressablesManager;

namespace Sirenford {

namespace MapGenerationTools {
namespace {

/// A colour that no sky has, to tell when a variable has arrived.
constexpr Color kNotYet{1, 0, 1, 1};

// Shared by the waiting coroutine and both callbacks of one load. `done` is separate from `loaded`
// because a failed load also ends the wait, with `loaded` still empty.
struct Arrival {
    AssetRef<Template> loaded;
    bool done = false;
};

// The name is taken by value so that it lives in the coroutine through the wait; a reference could
// outlast the caller's string.
Routine LoadSceneLater(std::string sceneName, float delay) {
    co_await Seconds(delay);
    LoadScene(sceneName);
}

}  // namespace

// Polls the handle once a frame. Both ways out release it exactly once, and a new early return
// would have to do the same.
Task<AssetRef<Template>> LoadPlayerAsync(std::string characterPath) {
    const AssetHandle<Template> handle = AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(characterPath);
    while (!handle.IsDone()) co_await NextFrame();
    if (!handle.Succeeded()) {
        AddressablesManager::ReleaseOperation(handle);
        co_return nullptr;
    }
    const AssetRef<Template> loaded = handle.Result();
    co_await NextFrame();
    AddressablesManager::ReleaseOperation(handle);  // what is returned holds the template
    co_return loaded;
}

Task<AssetRef<Template>> LoadNPCAsync(std::string path) {
    // The callbacks are bound to the whole runtime and may run after this coroutine has gone, so
    // each holds its own share of the state instead of pointing into the coroutine.
    const auto arrival = std::make_shared<Arrival>();
    AddressablesManager::LoadAssetAsync<Template>(path,
                                                  {Lifetime::OfRuntime(),
                                                   [arrival](AssetRef<Template> loaded) {
                                                       arrival->loaded = std::move(loaded);
                                                       arrival->done = true;
                                                   }},
                                                  {Lifetime::OfRuntime(), [arrival](std::string address) {
                                                       Log::Error("Error while loading NPC: {}", address);
                                                       // Set on failure too, or the loop below would wait
                                                       // for ever.
                                                       arrival->done = true;
                                                   }});
    while (!arrival->done) co_await NextFrame();
    co_return arrival->loaded;
}

Task<AssetRef<Template>> LoadRandomNPCAsync(AssetRef<QY::Modular::StringVariableArrayVariable> npcPoolVariable) {
    // A missing or empty pool gives no template, the same answer as a failed load, so callers need
    // only one check.
    if (!npcPoolVariable || npcPoolVariable->Length() == 0) co_return nullptr;
    const int index = QY::DataManager::GetRandomRange(0, npcPoolVariable->Length());
    co_return co_await LoadNPCAsync(npcPoolVariable->GetString(index));
}

// Marks both of the sky's colour variables with `kNotYet`, starts the two loads side by side and
// waits until neither mark is left. The loaded colours are copied into the sky's own variables, so
// the references it holds stay the same.
Task<> SetSkyColorAsync(Ref<SpriteGradientModular> sky, std::string topColorPath, std::string bottomColorPath) {
    if (!sky || !sky->colorStart || !sky->colorEnd) co_return;
    // Both marks must be set before the loads start, or a colour that arrives early would be
    // overwritten by its mark.
    sky->colorStart->SetColor(kNotYet);
    sky->colorEnd->SetColor(kNotYet);
    // Captures the target variable itself, not the sky, so a late arrival does not have to go
    // through a sky that may be gone.
    const auto copyInto = [](AssetRef<QY::Modular::ColorVariable> target) {
        return [target](AssetRef<QY::Modular::ColorVariable> loaded) {
            if (target && loaded) target->SetColor(loaded->Color());
        };
    };
    const auto report = [](std::string address) { Log::Error("No sky colour at {}", address); };
    AddressablesManager::LoadAssetAsync<QY::Modular::ColorVariable>(
        topColorPath, {Lifetime::OfRuntime(), copyInto(sky->colorStart)}, {Lifetime::OfRuntime(), report});
    AddressablesManager::LoadAssetAsync<QY::Modular::ColorVariable>(
        bottomColorPath, {Lifetime::OfRuntime(), copyInto(sky->colorEnd)}, {Lifetime::OfRuntime(), report});
    // The sky is checked again on each pass because it can disappear during the wait, which then
    // ends without its colours.
    co_await Until([sky] {
        return !sky || !sky->colorStart || !sky->colorEnd ||
               (sky->colorStart->Color() != kNotYet && sky->colorEnd->Color() != kNotYet);
    });
}

void LoadScene(Lifetime owner, std::string sceneName, float delay) {
    // Without a delay the switch happens within this call and `owner` plays no part.
    if (delay <= 0) return LoadScene(sceneName);
    StartTask(owner, LoadSceneLater(std::move(sceneName), delay));
}

void LoadScene(const std::string& sceneName) {
    if (sceneName.empty()) return Log::Error("No scene selected");
    QY::ScenesManager::Instance()->FadeAndLoadScene(sceneName, true, false, true, true);
}

}  // namespace MapGenerationTools

void MapGenerationToolsAddon::Describe(Type<MapGenerationToolsAddon>& type) {
    type.Field("selectedScene", &MapGenerationToolsAddon::selectedScene);
    type.Operation("LoadRandomNPCAsync", &MapGenerationToolsAddon::LoadRandomNPCAsync);
    type.Operation("LoadNPCAsync", &MapGenerationToolsAddon::LoadNPCAsync);
    type.Operation("LoadPlayerAsync", &MapGenerationToolsAddon::LoadPlayerAsync);
    // `SelectScene` and `LoadSelectedScene` are overloaded, so a plain member pointer would be
    // ambiguous; the lambdas pick one version each.
    type.Operation("SelectScene", [](MapGenerationToolsAddon& self, AssetRef<QY::Modular::StringVariable> name) {
        self.SelectScene(std::move(name));
    });
    type.Operation("SelectScene", [](MapGenerationToolsAddon& self, std::string name) { self.SelectScene(name); });
    type.Operation("LoadSelectedScene",
                   [](MapGenerationToolsAddon& self, float delay) { self.LoadSelectedScene(delay); });
    type.Operation("LoadSelectedScene", [](MapGenerationToolsAddon& self) { self.LoadSelectedScene(); });
    type.Operation("LoadSceneByName", &MapGenerationToolsAddon::LoadSceneByName);
}
ENGINE_REGISTER(MapGenerationToolsAddon);

void MapGenerationToolsAddon::LoadRandomNPCAsync(AssetRef<QY::Modular::StringVariableArrayVariable> npcPoolVariable) {
    StartTask(Keep(MapGenerationTools::LoadRandomNPCAsync(std::move(npcPoolVariable))));
}

void MapGenerationToolsAddon::LoadNPCAsync(std::string path) {
    StartTask(Keep(MapGenerationTools::LoadNPCAsync(std::move(path))));
}

void MapGenerationToolsAddon::LoadPlayerAsync(std::string characterName) {
    StartTask(Keep(MapGenerationTools::LoadPlayerAsync(std::move(characterName))));
}

void MapGenerationToolsAddon::SelectScene(AssetRef<QY::Modular::StringVariable> nameVariable) {
    // A missing variable leaves the earlier choice standing.
    if (nameVariable) selectedScene = nameVariable->text();
}

void MapGenerationToolsAddon::LoadSceneByName(std::string name) {
    // Only the last argument differs from the call in `LoadScene`; it is the one that keeps the
    // loading screen up.
    QY::ScenesManager::Instance()->FadeAndLoadScene(std::move(name), true, false, true, false);
}

// Stores the result when the load ends, so `loadedSceneObject` keeps its old value until then and
// becomes empty after a failure. Of two overlapping loads, the one that finishes last stays.
Routine MapGenerationToolsAddon::Keep(Task<AssetRef<Template>> load) { loadedSceneObject = co_await std::move(load); }

}  // namespace Sirenford
