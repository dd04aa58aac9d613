#pragma once

#include "engine/physics/contacts.h"

namespace DM {

/// On a collider of a vehicle: tells the vehicle while it touches concrete, an object named "beton".
class BetonCollision : public Engine::Behaviour, public Engine::ICollisionListener, public Engine::ITriggerListener {
private:
    void OnCollisionEnter(const Engine::Collision& collision) override { Report(collision.other, true); }
    void OnCollisionExit(const Engine::Collision& collision) override { Report(collision.other, false); }
    void OnTriggerEnter(Engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { Report(other, false); }
    void Report(const Engine::Collider& other, bool touching) const;
};

}  // namespace DM
