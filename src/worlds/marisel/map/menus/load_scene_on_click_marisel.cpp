/*
 * Holds small components for the menus: a button that opens a scene, a button that opens a panel,
 * a click reporter and an idle wiggle for UI children. The scene button resolves its Button and
 * MapCounter at the start, and on a tap it asks the scenes manager for the target, plays a sound
 * and logs the outcome. The wiggle runs on a timer with a random wait and cleans up after itself
 * when disabled.
 */
#include "worlds/marisel/map/menus/load_scene_on_click_marisel.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/menus/map_ui_menu_controller.h"
#include "worlds/marisel/map/score/map_counter.h"

using namespace Engine;

namespace WX {

void LoadSceneOnClickMarisel::Describe(Type<LoadSceneOnClickMarisel>& type) {
    using Self = LoadSceneOnClickMarisel;
    type.Field("sceneName", &Self::sceneName);
    type.Field("setColors", &Self::setColors);
    type.Field("useGoBackSound", &Self::useGoBackSound);
    type.Field("openSceneSound", &Self::openSceneSound);
    type.Field("logEvent", &Self::logEvent);
    type.Field("mapCounter", &Self::mapCounter);
    type.Field("eventName", &Self::eventName);
    type.Operation("LogAndLoadScene", &Self::LogAndLoadScene);
}
ENGINE_REGISTER(LoadSceneOnClickMarisel);

void LoadSceneOnClickMarisel::Start() {
    m_button = GetComponent<Button>();
    if (m_button) {
        // Removing before adding keeps the handler attached once, so that a tap loads and logs
        // once even if it was attached before.
        m_button->onClick.Remove(this, &LoadSceneOnClickMarisel::OnButtonClicked);
        m_button->onClick.Add(this, &LoadSceneOnClickMarisel::OnButtonClicked);
    }
    // A counter that is already set wins. Next comes the one of the menu above, even an inactive
    // menu, and the wide search runs only if there is no such menu.
    if (!mapCounter) {
        const auto menu = GetComponentInParent<MapUIMenuController>(Inactive::Include);
        mapCounter = menu ? menu->mapCounter : FindComponent<MapCounter>();
    }
    UpdateLoadSceneButtonUI();
}

void LoadSceneOnClickMarisel::OnEnable() { UpdateLoadSceneButtonUI(); }

void LoadSceneOnClickMarisel::UpdateLoadSceneButtonUI() {
    // Looks the button up on demand, so the method works whether OnEnable or Start calls it first.
    if (!m_button) m_button = GetComponent<Button>();
    if (!m_button || !setColors) return;
    if (const auto image = m_button->targetGraphic.As<Image>()) image->color = Colors::kWhite;
    m_button->colors.normal = Colors::kWhite;
}

namespace {

// The go-back sound takes precedence. If it is wanted but there are no sound settings,
// openSceneSound is tried instead, and an empty name plays nothing.
void PlayOpenSound(const LoadSceneOnClickMarisel& button) {
    if (button.useGoBackSound && QY::SoundManager::Settings()) {
        QY::SoundManager::Settings()->PlayGoBackButtonSound();
    } else if (!button.openSceneSound.empty()) {
        QY::SoundManager::PlaySound(button.openSceneSound, false, true);
    }
}

}  // namespace

// The tap is logged even when nothing is loaded, and the suffix tells the two cases apart. An
// eventName of "click_shop" becomes "click_shop_available" when a load begins and
// "click_shop_samescene" when the target is already open. The latter also stands when there is no
// scenes manager.
void LoadSceneOnClickMarisel::LogAndLoadScene() {
    const std::string target = Constants::SceneNames::GetSceneFromEnum(sceneName);
    QY::Trace("Debug", "Loading Scene: {}", target);
    const auto scenes = QY::ScenesManager::Instance();
    std::string suffix = "_samescene";
    if (scenes && scenes->CurrentSceneName != target) {
        scenes->FadeAndLoadSceneAddressable(target);
        PlayOpenSound(*this);
        suffix = "_available";
    }
    if (logEvent && mapCounter) GAManagerMarisel::LogMapEvent(mapCounter->mapCode, eventName + suffix, 0);
}

void DisplayOtherGames::Describe(Type<DisplayOtherGames>& type) {
    type.Field("OtherGamePanel", &DisplayOtherGames::OtherGamePanel);
    type.Field("IconButton", &DisplayOtherGames::IconButton);
}
ENGINE_REGISTER(DisplayOtherGames);

void DisplayOtherGames::Start() {
    if (OtherGamePanel) OtherGamePanel->SetActive(false);
    if (!IconButton) return;
    IconButton->onClick.Add(this, [this] {
        QY::Trace("Debug", "click");
        if (OtherGamePanel) OtherGamePanel->SetActive(true);
        // Hides the object that carries this component, so the icon gives way to the panel.
        Owner().SetActive(false);
    });
}

void GATitleScreenOtherGamesLogWX::Describe(Type<GATitleScreenOtherGamesLogWX>&) {}
ENGINE_REGISTER(GATitleScreenOtherGamesLogWX);

void GATitleScreenOtherGamesLogWX::Start() {
    if (const auto button = GetComponent<Button>())
        button->onClick.Add(this, &GATitleScreenOtherGamesLogWX::OnButtonClicked);
}

void GATitleScreenOtherGamesLogWX::OnButtonClicked() { GAManagerMarisel::LogTitleScreenClick("othergames"); }

void RotateUIChildren::Describe(Type<RotateUIChildren>& type) {
    type.Field("m_minMaxTimeToRotate", &RotateUIChildren::m_minMaxTimeToRotate);
    type.Field("m_targetAngleAndTime", &RotateUIChildren::m_targetAngleAndTime);
    type.Field("m_loops", &RotateUIChildren::m_loops);
    type.Field("m_children", &RotateUIChildren::m_children);
}
ENGINE_REGISTER(RotateUIChildren);

void RotateUIChildren::Wake() {
    if (m_children.empty()) m_children = GetTransform().Children();
    // Update picks an entry from the list and needs at least one, so with no children the
    // component removes itself.
    if (m_children.empty()) return Destroy(this);
    m_timeMax = Random::Range(m_minMaxTimeToRotate.x, m_minMaxTimeToRotate.y);
}

void RotateUIChildren::Update() {
    m_timer += Time::Delta();
    if (m_timer <= m_timeMax) return;
    const auto& child = m_children[Random::Range(0, static_cast<int>(m_children.size()))];
    if (child) {
        // With the defaults this makes four swings of 5 degrees at 0.05 seconds each: out, back,
        // out, back. An even m_loops brings the child back to where it began, while an odd one
        // would leave it tilted.
        Tweens::RotateBy(child, Vec3(0, 0, m_targetAngleAndTime.x), m_targetAngleAndTime.y)
            .Easing(Ease::InOutSine)
            .Loops(m_loops, Loop::Yoyo);
    }
    // Reset even if the chosen child is gone, which merely skips one wiggle. The next wait counts
    // from the start of this wiggle, so the shortest wait should exceed its length: by default 1
    // second against 0.2.
    m_timer = 0;
    m_timeMax = Random::Range(m_minMaxTimeToRotate.x, m_minMaxTimeToRotate.y);
}

void RotateUIChildren::OnDisable() {
    for (const Ref<Transform>& child : m_children) {
        if (!child) continue;
        // The tween has to stop before the rotation is reset, or it could write its own angle
        // again. The reset goes to no rotation at all and not to a remembered one, so a child that
        // was laid out tilted ends up straight.
        Tweens::Kill(child);
        child->SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

}  // namespace WX
