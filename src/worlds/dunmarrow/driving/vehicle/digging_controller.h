#pragma once

#include "engine/physics/contacts.h"

namespace Engine {
class TrailRenderer;
}

namespace DM {

class WheelJointCarMovement;

/// A trigger box on a vehicle that can dig. The vehicle digs while the box is in soil, and the object's trail is the
/// tunnel that it leaves.
class DiggingController : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<DiggingController>& type);

    Engine::Ref<WheelJointCarMovement> car;  ///< the player's by default

private:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;

    void LateStart();
    void ShowTunnel();
    void LeaveZone();

    Engine::Ref<Engine::TrailRenderer> rend;
    Engine::Ref<Engine::Collider> bc;
    Engine::Ref<Engine::Collider> m_zone;  ///< that it is in
    bool m_inSoil = false;
    bool initialized = false;
};

}  // namespace DM
