/*
 * Ties objects to a moving target by copying its position in LateUpdate: one component follows the
 * main camera, the other the player.
 */
#include "worlds/marisel/map/camera/camera_background_follower.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"

using namespace Engine;

namespace WX {

void CameraBackgroundFollower::Describe(Type<CameraBackgroundFollower>& type) {
    type.Field("blockYPos", &CameraBackgroundFollower::blockYPos);
}
ENGINE_REGISTER(CameraBackgroundFollower);

// With blockYPos set, the object is put back at this height every frame, so it must stand at its
// final height when it wakes.
void CameraBackgroundFollower::Wake() { startingY = GetTransform().Position().y; }

void CameraBackgroundFollower::LateUpdate() {
    const auto camera = QY::Constants::Cam::Main();
    if (!camera) return;
    const Vec3 at = camera->GetTransform().Position();
    // The object's own z is kept, so its depth relative to other layers doesn't change.
    GetTransform().SetPosition({at.x, blockYPos ? startingY : at.y, GetTransform().Position().z});
}

void SetPositionSameAsPlayer::Describe(Type<SetPositionSameAsPlayer>&) {}
ENGINE_REGISTER(SetPositionSameAsPlayer);

// Copies z as well, unlike the backdrop. Without a player the object stays where it is.
void SetPositionSameAsPlayer::LateUpdate() {
    if (const auto player = Manager::PlayerControllerMarisel::Transform())
        GetTransform().SetPosition(player->Position());
}

}  // namespace WX
