#pragma once

#include <memory>

#include "engine/scene/transform.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace Engine {
class Collider;
}

namespace DM {

/// One finger on the screen. Until an object holds it, it is free for any to claim.
struct TouchInfoDM {
    /// Takes the finger from its holder, who is told unless `callOnTouchEnded` is off. The record stays, free.
    void ForceTouchEnd(bool callOnTouchEnded = true);
    /// Makes `holder` hold the finger, without telling it.
    void GiveTo(Engine::Ref<Interfaces::IInteractable> holder);
    bool HasPosition() const { return touchPos != Engine::Vec3(0); }

    Engine::Ref<Interfaces::IInteractable> interactableSelected;
    Engine::Ref<Engine::Transform> interactableTransform;  ///< through which the holder was reached
    int touchID = -1;
    Engine::Vec3 touchPos{0};  ///< in the world; zero stands for none
    Engine::Ref<Engine::Collider> touchCol;
    bool isUsingTouch = false;
    bool isMovingCar = false;
};

/// A record is shared by the touch manager and its holder, who may keep it after the finger has gone. Null for none.
using TouchRecord = std::shared_ptr<TouchInfoDM>;

}  // namespace DM
