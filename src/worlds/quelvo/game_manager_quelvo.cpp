/*
 * Puts the video world's manager into the hub's place for the open world and takes it out again.
 * Hold loads a template asynchronously, makes an object of it, hands that to the hub and only then
 * initializes it. Release goes through the hub too. IsHeld, which compares the singleton with what
 * the hub holds, guards both, so another world's manager is not unloaded here.
 */
#include "worlds/quelvo/game_manager_quelvo.h"

#include "engine/scene/template.h"
#include "framework/content/addressables_manager.h"
#include "hub/game_manager_kv.h"

using namespace Engine;
using KV::Managers::GameManagerKV;

ENGINE_REGISTER(GameManagerQuelvo);

bool GameManagerQuelvo::IsHeld() {
    const Ref<GameManagerQuelvo> own = Instance();
    // Without an instance the answer is no, even if the hub holds nothing either: two nulls must
    // not count as a match.
    return own && GameManagerKV::LocalAppGameManager() == own.As<QY::Interfaces::IGameManagerApp>();
}

void GameManagerQuelvo::Hold(Behaviour& owner, std::function<bool()> stillWanted) {
    if (IsHeld()) return;
    const auto onLoaded = [stillWanted = std::move(stillWanted)](AssetRef<Template> loaded) {
        // A second opening may have asked while the first was on its way.
        if (IsHeld() || !stillWanted()) return;
        const Ref<SceneObject> object = Instantiate(loaded);
        const auto manager = object ? object->GetComponent<QY::Interfaces::IGameManagerApp>() : nullptr;
        if (!manager) {
            Destroy(object);
            return Log::Error("The video world's manager has no IGameManagerApp");
        }
        object->KeepAcrossScenes();
        GameManagerKV::SetLocalAppGameManager(manager, object);
        // The hub holds the manager by now, so whatever this sets off can find it there.
        manager->InitializeGame();
        if (manager->AutoCallOnGameInitializedAndLoadFirstScene())
            manager->OnAfterGameInitializedAction.InvokeAndClear();
    };
    const auto onMissing = [](const std::string& address) { Log::Error("No video world manager at {}", address); };
    QY::AddressablesManager::LoadAssetPersistentAsync<Template>(kAddress, {&owner, onLoaded}, {&owner, onMissing},
                                                                true);
}

void GameManagerQuelvo::Release() {
    if (IsHeld()) GameManagerKV::UnloadLocalGame();
}
