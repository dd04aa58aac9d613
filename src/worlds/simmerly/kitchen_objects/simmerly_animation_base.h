#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "framework/modular/references.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// One tween on one target, with its sounds: how a recipe's objects slide, hop, turn, grow or fade in and out of view.
class SimmerlyAnimationBase : public Engine::Behaviour {
public:
    enum class TweenType {
        Local_Move,
        Local_Move_X,
        Local_Move_Y,
        Local_Jump,
        Rotation,
        Fade,
        World_Move,
        World_Move_X,
        World_Move_Y,
        World_Jump,
        None,
        Rotation_Add,
        Scale
    };
    struct SoundAnDelay {
        static void Describe(Engine::Type<SoundAnDelay>& type);
        SoundString sound;
        float delay = 0;  ///< seconds
    };

    static void Describe(Engine::Type<SimmerlyAnimationBase>& type);

    /// Seconds that it lasts, its delay included.
    virtual float GetTotalTime();
    virtual void PlayAnimation() { PlayAnimation(targetValue); }
    virtual void PlayFadeAnimation();
    virtual void ResetPositionsAnimation();
    virtual void CopyFrom(const SimmerlyAnimationBase& other);
    virtual void CopyFromAndReset(const SimmerlyAnimationBase& other);
    /// Plays towards `target`; what it is depends on `tween`.
    void PlayAnimation(Engine::Vec3 target);

    void SetAutoSetActive(bool value) { autoSetActive = value; }
    void SetTargetValue(Engine::Vec3 value) { targetValue = value; }
    void SetFadeTargetValue(float value) { fadevalue = value; }
    void SetDelay();
    void PlaySound();

    QY::Modular::TransformReference targetTransform;
    TweenType tween = TweenType::Local_Move;
    bool useTransformAsTargetValue = false;
    Engine::Ref<Engine::Transform> targetValueRef;
    Engine::Vec3 targetValue{0};
    float duration = 1;  ///< seconds
    bool useRandomDelay = false;
    Engine::Vec2 minMaxDelay{0, 0.5f};
    float delay = 0;
    bool autoSetActive = true;
    float fadevalue = 0;
    bool useAnimationCurve = false;
    Engine::Ease ease = Engine::Ease::OutSine;
    Engine::Curve easeCurve;
    float easeOvershoot = 1.70158f;  ///< also the height of the two jumps
    SoundString fxSound;
    float fxSoundDelay = 0;
    float fxSoundPitch = 1;
    bool useExtraSounds = false;
    std::vector<SoundAnDelay> extraSounds;

protected:
    /// The transform that it animates, its own when the reference names none.
    Engine::Transform& Target();
    Engine::Tween Eased(Engine::Tween tween) const;

    Engine::Tween m_tweener;
    Engine::Sequence m_sequence;
    bool m_delaySet = false;
};

}  // namespace SIMMERLY
