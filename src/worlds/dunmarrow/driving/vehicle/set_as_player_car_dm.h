#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Makes the vehicle of its object the player's, as soon as it is made or placed in a scene. It wakes after the
/// vehicle's other components, so that those who wait for the player's vehicle find it ready.
class SetAsPlayerCarDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetAsPlayerCarDM>& type);

    void SetThisAsPlayerCar();

private:
    void Wake() override { SetThisAsPlayerCar(); }
};

}  // namespace DM
