#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Makes a vehicle that is placed in a scene the player's.
class SetAsPlayerCarDM : public Engine::Behaviour {
public:
    void SetThisAsPlayerCar();

private:
    void Wake() override { SetThisAsPlayerCar(); }
};

}  // namespace DM
