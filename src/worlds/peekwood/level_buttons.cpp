/*
 * Moves the player between scenes from buttons and taps, and animates the pictures that go with
 * them. A click or tap on the next-level and reset behaviours starts a routine that raises
 * m_isWaiting, waits timeToWait seconds and then hands a scene name to SwitchTo, which makes the
 * actual load. The next scene is found by looking up the active scene's name in the container's
 * list. The show animations are separate operations that Describe exposes by name, and no Start
 * here runs them.
 */
#include "worlds/peekwood/level_buttons.h"

#include "engine/input/gestures.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/peekwood/constants.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {

// Does nothing when there is no scenes manager instance, so callers need no check of their own.
void SwitchTo(const std::string& sceneName) {
    if (const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadScene(sceneName, true, false, true, true);
}

std::string ActiveSceneName() {
    const Ref<Scene> scene = Scenes::Active();
    return scene ? scene->Name() : std::string();
}

void MissingButton(std::string_view className) {
    Logger::LogToReference(fmt::format("Button reference for class {} not set, can not start script", className));
}

/// Pops `image` in after `delay`, and then pulses it for ever.
Tween PopThenPulse(Ref<Transform> image, float delay, float scaleDuration, Vec3 targetScale, float bumpTime) {
    // The scale goes to zero before the object is switched on, so the picture can't show at full
    // size during the wait.
    image->SetLocalScale(0);
    image->Owner().SetActive(true);
    return Tweens::NewSequence(image)
        .Wait(delay)
        .Append(Tweens::Scale(image, 1.f, scaleDuration))
        .OnComplete(image, [image, targetScale, bumpTime] {
            // Starts once the pop has brought the scale to 1, so the yoyo swings between 1 and
            // targetScale. With delay, scaleDuration and bumpTime all 1, the pulse begins 2
            // seconds after the call and takes 2 seconds to go out and back. The captures are
            // copies because the function has returned by then.
            Tweens::Scale(image, targetScale, bumpTime).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
        });
}

}  // namespace

void PlayNextLevelPKW::Describe(Type<PlayNextLevelPKW>& type) {
    type.Field("container", &PlayNextLevelPKW::container).Required();
    type.Field("timeToWait", &PlayNextLevelPKW::timeToWait);
    type.Operation("LoadNextLevel", &PlayNextLevelPKW::LoadNextLevel);
}
ENGINE_REGISTER(PlayNextLevelPKW);

Routine PlayNextLevelPKW::LoadNextLevelAsync() {
    // Raised before the wait, so that the callers' checks turn away a second click or tap during
    // it.
    m_isWaiting = true;
    if (timeToWait != 0) co_await Seconds(timeToWait);
    LoadNextLevel();
}

// When called directly as an operation, this neither waits nor touches m_isWaiting.
void PlayNextLevelPKW::LoadNextLevel() {
    if (const auto next = GetNextSceneName(ActiveSceneName())) SwitchTo(*next);
}

// The first entry that matches decides, so a scene listed twice is always followed by what comes
// after its first place. The result is also empty when the container is unset.
std::optional<std::string> PlayNextLevelPKW::GetNextSceneName(const std::string& currentSceneName) const {
    if (!container) return std::nullopt;
    const auto& order = container->levelsListOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i] || order[i]->value() != currentSceneName) continue;
        // Wraps at the end: in a list of three, index 2 gives 3, which is out of range, so entry 0
        // follows. A list of one leads back to itself. An unset entry in the next place gives an
        // empty result and isn't skipped over.
        const auto& next = order[i + 1 < order.size() ? i + 1 : 0];
        return next ? std::optional(next->value()) : std::nullopt;
    }
    return std::nullopt;
}

void PlayNextLevelUsingButtonPKW::Describe(Type<PlayNextLevelUsingButtonPKW>& type) {
    // Brings in container and timeToWait, which the base class describes.
    type.Base<PlayNextLevelPKW>();
    type.Field("soundPlayer", &PlayNextLevelUsingButtonPKW::soundPlayer);
    // Not marked as required, because Start falls back to a Button on the same object.
    type.Field("button", &PlayNextLevelUsingButtonPKW::button);
    type.Field("image", &PlayNextLevelUsingButtonPKW::image);
    type.Field("delay", &PlayNextLevelUsingButtonPKW::delay);
    type.Field("scaleDuration", &PlayNextLevelUsingButtonPKW::scaleDuration);
    type.Field("targetScale", &PlayNextLevelUsingButtonPKW::targetScale);
    type.Field("bumpTime", &PlayNextLevelUsingButtonPKW::bumpTime);
    type.Operation("OnButtonClicked", &PlayNextLevelUsingButtonPKW::OnButtonClicked);
    type.Operation("PlayShowButtonAnimation", &PlayNextLevelUsingButtonPKW::PlayShowButtonAnimation);
}
ENGINE_REGISTER(PlayNextLevelUsingButtonPKW);

void PlayNextLevelUsingButtonPKW::Start() {
    if (!button) button = GetComponent<Button>();
    if (!button) return MissingButton("PlayNextLevelUsingButtonPKW");
    button->onClick.Add(this, &PlayNextLevelUsingButtonPKW::OnButtonClicked);
}

void PlayNextLevelUsingButtonPKW::OnButtonClicked() {
    // The flag is raised inside LoadNextLevelAsync, so this check also keeps the sound from
    // playing again on repeated clicks.
    if (m_isWaiting) return;
    if (soundPlayer) soundPlayer->PlaySound();
    StartRoutine(LoadNextLevelAsync());
}

void PlayNextLevelUsingButtonPKW::PlayShowButtonAnimation() {
    if (image) PopThenPulse(image, delay, scaleDuration, targetScale, bumpTime);
}

void PlayNextLevelUsingGesture::Describe(Type<PlayNextLevelUsingGesture>& type) {
    type.Base<PlayNextLevelPKW>();
    type.Field("mesh", &PlayNextLevelUsingGesture::mesh).Required();
}
ENGINE_REGISTER(PlayNextLevelUsingGesture);

void PlayNextLevelUsingGesture::OnEnable() {
    // The recognizer is kept so that OnDisable can remove the same one; each enable adds a new
    // one.
    m_tapGesture = Gestures::Add<TapGesture>({this, &PlayNextLevelUsingGesture::OnTap});
}

void PlayNextLevelUsingGesture::OnDisable() { Gestures::Remove(m_tapGesture); }

void PlayNextLevelUsingGesture::OnTap(TapGesture& gesture) {
    // Only the end of a tap counts, so the earlier states of the same gesture don't start a load.
    // Taps made before the mesh is switched on are ignored, not remembered.
    if (gesture.State() != GestureState::Ended || !mesh || !mesh->ActiveSelf() || m_isWaiting) return;
    StartRoutine(LoadNextLevelAsync());
}

void NextLevelButtonAnimationPKW::Describe(Type<NextLevelButtonAnimationPKW>& type) {
    type.Field("image", &NextLevelButtonAnimationPKW::image).Required();
    type.Field("delay", &NextLevelButtonAnimationPKW::delay);
    type.Field("scaleDuration", &NextLevelButtonAnimationPKW::scaleDuration);
    type.Field("targetScale", &NextLevelButtonAnimationPKW::targetScale);
    type.Field("bumpTime", &NextLevelButtonAnimationPKW::bumpTime);
    type.Operation("Animate", &NextLevelButtonAnimationPKW::Animate);
}
ENGINE_REGISTER(NextLevelButtonAnimationPKW);

void NextLevelButtonAnimationPKW::Animate() {
    if (image) PopThenPulse(image, delay, scaleDuration, targetScale, bumpTime);
}

void BackToLevelSelectionButtonPKW::Describe(Type<BackToLevelSelectionButtonPKW>& type) {
    type.Field("button", &BackToLevelSelectionButtonPKW::button);
    type.Operation("FadeAndLoadScene", &BackToLevelSelectionButtonPKW::FadeAndLoadScene);
}
ENGINE_REGISTER(BackToLevelSelectionButtonPKW);

void BackToLevelSelectionButtonPKW::Start() {
    if (!button) button = GetComponent<Button>();
    // Without a button the problem is logged and nothing is subscribed, but the operation can
    // still be called by name.
    if (!button) return MissingButton("BackToLevelSelectionButtonPKW");
    button->onClick.Add(this, &BackToLevelSelectionButtonPKW::FadeAndLoadScene);
}

// Loads straight from the click, with no routine and no delay.
void BackToLevelSelectionButtonPKW::FadeAndLoadScene() { SwitchTo(Constants::ScenesNames::SelectionMenu); }

void ResetCurrentLevelPKW::Describe(Type<ResetCurrentLevelPKW>& type) {
    type.Field("soundPlayer", &ResetCurrentLevelPKW::soundPlayer);
    type.Field("button", &ResetCurrentLevelPKW::button);
    type.Field("image", &ResetCurrentLevelPKW::image);
    type.Field("timeToWait", &ResetCurrentLevelPKW::timeToWait);
    type.Field("animationDelay", &ResetCurrentLevelPKW::animationDelay);
    type.Field("animationScaleDuration", &ResetCurrentLevelPKW::animationScaleDuration);
    type.Operation("OnButtonClicked", &ResetCurrentLevelPKW::OnButtonClicked);
    type.Operation("ResetLevel", &ResetCurrentLevelPKW::ResetLevel);
    type.Operation("Animate", &ResetCurrentLevelPKW::Animate);
}
ENGINE_REGISTER(ResetCurrentLevelPKW);

void ResetCurrentLevelPKW::Start() {
    if (!button) button = GetComponent<Button>();
    if (!button) return MissingButton("ResetCurrentLevelPKW");
    button->onClick.Add(this, &ResetCurrentLevelPKW::OnButtonClicked);
}

void ResetCurrentLevelPKW::OnButtonClicked() {
    if (m_isWaiting) return;
    if (soundPlayer) soundPlayer->PlaySound();
    ResetLevel();
}

void ResetCurrentLevelPKW::ResetLevel() {
    // Checked here as well as in OnButtonClicked, because ResetLevel is an operation of its own
    // and can be called without a click.
    if (!m_isWaiting) StartRoutine(Reload());
}

Routine ResetCurrentLevelPKW::Reload() {
    m_isWaiting = true;
    if (timeToWait != 0) co_await Seconds(timeToWait);
    // The name is read after the wait, so what reloads is the scene active at that moment.
    SwitchTo(ActiveSceneName());
}

void ResetCurrentLevelPKW::Animate() {
    if (!image) return;
    // Zero scale comes before activation for the same reason as in PopThenPulse, but this picture
    // stays at scale 1 afterwards and doesn't pulse. With both defaults at 1, it reaches full size
    // 2 seconds after the call.
    image->SetLocalScale(0);
    image->Owner().SetActive(true);
    Tweens::Scale(image, 1.f, animationScaleDuration).Delay(animationDelay);
}

void VictoryAnimationPeekwood::Describe(Type<VictoryAnimationPeekwood>& type) {
    type.Field("animation", &VictoryAnimationPeekwood::animation).Required();
    type.Operation("PlayVictoryAnimation", &VictoryAnimationPeekwood::PlayVictoryAnimation);
}
ENGINE_REGISTER(VictoryAnimationPeekwood);

void VictoryAnimationPeekwood::Start() {
    // Hidden from the start, so the character first appears when PlayVictoryAnimation switches its
    // object on.
    if (animation) animation->Owner().SetActive(false);
}

void VictoryAnimationPeekwood::PlayVictoryAnimation() {
    if (!animation) return;
    animation->Owner().SetActive(true);
    // "action" plays once on track 0, and "idle" is queued behind it on the same track and loops.
    // The order matters: setting an animation replaces what the track is playing, while adding one
    // lines it up to follow.
    animation->SetAnimation(0, "action", false);
    animation->AddAnimation(0, "idle", true, 0);
}

}  // namespace PEEKWOOD
