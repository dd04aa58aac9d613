#pragma once

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"

/// Chases a shared position, nose first, between `SetFollowing` and `SetNotFollowing`. Its z axis is what points at
/// the target, so the art goes on its first child, facing right.
class FollowPositionWhileInZone : public UpdaterOnDistanceBehaviour {
public:
    /// The one axis about which it may turn, or none for no limit.
    enum class AxisConstraint { None, X, Y, Z };

    static void Describe(Engine::Type<FollowPositionWhileInZone>& type);

    void SetFollowing() { following = true; }
    void SetNotFollowing() { following = false; }

    void OnUpdate() override;
    void OnEndedUpdating() override;

    Engine::AssetRef<QY::Modular::Vector3Variable> target;
    bool returnToStartPosition = false;             ///< glides home when it stops following
    Engine::Ref<Engine::Transform> returnPosition;  ///< home; none: where it started
    AxisConstraint axisConstraint = AxisConstraint::None;
    float followTime = 2;     ///< seconds
    float lookAtTime = 0.5f;  ///< two thirds of the seconds that a turn takes
    bool following = false;

private:
    void OnStart() override;
    void HeadFor(Engine::Vec3 point, float seconds);
    void TurnTowards(Engine::Vec3 point);
    Engine::Vec3 Home() const { return returnPosition ? returnPosition->Position() : m_startPosition; }

    Engine::Vec3 m_startPosition{0};
    Engine::Vec3 m_targetLastPos{0};
    Engine::Tween m_followTween;
    Engine::Tween m_lookAtTween;
    bool m_lastFollowing = false;
};
