/*
 * Turns a tap or a button click into a map choice. Both ways meet in OnButtonClicked, where
 * isZephyroApp decides between handing the scene to the paint shop and only raising
 * OnButtonTapped. LoadMapScene stands apart and fades straight to sceneName.
 */
#include "worlds/zephyro/menus_and_minigames/menus/zephyro_select_map_button.h"

#include "engine/ui/button.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/zephyro/flight/world/analytics.h"
#include "worlds/zephyro/menus_and_minigames/menus/menu_rocking.h"
#include "worlds/zephyro/menus_and_minigames/menus/paintshop_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr const char* kDefaultMapId = "day";

}  // namespace

void ZephyroSelectMapButton::Describe(Type<ZephyroSelectMapButton>& type) {
    using Self = ZephyroSelectMapButton;
    type.Field("mapId", &Self::mapId);
    type.Field("sceneName", &Self::sceneName);
    type.Field("tweenRotation", &Self::tweenRotation);
    type.Field("isZephyroApp", &Self::isZephyroApp);
    type.Field("OnMapSelectedEvent", &Self::OnMapSelectedEvent);
    type.Field("OnButtonTapped", &Self::OnButtonTapped);
    type.Operation("OnButtonClicked", &Self::OnButtonClicked);
    type.Operation("SelectSceneToLoad", &Self::SelectSceneToLoad);
    type.Operation("LoadMapScene", &Self::LoadMapScene);
    type.Operation("SetAllowedTouch", &Self::SetAllowedTouch);
    type.Operation("SetAllowedTouchTrue", &Self::SetAllowedTouchTrue);
}
ENGINE_REGISTER(ZephyroSelectMapButton);

void ZephyroSelectMapButton::Start() {
    allowTouch = true;
    // The paint shop is looked for on the root object of this button's hierarchy. There may be
    // none, so SelectSceneToLoad checks before using it.
    m_paintshopController = GetTransform().Root().Owner().GetComponent<PaintshopControllerZephyro>();
    // These clicks enter OnButtonClicked directly; m_allowed is consulted only in OnTapOnObject.
    if (const auto button = GetComponent<Button>()) button->onClick.Add(this, &ZephyroSelectMapButton::OnButtonClicked);
}

// Runs at each enabling, so a map that was hidden starts rocking again when it is shown.
void ZephyroSelectMapButton::OnEnable() {
    if (tweenRotation) StartMenuRocking(GetTransform());
}

std::string ZephyroSelectMapButton::MapId() const { return mapId ? mapId->text() : std::string(kDefaultMapId); }

bool ZephyroSelectMapButton::OnTapOnObject(Vec3) {
    if (m_allowed) OnButtonClicked();
    return false;
}

void ZephyroSelectMapButton::OnButtonClicked() {
    if (isZephyroApp) return SelectSceneToLoad();
    OnButtonTapped.Invoke();
}

void ZephyroSelectMapButton::SelectSceneToLoad() {
    if (const auto settings = QY::SoundManager::Settings()) settings->PlayGoBackButtonSound();
    const std::string id = MapId();
    Analytics::SendEvent_MapClicked(id, true);
    // The scene name and id are handed over before the event is raised, so its listeners run when
    // the paint shop has already been told.
    if (m_paintshopController) m_paintshopController->SelectSceneToLoadName(sceneName, id);
    OnMapSelectedEvent.Invoke();
}

void ZephyroSelectMapButton::LoadMapScene() {
    // Loads sceneName as it stands; the map id is not added to it.
    if (const auto scenes = QY::ScenesManager::Instance()) scenes->FadeAndLoadScene(sceneName, true, false, true, true);
}

}  // namespace ZEPHYRO
