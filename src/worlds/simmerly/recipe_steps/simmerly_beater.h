#pragma once

#include <vector>

#include "engine/tween/curve_path.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"

namespace SIMMERLY {

/// A whisk: dragged into the bowl it hops in with a spin, and then goes round a path in the bowl as the child beats.
class SimmerlyBeater : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyBeater>& type);

    Engine::Sequence DoOnDragCompletedAnimation() override;
    void InitBeater();
    void Mix(float speedMultiplier);
    void SmoothSlow();
    void FxWhileMixing();
    void SetSortingLayersForMixing();
    /// Coasts to a stop along its path.
    Engine::Task<> OnMixingEndSmoothExitAsync();
    void ShowMask() {
        if (maskBeater) maskBeater->SetActive(true);
    }
    void HideMask() {
        if (maskBeater) maskBeater->SetActive(false);
    }
    void OnDoDragCompletedAnimationFinished();

    Engine::Ref<Engine::SceneObject> maskBeater;
    Engine::Ref<Engine::CurvePath> curve;
    Engine::Ref<Engine::Transform> sprite;  ///< what tilts; its own object by default
    int zSortingDuringEffect = 3;
    Engine::SortingLayer sortingDuringEffect = Engine::SortingLayer::Default;
    float maxSpeed = 2;
    float acceleration = 0.2f;  ///< a frame
    float decceleration = 0.12f;
    float friction = 0.07f;
    float idleTargetRotation = 0;  ///< degrees
    float mixingTargetRotation = 30;
    float secondsToShowParticles = 0.75f;
    std::vector<SoundString> sfxOnMixingPunctualSounds;
    Engine::Ref<Engine::ParticleSystem> fxOnMixingParticles;
    SoundString sfxOnDragCompleteAnimCompletedSound;

protected:
    void OnStart() override;

private:
    Engine::Transform& Tilted() { return sprite ? *sprite : GetTransform(); }
    void Advance(float multiplier);

    float speed = 0;
    float ratioMoving = 0;
    float fxOnMixingCountTimer = 0;
};

}  // namespace SIMMERLY
