/*
 * Handles the choice of a map and, later, the skin that goes with it. A press on
 * MapSelectorSirenford stores its map in the game manager's selection data, tells the listeners
 * and starts a delayed scene load. SplashSkinSetterSirenford reads the map's name back from the
 * same selection data and sets the matching skin. The game manager is thus the only link between
 * the two classes.
 */
#include "worlds/sirenford/menus/map_selector_sirenford.h"

#include "engine/tween/tweens.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/sirenford/world_manager/analytics.h"
#include "worlds/sirenford/world_manager/constants.h"
#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr float kJumpUnit = 0.18f;  // seconds
constexpr float kJumpForce = 2.5f;

}  // namespace

void MapSelectorSirenford::Describe(Type<MapSelectorSirenford>& type) {
    using Self = MapSelectorSirenford;
    type.Field("mapData", &Self::mapData).Required();
    type.Field("button", &Self::button);
    type.Field("map", &Self::map);
    type.Field("onClickParticles", &Self::onClickParticles);
    type.Field("delayToLoadScene", &Self::delayToLoadScene);
    type.Field("onAvailableClickCallbacks", &Self::onAvailableClickCallbacks);
    type.Operation("OnClicked", &Self::OnClicked);
    type.Operation("SetMap", &Self::SetMap);
}
ENGINE_REGISTER(MapSelectorSirenford);

void MapSelectorSirenford::Start() {
    // A button set in the scene wins over one on the same object. With neither, no click handler
    // is added and the map cannot be pressed.
    if (!button) button = GetComponent<Button>();
    if (!button) return Log::Error("Please assign button component ({})", Path());
    button->onClick.Add(this, &MapSelectorSirenford::OnClicked);
}

// Ends the jump on this transform, which may still be running when the object goes.
void MapSelectorSirenford::OnDestroy() { Tweens::Kill(GetTransform()); }

void MapSelectorSirenford::OnClicked() {
    DOJumpAnimation();
    if (const auto settings = QY::SoundManager::Settings()) settings->PlayOpenPositivePopupSound();
    Analytics::SendEvent_MapClicked(map ? map->text() : std::string(), true);
    if (onClickParticles && button) {
        onClickParticles->GetTransform().SetPosition(button->GetTransform().Position());
        onClickParticles->Play();
    }
    // The choice is stored before the callbacks run, so a listener that reads the selection
    // already sees this map.
    SetMap();
    onAvailableClickCallbacks.Invoke();
    StartTask(LoadSceneAfterTimeAsync());
}

void MapSelectorSirenford::SetMap() {
    const Ref<GameManagerSirenford> manager = GameManagerSirenford::Instance();
    // Without a manager or selection data the choice is dropped silently, and the press goes on to
    // load the scene.
    if (manager && manager->SelectionData) manager->SelectionData->SetMapData(mapData);
}

void MapSelectorSirenford::DOJumpAnimation() {
    TweenQYExtensions::DOJumpSequence(GetTransform(), kJumpUnit, kJumpForce, true);
}

Routine MapSelectorSirenford::LoadSceneAfterTimeAsync() {
    // The delay leaves time for the jump, sound and particles; the completion event is sent just
    // before the load, so a task ended early does not report it.
    co_await Seconds(delayToLoadScene);
    Analytics::SendEvent_GameSelectionComplete();
    QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::SceneNames::kMainGame, true, false, true, false);
}

void SplashSkinSetterSirenford::MapPlusSkin::Describe(Type<MapPlusSkin>& type) {
    type.Field("mapId", &MapPlusSkin::mapId);
    type.Field("skin", &MapPlusSkin::skin);
}

void SplashSkinSetterSirenford::Describe(Type<SplashSkinSetterSirenford>& type) {
    type.Field("skeleton", &SplashSkinSetterSirenford::skeleton);
    type.Field("pairs", &SplashSkinSetterSirenford::pairs);
}
ENGINE_REGISTER(SplashSkinSetterSirenford);

Routine SplashSkinSetterSirenford::Apply() {
    // The manager may not exist yet when this component starts, and the next line uses it without
    // a check.
    co_await Until([] { return static_cast<bool>(GameManagerSirenford::Instance()); });
    const auto& selection = GameManagerSirenford::Instance()->SelectionData;
    const std::string map = selection ? selection->MapName() : std::string();
    // Compares the map's name with each mapId exactly; the first match wins if an id is listed
    // twice, and with no match the skeleton keeps its skin.
    const auto found = std::ranges::find(pairs, map, &MapPlusSkin::mapId);
    if (found != pairs.end() && skeleton) skeleton->SetSkin(found->skin);
    // Runs whether or not a skin was found, so there is no second try.
    Destroy(Ref<Node>(this));
}

}  // namespace Sirenford
