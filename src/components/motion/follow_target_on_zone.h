#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// Its children, a shoal, swim to their slots while a target is inside a zone, and home when it leaves.
class FollowTargetOnZone : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FollowTargetOnZone>& type);

    Engine::AssetRef<QY::Modular::Vector3Variable> followTargetPosition;
    std::vector<Engine::AssetRef<QY::Modular::Vector3Variable>> followSlots;  ///< a child without one stays still
    float speed = 5;                                                          ///< units a second
    float rotationSpeed = 5;                              ///< the share of a turn that is steered in a second
    Engine::Vec2 startAndEndDistancesToAccelerate{1, 5};  ///< from the goal: at rest, and at full speed
    Engine::Vec2 followingZoneOffset{0};                  ///< from where the object is when enabled
    Engine::Vec2 followingZoneSize{10};

private:
    struct Follower {
        Engine::Ref<Engine::Transform> transform;
        Engine::Vec3 home{0};
        float heading = 0;  ///< degrees
        bool goingForward = true;
    };

    void Wake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Steer(Follower& follower, Engine::Vec3 goal) const;

    std::vector<Follower> m_followers;
    Engine::Rect m_zone;
};
