/*
 * Plays the idle, touch and ending animations of a picture's props, which are either skeletons
 * with named animations or sprites moved by tweens. A touch goes to the one nearest prop within
 * reach, while an ending is asked of every prop in both lists. Each prop keeps its own
 * m_playingAnimation flag, which turns touch animations away while one is running. Wake must come
 * before any sprite is animated, because it gives the sprite elements the owner that their
 * completion callbacks are bound to.
 */
#include "worlds/ambrel/props/ambrel_environment_props_settings.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::SoundManager;

namespace VBAMBREL {
namespace {

constexpr float kEmptyMix = 0.25f;  // seconds
// The shakes, as strength, jolts a second and randomness in degrees.
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kParticlesShake = 15;
constexpr int kParticlesVibrato = 8;
constexpr float kParticlesRandomness = 60;

void PlayIfSet(const std::string& sound) {
    if (!sound.empty()) SoundManager::PlaySound(sound);
}

using Element = AmbrelEnvironmentPropsSettings::SpriteEnvironmentElement;

}  // namespace

void AmbrelEnvironmentPropsSettings::SkeletonEnvironmentElement::Describe(Type<SkeletonEnvironmentElement>& type) {
    using Self = SkeletonEnvironmentElement;
    type.Field("skeleton", &Self::skeleton).Required();
    type.Field("idleLoopAnimation", &Self::idleLoopAnimation);
    type.Field("touchAnimation", &Self::touchAnimation);
    type.Field("touchSound", &Self::touchSound);
    type.Field("endingAnimation", &Self::endingAnimation);
    type.Field("endingSound", &Self::endingSound);
    type.Field("afterEndingLoopAnimation", &Self::afterEndingLoopAnimation);
    type.Field("afterEndingSound", &Self::afterEndingSound);
    type.Check([](const Self& self, Checker& checker) {
        if (!self.skeleton) return;
        // An empty name means that the animation isn't used, so only names that are set are
        // checked against the skeleton.
        for (const std::string* name : {&self.touchAnimation, &self.endingAnimation, &self.afterEndingLoopAnimation}) {
            if (!name->empty()) self.skeleton->CheckAnimation(checker, *name);
        }
        // An idle name with "None" anywhere in it is left unchecked, by the same test
        // PlayTouchAnimation makes before it queues the idle.
        if (!self.idleLoopAnimation.empty() && self.idleLoopAnimation.find("None") == std::string::npos)
            self.skeleton->CheckAnimation(checker, self.idleLoopAnimation);
    });
}

void AmbrelEnvironmentPropsSettings::SkeletonEnvironmentElement::PlayIdleAnimationLoop() {
    if (!skeleton) return;
    if (!skeleton->data) {
        // Its animations come from its data: without them there is nothing to make them anew from.
        Log::Error("No Animation State For skeleton: {}", skeleton->Owner().Name());
        Log::Error("impossible to recreate");
        return;
    }
    if (idleLoopAnimation.empty()) {
        Log::Error("Empty animation!");
        // Blends whatever is on track 0 out to the empty animation over a quarter of a second,
        // rather than cutting it off.
        skeleton->SetEmptyAnimation(0, kEmptyMix);
        return;
    }
    skeleton->SetAnimation(0, idleLoopAnimation, true);
}

void AmbrelEnvironmentPropsSettings::SkeletonEnvironmentElement::PlayTouchAnimation() {
    // A touch during a running touch animation is dropped, not queued, so quick tapping can't
    // restart it over and over.
    if (!skeleton || m_playingAnimation || touchAnimation.empty()) return;
    m_playingAnimation = true;
    const Ref<TrackEntry> entry = skeleton->SetAnimation(0, touchAnimation, false);
    // The callback holds this element's address, so skeletonAnimations must not grow or be
    // reordered while an animation is running.
    if (entry) entry->onComplete.Add(skeleton, [this](TrackEntry&) { SetNotPlayingAnimation(); });
    PlayIfSet(touchSound);
    // Queued behind the touch animation on the same track, so the idle takes over by itself once
    // the touch animation has played.
    if (!idleLoopAnimation.empty() && idleLoopAnimation.find("None") == std::string::npos)
        skeleton->AddAnimation(0, idleLoopAnimation, true, 0);
}

// Works in one of two ways. Without an afterEndingLoopAnimation, the ending itself loops and its
// sound is played again at each completion. With one, the ending plays once and the other loop
// follows it. Neither way looks at m_playingAnimation, so an ending replaces a touch animation
// that is still on track 0.
void AmbrelEnvironmentPropsSettings::SkeletonEnvironmentElement::PlayEndingAnimation() {
    if (!skeleton || endingAnimation.empty()) return;
    PlayIfSet(endingSound);
    if (afterEndingLoopAnimation.empty()) {
        const Ref<TrackEntry> entry = skeleton->SetAnimation(0, endingAnimation, true);
        if (entry) entry->onComplete.Add(skeleton, [this](TrackEntry&) { PlayIfSet(endingSound); });
        return;
    }
    const Ref<TrackEntry> ending = skeleton->SetAnimation(0, endingAnimation, false);
    // The ending's completion is the moment the queued loop takes over, so that loop's sound
    // starts here; the handler below repeats it after each pass.
    if (ending) ending->onComplete.Add(skeleton, [this](TrackEntry&) { PlayIfSet(afterEndingSound); });
    const Ref<TrackEntry> after = skeleton->AddAnimation(0, afterEndingLoopAnimation, true, 0);
    if (after) after->onComplete.Add(skeleton, [this](TrackEntry&) { PlayIfSet(afterEndingSound); });
}

void Element::Describe(Type<Element>& type) {
    type.Field("transform", &Element::transform);
    type.Field("spriteRend", &Element::spriteRend);
    type.Field("touchAnimation", &Element::touchAnimation);
    type.Field("touchAnimationValue", &Element::touchAnimationValue);
    type.Field("touchAnimationTime", &Element::touchAnimationTime);
    type.Field("touchAnimationSound", &Element::touchAnimationSound);
    type.Field("endingAnimation", &Element::endingAnimation);
    type.Field("endingAnimationValue", &Element::endingAnimationValue);
    type.Field("endingAnimationTime", &Element::endingAnimationTime);
    type.Field("loopEndingAnimation", &Element::loopEndingAnimation);
    type.Field("particles", &Element::particles);
    type.Field("m_playingAnimation", &Element::m_playingAnimation);
}

Ref<Transform> Element::Target() const {
    if (spriteRend) return spriteRend->GetTransform();
    return transform;
}

void Element::PlayTouchAnimation() {
    PlayIfSet(touchAnimationSound);
    PlayAnimation(touchAnimation, touchAnimationValue, touchAnimationTime, false);
}

void Element::PlayEndingAnimation() {
    PlayAnimation(endingAnimation, endingAnimationValue, endingAnimationTime, loopEndingAnimation);
}

// The meaning of value depends on the kind: the height of a jump, the scale to reach, the strength
// of a shake or the angle to turn to. The full turn ignores it. A looping animation never calls
// done, so the flag stays set and every later call on this element, touches included, returns at
// the guard.
void Element::PlayAnimation(AnimationType animation, float value, float time, bool loop) {
    const Ref<Transform> target = Target();
    // A second animation must not start midway through the first, since it would take the passing
    // position and angles as its resting pose.
    if (!target || m_playingAnimation) return;
    m_playingAnimation = true;
    // Kinds that go out and back use half the time for each leg: 0.75 seconds gives 0.375 each
    // way, joined by Loops(2, Yoyo).
    const float half = time / 2;
    const Callback<> done(owner, [this] { SetNotPlayingAnimation(); });
    const Vec3 here = target->LocalPosition();
    const Vec3 angles = target->LocalEulerAngles();
    const Vec3 fullTurn{0, 0, angles.z + 360};
    switch (animation) {
        case AnimationType::none:
            // No tween will run to clear the flag, so it is taken back here; otherwise the element
            // would refuse every later animation.
            m_playingAnimation = false;
            return;
        case AnimationType::jump: {
            // The goal is the present position, so the sprite jumps once on the spot.
            const Tween jump = Tweens::JumpLocal(target, here, value, 1, time).Easing(Ease::InOutCirc);
            if (loop) {
                jump.Loops(kForever, Loop::Yoyo);
            } else {
                jump.OnComplete(done);
            }
            return;
        }
        case AnimationType::rotate360: {
            const Tween turn = Tweens::RotateLocal(target, fullTurn, time, Tweens::Turn::Beyond360);
            if (loop) {
                turn.Easing(Ease::Linear).Loops(kForever);
            } else {
                turn.Easing(Ease::InOutSine).OnComplete(done);
            }
            return;
        }
        case AnimationType::scale: {
            // The value is the scale to reach, not a factor: a sprite resting at 0.5 with a value
            // of 1.2 grows to 1.2 and then returns to 0.5.
            const Tween grow = Tweens::Scale(target, value, half).Easing(Ease::InOutBack);
            if (loop) {
                grow.Loops(kForever, Loop::Yoyo);
            } else {
                grow.Loops(2, Loop::Yoyo).OnComplete(done);
            }
            return;
        }
        case AnimationType::shake: {
            const Tween shake =
                Tweens::ShakeRotation(target, value, time, {.vibrato = kShakeVibrato, .randomness = kShakeRandomness});
            if (loop) {
                shake.Loops(kForever);
            } else {
                shake.OnComplete(done);
            }
            return;
        }
        case AnimationType::rotate: {
            // The value is likewise an angle to reach: from 10 degrees, a value of 25 turns the
            // sprite by 15 and then back.
            const Tween rock = Tweens::RotateLocal(target, Vec3{0, 0, value}, half).Easing(Ease::InOutSine);
            if (loop) {
                rock.Loops(kForever, Loop::Yoyo);
            } else {
                rock.Loops(2, Loop::Yoyo).OnComplete(done);
            }
            return;
        }
        case AnimationType::jumpAndRotate360: {
            const Tween jump = Tweens::JumpLocal(target, here, value, 1, time).Easing(Ease::Flash);
            // The turn waits for a third of the time and takes the other two thirds, so it lands
            // with the jump: with 0.75 seconds it starts at 0.25 and ends at 0.75. That is why
            // done can hang on the jump alone.
            Tweens::RotateLocal(target, fullTurn, time * 2 / 3, Tweens::Turn::Beyond360)
                .Easing(Ease::InOutSine)
                .Delay(time / 3);
            if (loop) {
                jump.Loops(kForever, Loop::Yoyo);
            } else {
                jump.OnComplete(done);
            }
            return;
        }
        // Runs once whatever loop says. The two scale legs and the shake both fill the whole time,
        // so the shake's end can stand for all of it.
        case AnimationType::playParticles:
            if (particles) particles->Play();
            Tweens::Scale(target, value, half).Easing(Ease::InOutBack).Loops(2, Loop::Yoyo);
            Tweens::ShakeRotation(target, kParticlesShake, time,
                                  {.vibrato = kParticlesVibrato, .randomness = kParticlesRandomness})
                .OnComplete(done);
            return;
    }
}

void AmbrelEnvironmentPropsSettings::Describe(Type<AmbrelEnvironmentPropsSettings>& type) {
    using Self = AmbrelEnvironmentPropsSettings;
    type.Field("touchMinDistance", &Self::touchMinDistance);
    type.Field("skeletonAnimations", &Self::skeletonAnimations);
    type.Field("spriteAnimations", &Self::spriteAnimations);
    type.Field("terrain", &Self::terrain);
    type.Field("secondaryTerrain", &Self::secondaryTerrain);
}
ENGINE_REGISTER(AmbrelEnvironmentPropsSettings);

void AmbrelEnvironmentPropsSettings::Wake() {
    // The elements are plain structs with no lifetime of their own, so they borrow this
    // component's for their callbacks.
    for (SpriteEnvironmentElement& element : spriteAnimations) element.owner = this;
}

void AmbrelEnvironmentPropsSettings::OnDestroy() { SoundManager::StopAllPausableSounds(); }

void AmbrelEnvironmentPropsSettings::InitTerrain() {
    for (const Ref<TerrainBlock>& ground : {terrain, secondaryTerrain}) {
        if (ground) ground->Build();
    }
}

void AmbrelEnvironmentPropsSettings::PlayIdleLoopAnimations() {
    for (SkeletonEnvironmentElement& element : skeletonAnimations) element.PlayIdleAnimationLoop();
}

void AmbrelEnvironmentPropsSettings::PlayEndingAnimations() {
    for (SkeletonEnvironmentElement& element : skeletonAnimations) element.PlayEndingAnimation();
    for (SpriteEnvironmentElement& element : spriteAnimations) element.PlayEndingAnimation();
}

void AmbrelEnvironmentPropsSettings::PlayTouchAnimationOnObjectTouched(Vec3 touchWorldPos) {
    // Only x and y count, so a prop's depth doesn't put it out of reach.
    const Vec2 touch(touchWorldPos);
    SkeletonEnvironmentElement* nearestSkeleton = nullptr;
    float skeletonDistance = 0;
    for (SkeletonEnvironmentElement& element : skeletonAnimations) {
        if (!element.skeleton) continue;
        const float distance = Distance(touch, Vec2(element.skeleton->GetTransform().Position()));
        // The reach includes its edge, and of two equally near props the later in the list wins:
        // with distances 2.5, 1.2 and 1.2, the third is taken.
        if (distance <= touchMinDistance && (!nearestSkeleton || distance <= skeletonDistance)) {
            nearestSkeleton = &element;
            skeletonDistance = distance;
        }
    }
    SpriteEnvironmentElement* nearestSprite = nullptr;
    float spriteDistance = 0;
    for (SpriteEnvironmentElement& element : spriteAnimations) {
        // Elements with neither a sprite nor a transform have no place to measure from and are
        // passed over.
        const Ref<Transform> target = element.Target();
        if (!target) continue;
        const float distance = Distance(touch, Vec2(target->Position()));
        if (distance <= touchMinDistance && (!nearestSprite || distance <= spriteDistance)) {
            nearestSprite = &element;
            spriteDistance = distance;
        }
    }
    // At equal distance the skeleton wins over the sprite. The choice is made by distance alone,
    // so a nearest prop that is busy or has no touch animation still takes the touch, and it isn't
    // passed on to the next one.
    if (nearestSkeleton && (!nearestSprite || skeletonDistance <= spriteDistance)) {
        nearestSkeleton->PlayTouchAnimation();
    } else if (nearestSprite) {
        nearestSprite->PlayTouchAnimation();
    }
}

}  // namespace VBAMBREL
