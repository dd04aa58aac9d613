#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

class CarCharacterAnimation;

namespace ZEPHYRO {

class ZephyroMapMainEventBase;

/// A start or an ending of a mission. The mission calls `Play` and waits: the module calls back exactly once when it
/// has done.
class ZephyroMapEventAnimation : public Engine::Behaviour {
public:
    using Finished = Engine::Callback<>;

    static void Describe(Engine::Type<ZephyroMapEventAnimation>& type);

    void Play(Finished onFinished);
    /// Breaks off what it plays; it does not call back.
    void Stop();
    void AssignEvent(Engine::Ref<ZephyroMapMainEventBase> mapEvent) { MapEvent = mapEvent; }
    /// The mission's tool appears on the plane.
    Engine::Tween TweenTool();

    virtual void OnEventStarted() {}
    virtual void OnEndedUpdating() {}

    Engine::Ref<ZephyroMapMainEventBase> MapEvent;
    float camSmoothTime = 0.5f;  ///< seconds; at least 0.5 is used
    float camSizeSmoothTime = 1;
    float camAnimationTargetSize = 3;
    Engine::Ref<Engine::Transform> animationExtraTransform;
    float extraTransformAnimationTime = 1.5f;
    float extraTransformAnimationDelay = 0;
    SoundString jumpSound;

protected:
    virtual void OnStart() {}
    virtual void PlayInternal(Finished onFinished) { onFinished(); }

    void Start() override;
    /// The character's own sounds, when a character has loaded.
    void PlayCharacterSound(SoundString CarCharacterAnimation::* sound, float delay) const;
    /// The character jumps in place, or the place where it stands when none has loaded.
    Engine::Tween JumpCharacter(int jumps, float seconds) const;

    Engine::Vec3 m_transformExtraStartScale{1};
};

}  // namespace ZEPHYRO
