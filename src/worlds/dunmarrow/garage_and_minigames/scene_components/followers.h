#pragma once

#include "engine/scene/behaviour.h"

// Components that keep their object with another one.
namespace DM {

class PositionSameAsTransformDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PositionSameAsTransformDM>& type);

    Engine::Ref<Engine::Transform> target;

private:
    void Update() override;
};

/// Follows at an offset, after everything has moved. Without a target it stays where it is.
class FollowTargetDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FollowTargetDM>& type);

    void SetTarget(Engine::Ref<Engine::Transform> newTarget) { target = newTarget; }

    Engine::Ref<Engine::Transform> target;
    Engine::Vec3 offset{0, 7.5f, 0};
    bool noParent = false;  ///< leaves its parent when enabled

private:
    void OnEnable() override;
    void LateUpdate() override;
};

/// For something that rides on a vehicle: it goes when its target does.
class FollowTheTargetDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FollowTheTargetDM>& type);

    Engine::Ref<Engine::Transform> target;
    Engine::Vec3 offset{0, 7.5f, 0};
    bool parentNull = true;  ///< leaves its parent when enabled
    bool rotateWithCar = false;

private:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace DM
