#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class RigidBody;
}

namespace DM {

/// Eases the body on its object back when it tilts beyond two angles.
class RotateRB2DBetweenAngles : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RotateRB2DBetweenAngles>& type);

    /// Takes and gives an angle in 0..360; the limits may be negative.
    static float ClampAngle(float angle, float min, float max);

    float angMin = -10;
    float angMax = 10;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::RigidBody> objRigidbody;
    float zVelocity = 0;
};

}  // namespace DM
