/*
 * Plays one alien through a round: Init dresses it in the skin of its food and lets it rise, the
 * eat and wink calls change its animation, and Finish bounces it and lets it fall. Animations run
 * on track 0, where a one-shot can leave a follow-up in the queued fields for its completion
 * handler to start. Height is scaled on the container, while feeding moves the visuals themselves.
 * The flag m_allowEat tells the foods whether the alien may be offered anything.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_alien.h"

#include "engine/core/routine.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace {
constexpr float kLongestIdleOffset = 1;  // seconds; the aliens do not breathe in step
}

void CratersMinigameAlien::Describe(Type<CratersMinigameAlien>& type) {
    using Self = CratersMinigameAlien;
    type.Field("visuals", &Self::visuals).Required();
    type.Field("winParticles", &Self::winParticles);
    type.Field("animMoveDuration", &Self::animMoveDuration);
    type.Field("animIdleName", &Self::animIdleName);
    type.Field("animEatName", &Self::animEatName);
    type.Field("animEatIdleName", &Self::animEatIdleName);
    type.Field("animSuccessName", &Self::animSuccessName);
    type.Field("animFailureName", &Self::animFailureName);
    type.Field("animEndName", &Self::animEndName);
    type.Field("sfxRiseSource", &Self::sfxRiseSource);
    type.Field("sfxEatSource", &Self::sfxEatSource);
    type.Field("sfxDontEatSource", &Self::sfxDontEatSource);
    type.Field("OnFinished", &Self::OnFinished);
    type.Field("animContainer", &Self::animContainer);
    // The names reach the skeleton as plain strings, so each is checked against it here; without
    // visuals there is nothing to check against.
    type.Check([](const Self& self, Checker& checker) {
        if (!self.visuals) return;
        for (const std::string* name : {&self.animIdleName, &self.animEatName, &self.animEatIdleName,
                                        &self.animSuccessName, &self.animFailureName, &self.animEndName}) {
            self.visuals->CheckAnimation(checker, *name);
        }
    });
}
ENGINE_REGISTER(CratersMinigameAlien);

// Feeding moves the visuals down, so their starting position is kept for Init to restore.
void CratersMinigameAlien::Wake() { m_awakeLocalPos = visuals->GetTransform().LocalPosition(); }

// Takes the visuals' parent unless a container was assigned, and keeps the result for later calls.
Transform& CratersMinigameAlien::Container() {
    if (!animContainer) animContainer = visuals->GetTransform().Parent();
    return *animContainer;
}

void CratersMinigameAlien::Init(const CraterMinigameItemData* data, float delay) {
    if (!data) {
        Log::Error("{} was given no food", Name());
        return;
    }
    // A fall left over from the round before must not flatten the new alien.
    Tweens::Kill(Container());
    Tweens::Kill(visuals->GetTransform());
    m_color = data->Color();
    visuals->SetSkin(data->SkinName());
    SetAnim(animIdleName, Random::Range(0.f, kLongestIdleOffset), true);
    visuals->GetTransform().SetLocalPosition(m_awakeLocalPos);
    visuals->Owner().SetActive(true);
    m_allowEat = true;
    Rise(delay);
}

// Grows from zero height to 1, overshooting a little before it settles. The sound hangs on the
// tween's start, so it waits out the delay together with the movement.
void CratersMinigameAlien::Rise(float delay) {
    Container().SetLocalScale(FLAT_SCALE);
    Tweens::ScaleY(Container(), 1, animMoveDuration).Easing(Ease::OutBack).Delay(delay).OnStart(this, [this] {
        PlayRiseSound();
    });
}

Ref<TrackEntry> CratersMinigameAlien::SetAnim(const std::string& name, float delay, bool looping) {
    const Ref<TrackEntry> entry = visuals->SetAnimation(0, name, looping);
    if (entry && delay > 0) entry->delay = delay;
    return entry;
}

// Plays oneShot now and keeps name for when it completes. There is a single slot, so a later call
// overwrites the follow-up of an earlier one.
void CratersMinigameAlien::Queue(const std::string& name, float delay, bool looping, const std::string& oneShot) {
    queuedAnimName = name;
    queuedAnimDelay = delay;
    queuedAnimLooping = looping;
    if (const auto entry = SetAnim(oneShot, 0, false))
        entry->onComplete.Add(this, &CratersMinigameAlien::AnimationState_OnComplete);
}

void CratersMinigameAlien::AnimationState_OnComplete(TrackEntry& entry) {
    entry.onComplete.Remove(this);
    // An empty name means that StopEatAnim or PlayEatAnim has cancelled the follow-up, and what
    // they started must go on playing.
    if (queuedAnimName.empty()) return;
    SetAnim(queuedAnimName, queuedAnimDelay, queuedAnimLooping);
    queuedAnimName.clear();
    queuedAnimDelay = 0;
    queuedAnimLooping = false;
}

// Requires the idle animation, so an alien that is winking, nodding or already waiting with its
// mouth open is not interrupted.
void CratersMinigameAlien::StartEatAnim() {
    if (visuals->AnimationName() == animIdleName) Queue(animEatIdleName, 0, true, animEatName);
}

void CratersMinigameAlien::PlayWinkAnim() {
    if (visuals->AnimationName() == animIdleName) Queue(animIdleName, 0, true, animEndName);
}

void CratersMinigameAlien::StopEatAnim() {
    const std::string current = visuals->AnimationName();
    if (current == animEatName || current == animEatIdleName) {
        // Cleared first, so that a mouth still opening does not go on to the waiting animation.
        queuedAnimName.clear();
        SetAnim(animIdleName, 0, true);
    }
}

// A fed alien takes no more food until the next Init, a refusing one none until its head shake has
// played. OnFinished is timed from the delay and not from the animation: with a delay of 0.5 it
// comes after 0.5 + 2 = 2.5 seconds.
void CratersMinigameAlien::PlayEatAnim(bool success, float delay) {
    queuedAnimName.clear();
    SetAnim(animIdleName, 0, true);
    const auto entry = SetAnim(success ? animSuccessName : animFailureName, delay, false);
    if (entry) entry->onComplete.Add(this, &CratersMinigameAlien::AnimationEatSuccess_OnComplete);
    if (success) {
        Tweens::MoveLocalY(visuals, -kFedSinkUnits, kFedSinkSeconds)
            .Relative()
            .Easing(Ease::InBack)
            .Delay(kFedSinkDelay);
        if (winParticles) winParticles->Play();
        StartRoutine(InvokeOnFinishedAfterTimeAsync(delay + kFinishedAfterEating));
        sfxEatSource.Play();
    } else {
        sfxDontEatSource.Play();
    }
    m_allowEat = false;
}

// Serves the nod and the head shake alike and tells them apart by the entry's name.
void CratersMinigameAlien::AnimationEatSuccess_OnComplete(TrackEntry& entry) {
    entry.onComplete.Remove(this);
    const bool wasSuccess = entry.Name() == animSuccessName;
    SetAnim(animIdleName, 0, true);
    if (!wasSuccess) m_allowEat = true;
}

Routine CratersMinigameAlien::InvokeOnFinishedAfterTimeAsync(float time) {
    co_await Seconds(time);
    OnFinished.Invoke(this);
}

// Hidden aliens are skipped, which lets the controller call this on its whole list. The two yoyo
// loops stretch the height to 1.2 and bring it back in 2 x 0.5 = 1 second; the fall waits for
// their completion because it drives the same scale.
void CratersMinigameAlien::Finish(float delay) {
    if (!IsShown()) return;
    if (winParticles) winParticles->Stop();
    Tweens::ScaleY(Container(), kBounceScale, kBounceSeconds)
        .Loops(2, Loop::Yoyo)
        .Delay(delay)
        .OnComplete(this, [this] { Fall(); });
}

Tween CratersMinigameAlien::ScaleTo(float endScale) {
    return Tweens::ScaleY(Container(), endScale, animMoveDuration).Easing(Ease::InBack);
}

Tween CratersMinigameAlien::Fall() { return ScaleTo(0); }

void CratersMinigameAlien::Disable() {
    Container();
    visuals->Owner().SetActive(false);
    m_allowEat = false;
}
