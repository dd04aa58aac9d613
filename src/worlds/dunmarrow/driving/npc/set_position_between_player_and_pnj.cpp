/*
 * Moves its object smoothly towards the midpoint between the player's car and the generated NPC
 * vehicle. `Start` subscribes to the generator, `OnPNJGenerated` stores the vehicle's transform,
 * and `Update` leaves the object where it is until both vehicles are known.
 */
#include "worlds/dunmarrow/driving/npc/set_position_between_player_and_pnj.h"

#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {

void SetPositionBetweenPlayerAndPNJ::Describe(Type<SetPositionBetweenPlayerAndPNJ>& type) {
    type.Field("pnjGenerator", &SetPositionBetweenPlayerAndPNJ::pnjGenerator);
    type.Field("camConstraints", &SetPositionBetweenPlayerAndPNJ::camConstraints);
    type.Field("smoothTime", &SetPositionBetweenPlayerAndPNJ::smoothTime);
}
ENGINE_REGISTER(SetPositionBetweenPlayerAndPNJ);

void SetPositionBetweenPlayerAndPNJ::Start() {
    if (!pnjGenerator) {
        Log::Error("Please assign a generator");
        return Destroy(this);
    }
    // The vehicle may already have been generated, in which case the callback still comes.
    pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &SetPositionBetweenPlayerAndPNJ::OnPNJGenerated});
}

void SetPositionBetweenPlayerAndPNJ::OnPNJGenerated() { pnjCar = pnjGenerator->generatedPNJ->GetTransform(); }

void SetPositionBetweenPlayerAndPNJ::Update() {
    const Ref<WheelJointCarMovement> car = Managers::DataDunmarrow::GetCar();
    if (!pnjCar || !car) return;

    const Vec3 player = car->GetTransform().Position();
    Vec3 target = (player + pnjCar->Position()) / 2.f;
    // Only x is limited; y stays half-way. With the player at x = 10 and the NPC behind at 4, the
    // midpoint 7 is raised to 10.
    if (camConstraints == CamMoveConstraints::OnlyIfPNJFrontCar) target.x = std::max(target.x, player.x);
    if (camConstraints == CamMoveConstraints::OnlyIfPNJBehindCar) target.x = std::min(target.x, player.x);
    GetTransform().SetPosition(
        SmoothDamp(GetTransform().Position(), target, currentVelocity, smoothTime, Time::Delta()));
}

}  // namespace DM
