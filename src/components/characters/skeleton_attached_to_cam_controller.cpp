/*
 * Shows a hidden skeleton for one animation with a sound, then hides it again. A request passes
 * from `PlayAnimationOnce` to `Show`, at once or after `delay`, and the end of the animation leads
 * to `Hide`. The flag `m_allowAnimation` ties them together: a request takes it and `Hide` gives
 * it back. It begins false, so requests are dropped until `Start` has called `Hide`.
 */
#include "components/characters/skeleton_attached_to_cam_controller.h"

#include <utility>

#include "engine/math/random.h"

using namespace Engine;

void SkeletonAttachedToCamController::Describe(Type<SkeletonAttachedToCamController>& type) {
    type.Field("skeletonAnimation", &SkeletonAttachedToCamController::skeletonAnimation).Required();
    type.Field("animationToPlay", &SkeletonAttachedToCamController::animationToPlay).Required();
    type.Field("delay", &SkeletonAttachedToCamController::delay);
    type.Field("useRandomSound", &SkeletonAttachedToCamController::useRandomSound);
    type.Field("sound", &SkeletonAttachedToCamController::sound);
    type.Field("randomSounds", &SkeletonAttachedToCamController::randomSounds);
    type.Operation("PlayAnimationOnce", &SkeletonAttachedToCamController::PlayAnimationOnce);
    type.Check([](const SkeletonAttachedToCamController& self, Checker& checker) {
        if (self.skeletonAnimation) self.skeletonAnimation->CheckAnimation(checker, self.animationToPlay);
    });
}
ENGINE_REGISTER(SkeletonAttachedToCamController);

void SkeletonAttachedToCamController::PlayAnimationOnce() {
    // Tests and clears the flag in one step, so a second request is dropped during the delay as
    // well as during the animation.
    if (!std::exchange(m_allowAnimation, false)) return;
    if (delay <= 0) return Show();
    CallAfter(delay, [this] { Show(); });
}

// With `useRandomSound` set but no `randomSounds` listed, it falls back to `sound`.
void SkeletonAttachedToCamController::Show() {
    skeletonAnimation->SetActive(true);
    (useRandomSound && !randomSounds.empty() ? Random::Pick(randomSounds) : sound).Play();
    // This listener is the way back to `Hide`, and so to accepting the next request.
    skeletonAnimation->SetAnimation(0, animationToPlay, false)->onComplete.Add(this, [this] { Hide(); });
}

void SkeletonAttachedToCamController::Hide() {
    skeletonAnimation->SetActive(false);
    m_allowAnimation = true;
}
