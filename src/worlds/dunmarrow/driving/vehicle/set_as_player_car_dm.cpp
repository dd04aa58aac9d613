/*
 * Registers the vehicle on the same object with DataDunmarrow when it wakes; the high order puts
 * that wake behind the vehicle's own, which has then filled its parts.
 */
#include "worlds/dunmarrow/driving/vehicle/set_as_player_car_dm.h"

#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

namespace DM {

namespace {

constexpr int kAfterTheVehicle = 1000;

}  // namespace

void SetAsPlayerCarDM::Describe(Engine::Type<SetAsPlayerCarDM>& type) { type.Order(kAfterTheVehicle); }
ENGINE_REGISTER(SetAsPlayerCarDM);

void SetAsPlayerCarDM::SetThisAsPlayerCar() {
    Managers::DataDunmarrow::DeclarePlayerCar(GetComponent<WheelJointCarMovement>());
}

}  // namespace DM
