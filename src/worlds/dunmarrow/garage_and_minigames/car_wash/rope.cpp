/*
 * Builds the chain once at the start, walking the direct children in order and keeping the last
 * one visited as the next anchor.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rope.h"

#include "engine/physics/physics_3d.h"

using namespace Engine;

namespace DM {

ENGINE_REGISTER(Rope);

void Rope::Start() {
    Ref<Transform> above = GetTransform();
    for (const Ref<Transform>& link : GetTransform().Children()) {
        if (const auto hinge = link->GetComponent<HingeJoint3D>()) {
            hinge->SetConnectedBody(above->GetComponent<RigidBody3D>());
            hinge->SetCollideConnected(true);
            hinge->useSpring = true;
        } else {
            Log::Error("assign a hinge joint to child objects for making a rope!");
        }
        // A child without a hinge still becomes the anchor for the next one.
        above = link;
    }
}

}  // namespace DM
