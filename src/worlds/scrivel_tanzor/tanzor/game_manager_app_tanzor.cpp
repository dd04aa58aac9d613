/*
 * Opens the world, loads its catalogue after a short delay and then runs the actions that wait for
 * the world to be ready. The automatic call of those actions is turned off in this class, so the
 * load's callback has to make it.
 */
#include "worlds/scrivel_tanzor/tanzor/game_manager_app_tanzor.h"

using namespace Engine;

namespace VBTANZOR::Managers {

void GameManagerAppTanzor::Describe(Type<GameManagerAppTanzor>& type) {
    type.Field("TanzorMaterial", &GameManagerAppTanzor::TanzorMaterial).Required();
    type.Field("CurrentDifficulty", &GameManagerAppTanzor::CurrentDifficulty);
}
ENGINE_REGISTER(GameManagerAppTanzor);

void GameManagerAppTanzor::InitializeGame() {
    constexpr float kLoadDelay = 0.1f;  // seconds
    BeginWorld();
    CallAfter(kLoadDelay, [this] { LoadTanzorData(); });
}

void GameManagerAppTanzor::LoadTanzorData() {
    TanzorDataAsset::LoadInstance(TanzorDataAsset::kAddress,
                                  {this, &GameManagerAppTanzor::AssignTanzorDataThenInitialize});
}

void GameManagerAppTanzor::AssignTanzorDataThenInitialize(AssetRef<TanzorDataAsset>, bool succeed) {
    if (!succeed) Log::Error("The jigsaw catalogue could not be loaded");
    // Runs after a failed load too, or whatever waits for the world would wait for ever. Clearing
    // the list keeps an action from running twice.
    OnAfterGameInitializedAction.InvokeAndClear();
}

}  // namespace VBTANZOR::Managers
