#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class SpriteRenderer;
}

namespace DM {

class WheelJointCarMovement;

/// On a child of a vehicle: lays its sprite on the ground below, and fades it as the vehicle rises.
class GroundShadow : public Engine::Behaviour {
private:
    void Start() override;
    void LateUpdate() override;

    Engine::Ref<WheelJointCarMovement> m_car;
    Engine::Ref<Engine::SpriteRenderer> m_picture;
};

}  // namespace DM
