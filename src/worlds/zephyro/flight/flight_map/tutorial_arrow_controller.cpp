/*
 * Runs two tutorial arrows by fading a canvas group and tweening a scale. The first polls a
 * direction flag each frame, waits after a change before it acts, and passes through show, idle
 * and hide sequences. The handles of those sequences double as its state, so they have to be
 * emptied whenever a phase ends. The second acts when called, apart from an optional fade at the
 * start. Its later fades carry the component as their target and its pulse carries an id, so the
 * two can be stopped separately.
 */
#include "worlds/zephyro/flight/flight_map/tutorial_arrow_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

using namespace Engine;

namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 1;
constexpr float kIdleScale = 0.9f;
constexpr float kIdleSeconds = 0.66f;
constexpr float kPulseScale = 0.75f;
constexpr float kPulseSeconds = 0.5f;
constexpr char kPulseId[] = "24023948";  // shared by every canvas arrow

// An unset flag counts as flying forward, which leaves the canvas arrow unmirrored.
bool GoingForward(const AssetRef<QY::Modular::BoolVariable>& flag) { return !flag || flag->IsTrue(); }

}  // namespace

// The wrong-way arrow -------------------------------------------------------------------------------------------

void TutorialArrowController::Describe(Type<TutorialArrowController>& type) {
    using Self = TutorialArrowController;
    type.Field("tutorialArrowGroup", &Self::tutorialArrowGroup).Required();
    type.Field("renderer", &Self::renderer).Required();
    type.Field("playerIsGoingForward", &Self::playerIsGoingForward);
    type.Field("showAtStart", &Self::showAtStart);
    type.Field("showAtStartDelay", &Self::showAtStartDelay);
    type.Field("showCheckDelay", &Self::showCheckDelay);
    type.Field("hideCheckDelay", &Self::hideCheckDelay);
    type.Operation("ShowButton", &Self::ShowButton);
    type.Operation("HideButton", &Self::HideButton);
    type.Operation("ForceShow", &Self::ForceShow);
    type.Operation("ForceHide", &Self::ForceHide);
}
ENGINE_REGISTER(TutorialArrowController);

void TutorialArrowController::Start() {
    tutorialArrowGroup->alpha = 0;
    // Taking the flag's present value keeps the first Update from seeing a change that never
    // happened.
    if (playerIsGoingForward) m_lastPlayerIsGoingForward = playerIsGoingForward->IsTrue();
    if (showAtStart) ShowButton(showAtStartDelay);
}

// Scale and fade run together after the wait, so a delay of 2 brings the arrow to full size and
// alpha after 2.5 seconds. The idle motion begins only when this sequence completes.
void TutorialArrowController::ShowButton(float delay) {
    if (Locked) return;
    showSequence = Tweens::NewSequence(renderer)
                       .Wait(delay)
                       .Append(Tweens::Scale(renderer, 1, kShowSeconds).Easing(Ease::InOutSine))
                       .Join(Tweens::Fade(tutorialArrowGroup, 1, kShowSeconds).Easing(Ease::InOutSine));
    showSequence.OnComplete(this, [this] {
        showSequence = {};
        IdleButton();
    });
}

void TutorialArrowController::IdleButton() {
    // The idle motion swings between the present scale and 0.9, so it has to begin from exactly 1.
    renderer->SetLocalScale(1);
    idleSequence = Tweens::NewSequence(renderer).Append(
        Tweens::Scale(renderer, kIdleScale, kIdleSeconds).Easing(Ease::InOutSine).PingPong());
    idleSequence.Loops(kForever, Loop::Yoyo);
}

// The idle motion is not stopped here: it goes on under the fade until the completion callback
// clears all three sequences.
void TutorialArrowController::HideButton() {
    if (Locked) return;
    hideSequence =
        Tweens::NewSequence(renderer).Append(Tweens::Fade(tutorialArrowGroup, 0, kHideSeconds).Easing(Ease::InOutSine));
    hideSequence.OnComplete(this, [this] {
        // Zero scale makes the next ShowButton grow the arrow from nothing.
        renderer->SetLocalScale(0);
        KillAllAnim(false);
    });
}

// Kills by target and by handle, then empties the handles, because Showing and CheckChange read a
// set handle as a phase in progress. OnDestroy calls this too, so the renderer is tested first.
void TutorialArrowController::KillAllAnim(bool /*complete*/) {
    if (renderer) Tweens::Kill(renderer);
    showSequence.Kill();
    idleSequence.Kill();
    hideSequence.Kill();
    showSequence = idleSequence = hideSequence = {};
}

void TutorialArrowController::Update() {
    if (!playerIsGoingForward) return;
    const bool forward = playerIsGoingForward->IsTrue();
    if (forward == m_lastPlayerIsGoingForward) return;
    // One routine starts per change of the flag. The new value is stored at once, or each frame of
    // the wait would start another.
    StartRoutine(CheckChange(forward));
    m_lastPlayerIsGoingForward = forward;
}

// Flying forward again prepares the hide at once but holds it paused; with the default delay the
// arrow is gone 2 seconds later, 1 waiting and 1 fading. Turning the wrong way waits
// showCheckDelay before anything is made. Both branches read the flag again after the wait and
// drop the change if it no longer holds.
Routine TutorialArrowController::CheckChange(bool forward) {
    if (forward) {
        if (hideSequence) co_return;
        HideButton();
        // A locked arrow makes no hide: then there is nothing to hold back or let go.
        if (!hideSequence) co_return;
        // A local copy, since ForceShow or ForceHide may empty or replace the member during the
        // wait.
        const Sequence hide = hideSequence;
        hide.Pause();
        co_await Seconds(hideCheckDelay);
        if (playerIsGoingForward->IsTrue()) {
            hide.Play();
        } else {
            hide.Kill();
            // The member is cleared only if it still holds this routine's hide and not a newer
            // one.
            if (hideSequence == hide) hideSequence = {};
        }
        co_return;
    }
    co_await Seconds(showCheckDelay);
    if (playerIsGoingForward->IsTrue() || idleSequence) co_return;
    // A hide left running would end by scaling the arrow to 0 and killing the new show.
    if (hideSequence) KillAllAnim(false);
    ShowButton(0);
}

void TutorialArrowController::ForceShow(bool lockAfter) {
    if (Showing()) {
        if (lockAfter) Locked = true;
        return;
    }
    // The lock is lifted before ShowButton, which would otherwise return at once. Locking again is
    // left to a call placed in the show sequence; IdleButton does not test the lock, so the idle
    // motion still follows.
    KillAllAnim(false);
    Locked = false;
    ShowButton(0);
    if (lockAfter) showSequence.Call(this, [this] { Locked = true; });
}

void TutorialArrowController::ForceHide() {
    // A hide already in progress is kept and only locked. Otherwise pending animations are dropped
    // and the lock is opened just long enough for HideButton to pass.
    if (!hideSequence) {
        KillAllAnim(false);
        Locked = false;
        HideButton();
    }
    Locked = true;
}

// The way-to-go arrow ---------------------------------------------------------------------------------------------

void ZephyroArrowTutorialCanvasController::Describe(Type<ZephyroArrowTutorialCanvasController>& type) {
    using Self = ZephyroArrowTutorialCanvasController;
    type.Field("tutorialArrowGroup", &Self::tutorialArrowGroup).Required();
    type.Field("scaleToDirectionParent", &Self::scaleToDirectionParent);
    type.Field("playerIsGoingForward", &Self::playerIsGoingForward);
    type.Field("delay", &Self::delay);
    type.Field("showAtStart", &Self::showAtStart);
    type.Field("showAtStartDelay", &Self::showAtStartDelay);
    type.Operation("FadeInTutorial", [](Self& self) { self.FadeInTutorial(); });
    type.Operation("FadeOutTutorial", &Self::FadeOutTutorial);
    type.Operation("BlockTutorial", &Self::BlockTutorial);
    type.Operation("SetBlockedTrue", &Self::SetBlockedTrue);
    type.Operation("SetBlockedFalse", &Self::SetBlockedFalse);
}
ENGINE_REGISTER(ZephyroArrowTutorialCanvasController);

void ZephyroArrowTutorialCanvasController::Start() {
    // Kept as the base of the pulse, so that repeated pulses do not shrink the arrow.
    m_tutorialArrowGroupStartScale = tutorialArrowGroup->GetTransform().LocalScale();
    tutorialArrowGroup->alpha = 0;
    // While this is set FadeInTutorial is ignored, so a request cannot start a second fade over
    // the opening one.
    m_showingStartFadeIn = showAtStart;
    tutorialArrowGroup->Owner().SetActive(!showAtStart);
    if (!showAtStart) return;
    SetArrowLookAtDirectionAndTweenScale();
    tutorialArrowGroup->Owner().SetActive(true);
    Tweens::Fade(tutorialArrowGroup, 1, kShowSeconds)
        .Delay(showAtStartDelay)
        .Easing(Ease::OutSine)
        .OnComplete(this, [this] { m_showingStartFadeIn = false; });
}

// Restores the start scale after killing the old pulse, which may have stopped part way. A start
// scale of 2 then pulses between 2 and 1.5. Direction is mirrored on the parent's x, apart from
// the pulsing transform, and is read once per call, not followed.
void ZephyroArrowTutorialCanvasController::SetArrowLookAtDirectionAndTweenScale() {
    Tweens::Kill(kPulseId);
    auto& group = tutorialArrowGroup->GetTransform();
    group.SetLocalScale(m_tutorialArrowGroupStartScale);
    if (scaleToDirectionParent)
        scaleToDirectionParent->SetLocalScale(GoingForward(playerIsGoingForward) ? Vec3(1) : Vec3(-1, 1, 1));
    Tweens::Scale(tutorialArrowGroup->GetTransform(), m_tutorialArrowGroupStartScale * kPulseScale, kPulseSeconds)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithId(kPulseId);
}

void ZephyroArrowTutorialCanvasController::FadeInTutorial(float fadeDelay) {
    if (m_blocked || m_showingStartFadeIn) return;
    tutorialArrowGroup->Owner().SetActive(true);
    Tweens::Fade(tutorialArrowGroup, 1, kShowSeconds)
        .Delay(fadeDelay)
        .Easing(Ease::OutSine)
        .WithTarget(this)
        .OnStart(this, [this] {
            // Direction is read when the fade starts, not when it was requested. The block is
            // tested again because it may have been set in between.
            if (!m_blocked) return SetArrowLookAtDirectionAndTweenScale();
            KillTween();
            FadeOutTutorial();
        });
}

void ZephyroArrowTutorialCanvasController::FadeOutTutorial() {
    // Drops a fade-in that is waiting or running, as both would write the same alpha.
    KillTween();
    Tweens::Fade(tutorialArrowGroup, 0, kHideSeconds)
        .Easing(Ease::InSine)
        .WithTarget(this)
        .OnComplete(this, &ZephyroArrowTutorialCanvasController::DesactivateArrow);
}

void ZephyroArrowTutorialCanvasController::KillTween() { Tweens::Kill(this); }

// The pulse ends here, after the fade, so the arrow keeps moving while it disappears.
void ZephyroArrowTutorialCanvasController::DesactivateArrow() {
    tutorialArrowGroup->Owner().SetActive(false);
    Tweens::Kill(kPulseId);
}

// Unblocking only lifts the flag: the arrow stays away until FadeInTutorial is called again.
void ZephyroArrowTutorialCanvasController::BlockTutorial(bool blocked) {
    m_blocked = blocked;
    if (blocked) FadeOutTutorial();
}
