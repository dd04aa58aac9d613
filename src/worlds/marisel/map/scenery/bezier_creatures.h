#pragma once

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/physics/contacts.h"
#include "framework/input/update_depends_on_player_distance.h"
#include "framework/sound/sound_handle.h"

class FollowBezierCurveBase;

namespace Engine {
class CircleCollider;
class SkeletonAnimation;
}  // namespace Engine

namespace WX {

class SkeletonAnimationBase;

/// A creature that walks its path when the submarine touches it: to the far end, and back at the next touch, or only
/// once until it has been off the screen.
class SkeletonAnimationBezierFollower : public Engine::Behaviour,
                                        public QY::Interfaces::IUpdateDependsOnPlayerDistance,
                                        public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<SkeletonAnimationBezierFollower>& type);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnUpdate() override;
    void OnEndedUpdating() override;
    bool UseCustomBounds() const override { return m_useCustomBounds; }
    void OnPositionedCallback();

    Engine::Ref<SkeletonAnimationBase> m_animation;
    Engine::Ref<FollowBezierCurveBase> m_follower;
    Engine::Ref<Engine::SkeletonAnimation> m_skeletonAnimation;
    std::string m_walkLoopAnimation = "secondary_action";
    std::string m_loopSound;
    Engine::Curve m_curve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    bool m_oneWayOnly = false;
    float m_speed = 0.1f;  ///< of the walk, a second
    float m_delay = 0.1f;  ///< seconds between the touch and the walk
    bool m_useCustomBounds = false;
    Engine::Bounds m_bounds;

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    void Place(float position);
    void StopWalkSound();
    /// Lets a stopped walk's hum fade out before it is dropped.
    Engine::Routine NullifySound();

    Engine::Ref<Engine::CircleCollider> m_collider;
    bool m_goingForward = false;
    bool m_inPosition = true;
    float m_currentDelay = 0;
    float m_currentPosition = 0;
    bool m_stoppingSound = false;
    LoopSoundRef m_smLoopSound;
};

/// Lets a path follower run its one trip when the creature's secondary animation starts, and then makes the object
/// fall away spinning if told to.
class MariselBezierFollowerPlaySkeletonAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MariselBezierFollowerPlaySkeletonAnimation>& type);

    static constexpr float kFallHeight = -25;  ///< world height it falls to
    static constexpr float kFallSeconds = 4;
    static constexpr float kFallSpin = 720;  ///< degrees more than its angle

    void PasiveAnimationLaunched(Engine::Vec3 position);
    void OnAnimationFinished();
    void MakeItFall();
    void OnEndedUpdating();

    Engine::Ref<SkeletonAnimationBase> skeletonAnimator;
    bool makeItFallAfterPlacing = false;

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<FollowBezierCurveBase> m_follower;
};

}  // namespace WX
