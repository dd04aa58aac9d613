/*
 * Runs the title screen: wires up four map buttons and keeps the submarine swimming between two
 * points. Start launches Begin, which sets up the buttons at once, then waits for the player
 * object before it sends the submarine off. Each arrival calls MoveHexleyToNextPosition, whose
 * routine picks the other point and registers itself for the next arrival, so the loop has no
 * timer of its own. A tapped MapButton runs its wait on the canvas as host, then asks the scenes
 * manager for its map.
 */
#include "worlds/marisel/map/menus/main_menu_canvas_wx.h"

#include "app_shell/widgets/button_feedback.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerControllerMarisel;

constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kShowDelay = 0.1f;  // seconds before the submarine appears

// Names a button's pulse so that it can be killed without keeping the tween. Index 12 with
// generation 3 gives "map_button_12_3"; the generation keeps a reused index from matching an older
// button's pulse.
std::string PulseId(const Ref<Button>& button) {
    const Handle handle = button.GetHandle();
    return "map_button_" + std::to_string(handle.index) + "_" + std::to_string(handle.generation);
}

}  // namespace

// m_sceneToLoad and host are not registered, because Init fills them at run time.
void MapButton::Describe(Type<MapButton>& type) {
    type.Field("sceneToLoad", &MapButton::sceneToLoad);
    type.Field("button", &MapButton::button).Required();
    type.Field("image", &MapButton::image).Required();
    type.Field("onClickedSound", &MapButton::onClickedSound);
    type.Field("skeletonAnimation", &MapButton::skeletonAnimation);
}

void MapButton::Init(const AssetRef<Sprite>& availableTexture, Ref<Behaviour> routineHost) {
    host = routineHost;
    if (!image || !button) return Log::Error("Could not initialize map button because references are not assigned");
    m_sceneToLoad = Constants::SceneNames::GetSceneFromEnum(sceneToLoad);
    button->onClick.Clear();
    QY::Tween::CancelTweensInSceneObject(image, true);
    // The pulse scales the image but carries the button's id, so it is ended by that id. Scales go
    // back to 1 only after this, or a running pulse could overwrite them.
    Tweens::Kill(PulseId(button));
    image->GetTransform().SetLocalScale(1);
    if (availableTexture) image->sprite = availableTexture;
    button->GetTransform().SetLocalScale(1);
    // The handler keeps this MapButton's address, so the struct must stay where it is while the
    // button can be clicked.
    button->onClick.Add(button, [this] { LoadScene(); });
    image->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    // Grows from 1 to 1.15 in half a second and shrinks back in the next, one beat a second until
    // LoadScene or another Init kills it.
    Tweens::Scale(image, kPulseScale, kPulseSeconds)
        .Easing(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo)
        .WithId(PulseId(button));
}

void MapButton::LoadScene() {
    const auto scenes = QY::ScenesManager::Instance();
    if (scenes && scenes->IsFading()) return;
    Tweens::Kill(PulseId(button));
    if (const auto jump = button->GetComponent<ButtonJumpAnimation>()) jump->DOPlaySequence();
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "secondary_action", false);
    // Switching off the group at the canvas root disables the other maps too. Without it a second
    // tap could start another load during the short wait, when no fade has begun and the check
    // above still lets it through.
    if (const auto group = button->GetTransform().Root().Owner().GetComponent<CanvasGroup>())
        group->interactable = false;
    // Without a host the wait does not start, and so no scene is loaded.
    if (host) host->StartRoutine(LoadSceneAfterTime(kDelayBeforeLoading));
    GAManagerMarisel::LogTitleScreenClick(GAManagerMarisel::SceneActionNameFromSceneName(m_sceneToLoad) + "_available");
}

Routine MapButton::LoadSceneAfterTime(float time) {
    co_await Seconds(time);
    QY::SoundManager::PlaySound(onClickedSound, false, true);
    const auto scenes = QY::ScenesManager::Instance();
    if (!scenes) co_return;
    if (m_sceneToLoad == Constants::SceneNames::MainMenu) {
        scenes->FadeAndLoadScene(m_sceneToLoad, false, false, true, true);
    } else {
        scenes->FadeAndLoadSceneAddressable(m_sceneToLoad);
    }
}

void MainMenuCanvasWX::Describe(Type<MainMenuCanvasWX>& type) {
    using Self = MainMenuCanvasWX;
    type.Field("m_availableMapTexture", &Self::m_availableMapTexture);
    type.Field("summerButton", &Self::summerButton);
    type.Field("winterButton", &Self::winterButton);
    type.Field("nightButton", &Self::nightButton);
    type.Field("alienButton", &Self::alienButton);
    type.Field("hexleyFirstTargetPosition", &Self::hexleyFirstTargetPosition);
    type.Field("hexleySecondTargetPosition", &Self::hexleySecondTargetPosition);
    type.Field("hexleySpeed", &Self::hexleySpeed);
}
ENGINE_REGISTER(MainMenuCanvasWX);

void MainMenuCanvasWX::Start() { StartRoutine(Begin()); }

void MainMenuCanvasWX::OnDestroy() { QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this); }

void MainMenuCanvasWX::InitButtons() {
    // Pointers, not copies: Init has to change the canvas's own members, whose addresses the click
    // handlers keep.
    for (MapButton* button : {&summerButton, &winterButton, &nightButton, &alienButton}) {
        button->Init(m_availableMapTexture, this);
    }
}

Routine MainMenuCanvasWX::Begin() {
    // Comes before the wait for the player, so the maps can be tapped while the submarine is still
    // missing.
    InitButtons();
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &MainMenuCanvasWX::StopMainMenuRoutinesAndHexleyMovement);
    m_goingFirstPosition = true;
    co_await Until([] { return static_cast<bool>(PlayerControllerMarisel::Instance()); });
    if (const auto movement = PlayerControllerMarisel::Movement()) movement->SetTargetSpeed(hexleySpeed);
    co_await Seconds(kShowDelay);
    if (const auto submarine = PlayerControllerMarisel::SceneObject()) submarine->SetActive(true);
    const auto movement = PlayerControllerMarisel::Movement();
    // With no first target the submarine is already visible but gets no course.
    if (!hexleyFirstTargetPosition || !movement) co_return;
    movement->GoToPosition(hexleyFirstTargetPosition->Position(), {this, &MainMenuCanvasWX::MoveHexleyToNextPosition});
    if (const auto animation = PlayerControllerMarisel::Animation()) animation->SetHexleyWalkLoopAnimation();
    movement->StopMotorSound();
}

void MainMenuCanvasWX::MoveHexleyToNextPosition() { StartRoutine("loop", ResetHexleyLoopAsync()); }

Routine MainMenuCanvasWX::ResetHexleyLoopAsync() {
    co_await NextFrame{};
    const auto scenes = QY::ScenesManager::Instance();
    const auto movement = PlayerControllerMarisel::Movement();
    // Returning here sets no new arrival callback, which ends the loop; the direction flag stays
    // as it was.
    if ((scenes && scenes->IsLoadingScene()) || !movement || !hexleyFirstTargetPosition ||
        !hexleySecondTargetPosition) {
        co_return;
    }
    // On the first arrival the flag is true: it becomes false and the second point is next. On the
    // following arrival it is false, turns true, and the first point is next.
    const bool wasGoingFirst = std::exchange(m_goingFirstPosition, !m_goingFirstPosition);
    const auto& next = wasGoingFirst ? hexleySecondTargetPosition : hexleyFirstTargetPosition;
    movement->GoToPosition(next->Position(), {this, &MainMenuCanvasWX::MoveHexleyToNextPosition});
    movement->StopMotorSound();
}

void MainMenuCanvasWX::StopMainMenuRoutinesAndHexleyMovement(const std::string&) {
    if (const auto movement = PlayerControllerMarisel::Movement()) movement->ResetGoToPosition();
    // Also stops a Begin that is still waiting, and any button's wait, since those run on this
    // canvas.
    StopAllRoutines();
}

}  // namespace WX
