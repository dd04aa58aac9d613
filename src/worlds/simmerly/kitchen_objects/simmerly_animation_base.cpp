/*
 * Plays one configured tween on a transform and starts the sounds that go with it. PlayAnimation
 * settles the target and the delay, starts the sounds, then picks the tween by its kind. Plain
 * tweens pass through Eased and are kept in m_tweener, while jumps and fades are sequences kept in
 * m_sequence. The tween, the main sound and GetTotalTime share the delay field, so SetDelay has to
 * run before they read it.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_animation_base.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyAnimationBase::SoundAnDelay::Describe(Type<SoundAnDelay>& type) {
    type.Field("sound", &SoundAnDelay::sound);
    type.Field("delay", &SoundAnDelay::delay);
}

void SimmerlyAnimationBase::Describe(Type<SimmerlyAnimationBase>& type) {
    using Self = SimmerlyAnimationBase;
    type.Field("targetTransform", &Self::targetTransform);
    type.Field("tween", &Self::tween);
    type.Field("useTransformAsTargetValue", &Self::useTransformAsTargetValue);
    type.Field("targetValueRef", &Self::targetValueRef);
    type.Field("targetValue", &Self::targetValue);
    type.Field("duration", &Self::duration);
    type.Field("useRandomDelay", &Self::useRandomDelay);
    type.Field("minMaxDelay", &Self::minMaxDelay);
    type.Field("delay", &Self::delay);
    type.Field("autoSetActive", &Self::autoSetActive);
    type.Field("fadevalue", &Self::fadevalue);
    type.Field("useAnimationCurve", &Self::useAnimationCurve);
    type.Field("ease", &Self::ease);
    type.Field("easeCurve", &Self::easeCurve);
    type.Field("easeOvershoot", &Self::easeOvershoot);
    type.Field("fxSound", &Self::fxSound);
    type.Field("fxSoundDelay", &Self::fxSoundDelay);
    type.Field("fxSoundPitch", &Self::fxSoundPitch);
    type.Field("useExtraSounds", &Self::useExtraSounds);
    type.Field("extraSounds", &Self::extraSounds);
    // The lambda picks the overload without arguments, which plays towards targetValue and can be
    // overridden; a bare member pointer would be ambiguous.
    type.Operation("PlayAnimation", [](Self& self) { self.PlayAnimation(); });
}
ENGINE_REGISTER(SimmerlyAnimationBase);

// Falls back to its own transform and stores it in the reference, so later calls find it there.
Transform& SimmerlyAnimationBase::Target() {
    if (!targetTransform.Transform())
        targetTransform = QY::Modular::TransformReference(Ref<Transform>(&GetTransform()));
    return *targetTransform.Transform();
}

// Draws the random delay once and keeps it: m_delaySet makes later calls return early, so replays
// reuse the same value. Without useRandomDelay, the delay stays as it was set.
void SimmerlyAnimationBase::SetDelay() {
    if (!useRandomDelay || m_delaySet) return;
    delay = Random::Range(minMaxDelay.x, minMaxDelay.y);
    m_delaySet = true;
}

// Settles the delay first, so asking before playing gives the time that the play will use: a
// duration of 1 with a drawn delay of 0.3 gives 1.3. Sounds are not counted.
float SimmerlyAnimationBase::GetTotalTime() {
    SetDelay();
    return duration + delay;
}

void SimmerlyAnimationBase::PlaySound() {
    if (delay <= 0 && fxSoundDelay <= 0) {
        fxSound.Play()->SetPitch(fxSoundPitch);
    } else {
        // The pitch waits for the sound to start; a delayed play hands back no source before that.
        CallAfter(delay, [this] { fxSound.Play()->SetPitch(fxSoundPitch); });
    }
    if (!useExtraSounds) return;
    // Each extra sound counts its own delay from this call, not from the end of the tween's delay.
    for (const SoundAnDelay& extra : extraSounds) extra.sound.Play(extra.delay);
}

// The overshoot goes only with the named ease; a custom curve replaces both.
Tween SimmerlyAnimationBase::Eased(Tween tween) const {
    tween = tween.Delay(delay);
    return useAnimationCurve ? tween.Easing(easeCurve) : tween.Easing(ease, easeOvershoot);
}

void SimmerlyAnimationBase::PlayAnimation(Vec3 target) {
    Transform& moved = Target();
    if (autoSetActive) moved.SetActive(true);
    SetDelay();
    PlaySound();
    const Ref<Transform> subject(&moved);
    switch (tween) {
        case TweenType::Local_Move:
            m_tweener = Eased(Tweens::MoveLocal(subject, target, duration));
            break;
        case TweenType::Local_Move_X:
            m_tweener = Eased(Tweens::MoveLocalX(subject, target.x, duration));
            break;
        case TweenType::Local_Move_Y:
            m_tweener = Eased(Tweens::MoveLocalY(subject, target.y, duration));
            break;
        case TweenType::World_Move:
            m_tweener = Eased(Tweens::Move(subject, target, duration));
            break;
        case TweenType::World_Move_X:
            m_tweener = Eased(Tweens::MoveX(subject, target.x, duration));
            break;
        case TweenType::World_Move_Y:
            m_tweener = Eased(Tweens::MoveY(subject, target.y, duration));
            break;
        case TweenType::Local_Jump:
        case TweenType::World_Jump: {
            const bool local = tween == TweenType::Local_Jump;
            const Tween jump = local ? Tweens::JumpLocal(subject, target, easeOvershoot, 1, duration)
                                     : Tweens::Jump(subject, target, easeOvershoot, 1, duration);
            // A jump has already used easeOvershoot as its height, so it takes the plain ease and
            // skips Eased. Its delay comes from its place in the sequence instead.
            m_sequence = Tweens::NewSequence(subject).Insert(delay, jump.Easing(ease));
            break;
        }
        case TweenType::Rotation:
            m_tweener = Eased(Tweens::RotateLocal(subject, target, duration, Tweens::Turn::Beyond360));
            break;
        case TweenType::Rotation_Add:
            m_tweener = Eased(Tweens::RotateBy(subject, target, duration));
            break;
        case TweenType::Scale:
            m_tweener = Eased(Tweens::Scale(subject, target, duration));
            break;
        case TweenType::Fade:
            PlayFadeAnimation();
            break;
        case TweenType::None:
            break;
    }
}

// Fades all the sprites under the target together, inactive ones included, each switched on first.
// With a fadevalue of 1 they drop to alpha 0 at once, stay unseen through the delay and then come
// in; with 0 they fade out from the alpha they have.
void SimmerlyAnimationBase::PlayFadeAnimation() {
    SetDelay();
    const auto renderers = Target().GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    if (renderers.empty()) return Log::Error("No match found ({})", Path());
    m_sequence = Tweens::NewSequence(Ref<Transform>(&Target()));
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        renderer->SetActive(true);
        if (fadevalue > 0) renderer->SetAlpha(0);
        m_sequence.Insert(delay, Tweens::Fade(renderer, fadevalue, duration).Easing(ease));
    }
}

void SimmerlyAnimationBase::ResetPositionsAnimation() {
    Log::Error("Appear animation 'Reset postion' is not implemented ({})", Path());
}

// Takes over the target value, the easing, the timing and the main sound; the target transform,
// the tween kind and the fade value stay its own. If useRandomDelay is on and no delay has been
// drawn yet, the next SetDelay replaces the copied delay with one from the copied range.
void SimmerlyAnimationBase::CopyFrom(const SimmerlyAnimationBase& other) {
    targetValue = other.targetValue;
    ease = other.ease;
    easeOvershoot = other.easeOvershoot;
    duration = other.duration;
    delay = other.delay;
    minMaxDelay = other.minMaxDelay;
    fxSound = other.fxSound;
    fxSoundDelay = other.fxSoundDelay;
}

void SimmerlyAnimationBase::CopyFromAndReset(const SimmerlyAnimationBase& other) {
    CopyFrom(other);
    ResetPositionsAnimation();
}

}  // namespace SIMMERLY
