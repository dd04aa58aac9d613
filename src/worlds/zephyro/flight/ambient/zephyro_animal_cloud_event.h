#pragma once

#include <vector>

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Collider;
class ParticleSystem;
class VectorFrameAnimator;
}  // namespace Engine

namespace ZEPHYRO {

/// What the animal cloud and the animal constellation share: touched by the plane, it pulses, shows its second
/// picture, opens a parachute and sinks, swaying; then it shrinks away and grows back as it was.
class ParachutingAnimal : public UpdaterOnDistanceBehaviour {
public:
    static void Describe(Engine::Type<ParachutingAnimal>& type);

    void PlayAnimation();
    void OnScaleDownFinished();
    void OnAnimationFinished();
    void OnEndedUpdating() override;

    bool Allowed() const { return m_allowed; }

    Engine::Ref<Engine::Transform> graphicsParent;
    Engine::Ref<Engine::Transform> parachute;
    Engine::Ref<Engine::ParticleSystem> particles;
    float showParachuteDelay = 0.5f;  ///< seconds
    float parachuteShowTweenTime = 0.5f;
    float localYTargetPosition = -15;
    float fallTime = 10;
    int framesToSwitchSprite = 5;

protected:
    virtual void ShowFrame(int index) = 0;
    void OnStart() override;

private:
    Engine::Routine Animation();

    bool m_allowed = true;
    Engine::Ref<Engine::Collider> m_col2D;
    Engine::RoutineHandle m_routine;
    Engine::Sequence m_sequence;
};

/// A cloud shaped like an animal, whose two pictures are frames of one vector animation.
class ZephyroAnimalCloudEvent : public ParachutingAnimal {
public:
    static void Describe(Engine::Type<ZephyroAnimalCloudEvent>& type);

    Engine::Ref<Engine::VectorFrameAnimator> frameAnimator;

private:
    void ShowFrame(int index) override;
};

/// An animal of stars, whose pictures are objects of their own: one shows at a time.
class AnimalConstellationEvent : public ParachutingAnimal {
public:
    static void Describe(Engine::Type<AnimalConstellationEvent>& type);

    void SetCurrentFrame(int index);

    std::vector<Engine::Ref<Engine::SceneObject>> frameContainers;

private:
    void ShowFrame(int index) override { SetCurrentFrame(index); }
    void OnStart() override;
};

}  // namespace ZEPHYRO
