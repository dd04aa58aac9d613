#pragma once

#include "engine/scene/behaviour.h"

/// Turns its object's left side to a target: the x axis points away from it.
class LookAtTarget2D : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LookAtTarget2D>& type);

    void LookAtTarget();
    void SetTarget(Engine::Ref<Engine::Transform> value) { target = value; }

    Engine::Ref<Engine::Transform> target;
    bool update = true;
    bool useFixedUpdate = false;
    bool smooth = false;
    float smoothTime = 0.15f;  ///< seconds

private:
    void FixedUpdate() override;
    void LateUpdate() override;

    Engine::Vec3 m_refVelocity{0};
};
