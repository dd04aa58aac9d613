#pragma once

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_string.h"

/// Hexley's changes: into the costume and out of it behind a swirl, and a spin that swaps his picture.
class HexleyAnimationControllerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<HexleyAnimationControllerSirenford>& type);

    void ToggleCostume(bool isActive);
    void AnimRendererSpriteSwap(Engine::AssetRef<Engine::Sprite> sprite);

    Engine::Ref<Engine::RigidBody> rb;
    float animDuration = 1;  ///< seconds
    Engine::Ref<Engine::Transform> costumeMask;
    Engine::Ref<Engine::Transform> bodyCache;
    Engine::Ref<FollowBezierCurveBasic> trailController;
    SoundString transformationSound;
    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::ParticleSystem> spriteSwapParticles;

private:
    void SetKinematic(bool kinematic);
};
