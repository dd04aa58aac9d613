#pragma once

#include "engine/physics/physics_3d.h"
#include "framework/input/touch_interfaces.h"

/// One link of a rope: a `RigidBody3D` whose `HingeJoint3D` hangs it from its parent's body.
class RopeCharacterJoint : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<RopeCharacterJoint>& type);

    RopeCharacterJoint() { allowTouch = true; }

    void OnTouchBegan(Engine::Vec3) override { m_isMoving = true; }
    void OnTouchUpdated(Engine::Vec3 worldPos) override { m_targetPos = Engine::ToVec2(worldPos); }
    void OnTouchEnded(Engine::Vec3, float, float) override { m_isMoving = false; }

    bool isLast = false;  ///< the free end, which goes after any finger
    float step = 0.1f;    ///< units a physics step

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::RigidBody3D> m_body;
    Engine::Vec2 m_targetPos{0};
    bool m_isMoving = false;
};
