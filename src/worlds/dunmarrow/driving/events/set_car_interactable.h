#pragma once

#include "engine/physics/contacts.h"

namespace DM {

class WheelJointCarMovement;

/// On the player's vehicle: it cannot be touched at a work site, or in a trigger of the given layers.
class SetCarInteractable : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<SetCarInteractable>& type);

    Engine::LayerMask notInteractableTriggerMask;

private:
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override { SetInside(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { SetInside(other, false); }
    void SetInside(const Engine::Collider& trigger, bool inside);

    Engine::Ref<WheelJointCarMovement> car;
    bool lastIsInEvent = false;
    bool isInsideTrigger = false;
};

}  // namespace DM
