/*
 * Overrides the camera's size and target position through shared variables when a zone is entered,
 * and resets those variables when it is left. It moves no camera itself; whatever reads the
 * variables does.
 */
#include "worlds/zephyro/flight/flight_map/zephyro_map_camera_event.h"

using namespace Engine;

void ZephyroMapCameraEvent::Describe(Type<ZephyroMapCameraEvent>& type) {
    using Self = ZephyroMapCameraEvent;
    type.Field("cameraOrtographicSize", &Self::cameraOrtographicSize);
    type.Field("cameraCurrentPosition", &Self::cameraCurrentPosition);
    type.Field("cameraEventPosition", &Self::cameraEventPosition);
    type.Field("playerCurrentPosition", &Self::playerCurrentPosition);
    type.Field("setCustomSize", &Self::setCustomSize);
    type.Field("cameraCustomSize", &Self::cameraCustomSize);
    type.Field("setCustomPosition", &Self::setCustomPosition);
    type.Field("setCameraPositionBetweenPlayerAndCustomPosition",
               &Self::setCameraPositionBetweenPlayerAndCustomPosition);
    type.Field("cameraCustomPositionTransform", &Self::cameraCustomPositionTransform);
    type.Operation("SetInZone", &Self::SetInZone);
    type.Operation("SetNotInZone", &Self::SetNotInZone);
}
ENGINE_REGISTER(ZephyroMapCameraEvent);

// Size and position are independent: a missing landmark still lets the custom size through.
void ZephyroMapCameraEvent::SetCameraParams() {
    if (setCustomSize && cameraOrtographicSize) cameraOrtographicSize->SetRuntimeValue(cameraCustomSize);
    if (!setCustomPosition || !cameraCustomPositionTransform) return;
    Vec3 place = cameraCustomPositionTransform->Position();
    // Keeps the camera's own depth, so the landmark's z does not move it nearer or farther.
    place.z = cameraCurrentPosition ? cameraCurrentPosition->value().z : place.z;
    if (setCameraPositionBetweenPlayerAndCustomPosition && playerCurrentPosition) {
        // A landmark at (10, 8) and a plane at (0, 4) give (5, 6). This is worked out once per
        // call and does not follow the plane.
        const Vec2 middle = (Vec2(place) + Vec2(playerCurrentPosition->value())) * 0.5f;
        place.x = middle.x;
        place.y = middle.y;
    }
    if (cameraEventPosition) cameraEventPosition->Set(place);
}

void ZephyroMapCameraEvent::FreeCamera() {
    if (cameraOrtographicSize) cameraOrtographicSize->Reset();
    if (cameraEventPosition) cameraEventPosition->Reset();
}
