/*
 * Registers the camera asset's shared variables and events under their member names; none is
 * marked as required, and CameraControllerMapZephyro allows for unset ones.
 */
#include "worlds/zephyro/flight/flight_map/camera_zephyro_data.h"

namespace ZEPHYRO {

void CameraZephyroData::Describe(Engine::Type<CameraZephyroData>& type) {
    using Self = CameraZephyroData;
    // Left unset, this keeps the map camera still, as its Running test needs the variable to exist
    // and be true.
    type.Field("Update", &Self::Update);
    type.Field("CustomTargetPosition", &Self::CustomTargetPosition);
    type.Field("IsFollowingPlayer", &Self::IsFollowingPlayer);
    type.Field("SmoothMovementTime", &Self::SmoothMovementTime);
    type.Field("SmoothSizeTime", &Self::SmoothSizeTime);
    type.Field("TargetSize", &Self::TargetSize);
    type.Field("IpadRatioExtraSize", &Self::IpadRatioExtraSize);
    type.Field("BalloonExtraSize", &Self::BalloonExtraSize);
    type.Field("CurrentExtraSizeFollowingPlayer", &Self::CurrentExtraSizeFollowingPlayer);
    // Unset counts as false: the camera then moves in LateUpdate.
    type.Field("MoveOnFixedUpdate", &Self::MoveOnFixedUpdate);
    type.Field("ShakeOnceParams", &Self::ShakeOnceParams);
    type.Field("SteadicamParams", &Self::SteadicamParams);
    type.Field("CurrentSize", &Self::CurrentSize);
    type.Field("CurrentWorldPosition", &Self::CurrentWorldPosition);
    type.Field("PlaySteadicam", &Self::PlaySteadicam);
    type.Field("StopSteadicam", &Self::StopSteadicam);
    type.Field("ShakeOnce", &Self::ShakeOnce);
}
ENGINE_REGISTER(CameraZephyroData);

}  // namespace ZEPHYRO
