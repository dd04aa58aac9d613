#pragma once

#include "engine/physics/collider.h"

namespace DM {

/// Whether it is any collider of the player's vehicle: body, wheel or tool.
bool IsPartOfPlayer(const Engine::Collider& collider);
/// The same for any vehicle.
bool IsPartOfVehicle(const Engine::Collider& collider);

}  // namespace DM
