#pragma once

#include "engine/physics/contacts.h"

namespace DM {

class WheelJointCarMovement;

/// On a wheel of a vehicle that can dig: notes whether the wheel is in the soil, and keeps it in its place there.
class DigginWheel : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<DigginWheel>& type);

    void DisableWheels();

    Engine::Ref<WheelJointCarMovement> carScript;
    bool isInDiggingZone = false;

private:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Vec3 startLocalPos{0};
};

}  // namespace DM
