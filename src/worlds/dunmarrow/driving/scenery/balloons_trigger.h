#pragma once

#include <vector>

#include "engine/physics/contacts.h"

namespace DM {

/// Lets its balloons go, one by one, once a vehicle has driven into its trigger.
class BalloonsTrigger : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<BalloonsTrigger>& type);

    float timeToMove = 0;                                  ///< seconds between two balloons
    float tweenSpeed = 0;                                  ///< seconds of each flight
    Engine::Vec2 targetXSumMinMaxPos{0};                   ///< range of its way sideways
    Engine::Vec2 targetYMinMaxPos{0};                      ///< range of its last height, in the world
    std::vector<Engine::Ref<Engine::Transform>> balloons;  ///< its children by default

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Routine Release();

    bool triggerEntered = false;
};

}  // namespace DM
