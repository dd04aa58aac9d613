#pragma once

#include "engine/math/bounds.h"
#include "framework/input/touch_interfaces.h"
#include "framework/input/update_depends_on_player_distance.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace WX {

class SkeletonAnimationBase;

/// The spinning star over a creature that still has its scene to show.
class Anim_Star_Rotate_Trigger : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<Anim_Star_Rotate_Trigger>& type);

    void ShowStar();
    void HideStar();

    void OnStartUpdating() override;
    void OnUpdate() override;
    void OnEndedUpdating() override;
    bool UseCustomBounds() const override { return m_useCustomBounds; }

    Engine::Ref<Engine::Transform> primaryStarSprite;
    float primaryStarSpriteSpeed = 1;  ///< degrees a second
    float pivotSpeed = 10;
    float hidingParticlesEndingSpeed = 2.5f;
    float tweenTime = 0.25f;
    bool m_useCustomBounds = false;
    Engine::Bounds m_bounds;

private:
    void Start() override;
    void OnDestroy() override;
    void Gather();
    void FadeTo(float alpha);

    Engine::Ref<Engine::ParticleSystem> m_particles;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderers;
};

/// On a creature's small trigger: a tap there plays the creature's secondary animation.
class LaunchSecondaryAnimationOnTap : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<LaunchSecondaryAnimationOnTap>& type);

    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    Engine::Ref<SkeletonAnimationBase> animator;

private:
    void Start() override;
};

}  // namespace WX
