/*
 * Holds two ways to make a map endless. TeleportPlayerAndCamera takes the player, camera, backdrop
 * and pooled objects as children and moves itself by the distance between the map's two end
 * points, so that they all jump together; its Update stays idle until the Initialize routine has
 * finished. MapLooper leaves the player alone and moves the map's pieces around it instead.
 */
#include "worlds/marisel/map/endless/teleport_player_and_camera.h"

#include "engine/pool/pools.h"
#include "framework/core/logger.h"
#include "worlds/marisel/map/camera/camera_map_marisel.h"
#include "worlds/marisel/map/endless/background_parallax.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX {

using Manager::CameraMapMarisel;
using Manager::PlayerControllerMarisel;

void TeleportPlayerAndCamera::Describe(Type<TeleportPlayerAndCamera>& type) {
    using Self = TeleportPlayerAndCamera;
    type.Field("teleportPosition", &Self::teleportPosition).Required();
    type.Field("startPointOfMap", &Self::startPointOfMap);
    type.Field("middlePointOfMap", &Self::middlePointOfMap);
    type.Field("endPointOfMap", &Self::endPointOfMap);
    type.Field("parallax", &Self::parallax);
}
ENGINE_REGISTER(TeleportPlayerAndCamera);

void TeleportPlayerAndCamera::Start() { StartRoutine(Initialize()); }

float TeleportPlayerAndCamera::CameraX() const {
    const auto camera = CameraMapMarisel::Instance();
    return camera ? camera->GetTransform().Position().x : 0;
}

Routine TeleportPlayerAndCamera::Initialize() {
    initialized = false;
    // Points assigned in the scene win; the tags only fill the ones left empty.
    if (!startPointOfMap) startPointOfMap = SceneObject::FindWithTag("StartMapPosition");
    if (!middlePointOfMap) middlePointOfMap = SceneObject::FindWithTag("MiddleMapPosition");
    if (!endPointOfMap) endPointOfMap = SceneObject::FindWithTag("EndMapPosition");
    if (!startPointOfMap || !middlePointOfMap || !endPointOfMap) {
        Log::Error("could not find start and end points for map teleportation");
        co_return;  // it stays idle rather than act on a missing point
    }
    GetTransform().SetPosition(endPointOfMap->GetTransform().Position());
    if (!parallax) parallax = GetComponentInChildren<BackgroundParallax>();
    // Checks once a frame for the player, up to 50000 frames, which is about 14 minutes at 60
    // frames a second.
    for (int frame = 0; frame < kFramesToWait && !PlayerControllerMarisel::Instance(); ++frame) co_await NextFrame{};
    if (!PlayerControllerMarisel::Instance()) {
        Log::Error("Could not initialize player!");
        co_return Destroy(&Owner());
    }
    SetPlayerAndCamAsChild(true);
    QY::Trace("Debug", "Camera Marisel Exists: {}", static_cast<bool>(CameraMapMarisel::Instance()));
    QY::Trace("Debug", "Teleport Position Exists: {}", static_cast<bool>(teleportPosition));
    QY::Trace("Debug", "Parented Container Exists: {}", static_cast<bool>(Pools::Container()));
    // The half flag is still false here, so the stored one becomes true. A camera in the first
    // half therefore makes the first Update release the children and park this object at the start
    // point.
    lastPlayerIsInSecondHalfOfMap = !playerIsInSecondHalfOfMap;
    isInEndOfMap = teleportPosition && CameraX() > teleportPosition->Position().x;
    HoldPooledObjects(true);
    initialized = true;
    QY::Trace("Debug", "Teleporter properly init without errors!");
}

void TeleportPlayerAndCamera::HoldPooledObjects(bool hold) {
    // The container keeps its place in the world, so that a carry moves its objects by the jump and no more.
    if (const auto container = Pools::Container())
        container->SetParent(hold ? Ref<Transform>(&GetTransform()) : nullptr);
}

// The player is required, while the camera and the backdrop are moved only if they exist. A null
// parent releases them.
void TeleportPlayerAndCamera::SetPlayerAndCamAsChild(bool child) {
    const auto player = PlayerControllerMarisel::Transform();
    if (!player) return Log::Error("No player controller found on scene!");
    const Ref<Transform> to = child ? Ref<Transform>(&GetTransform()) : nullptr;
    player->SetParent(to);
    if (const auto camera = CameraMapMarisel::Instance()) camera->GetTransform().SetParent(to);
    if (parallax) parallax->GetTransform().SetParent(to);
}

void TeleportPlayerAndCamera::Update() {
    if (!initialized || !teleportPosition) return;
    const float x = CameraX();
    playerIsInSecondHalfOfMap = x > middlePointOfMap->GetTransform().Position().x;
    if (playerIsInSecondHalfOfMap != lastPlayerIsInSecondHalfOfMap) {
        // Crossing the middle only parks this object at the nearer end. The children are released
        // before it moves, or they would be dragged along.
        HoldPooledObjects(false);
        SetPlayerAndCamAsChild(false);
        const auto& point = playerIsInSecondHalfOfMap ? endPointOfMap : startPointOfMap;
        GetTransform().SetPosition(point->GetTransform().Position());
        isInEndOfMap = playerIsInSecondHalfOfMap;
        lastPlayerIsInSecondHalfOfMap = playerIsInSecondHalfOfMap;
        return;
    }
    const float line = teleportPosition->Position().x;
    // Say the start is at 0, the middle at 100, the end at 200, and teleportPosition is a child 5
    // units to the right. At the end the line is at 205, so a camera at 206 is carried by -200 to
    // 6, and the line comes to 5. The next Update sees the first half and parks this object at 0,
    // and as 6 is not below 5 nothing is carried back.
    if (playerIsInSecondHalfOfMap && isInEndOfMap && x > line) {
        Carry(*startPointOfMap);
        isInEndOfMap = false;
    } else if (!playerIsInSecondHalfOfMap && !isInEndOfMap && x < line) {
        Carry(*endPointOfMap);
        isInEndOfMap = true;
    }
}

// Everything has to be attached before this object moves, since the one SetPosition is what
// carries it all. The backdrop rides along too, so its own sliding is paused over the camera's
// leap.
void TeleportPlayerAndCamera::Carry(SceneObject& to) {
    HoldPooledObjects(true);
    SetPlayerAndCamAsChild(true);
    if (parallax) parallax->PauseParallaxXTime(kParallaxPause);
    // Measured before the move; afterwards the difference would be zero.
    const Vec3 jump = to.GetTransform().Position() - GetTransform().Position();
    GetTransform().SetPosition(to.GetTransform().Position());
    if (const auto movement = PlayerControllerMarisel::Movement()) movement->ShiftTargets(jump);
}

void MapLooper::Describe(Type<MapLooper>& type) {
    type.Field("mapPieces", &MapLooper::mapPieces);
    type.Field("playerMargins", &MapLooper::playerMargins);
}
ENGINE_REGISTER(MapLooper);

void MapLooper::Start() {
    if (mapPieces.empty() || !mapPieces.front() || !mapPieces.back()) return;
    // The sum gives the loop's length when the row's left edge is at x = 0: pieces 20 wide centred
    // at 10, 30 and 50 give 50 + 10 = 60.
    xMargin = mapPieces.back()->Position().x + mapPieces.front()->Position().x;
}

void MapLooper::Update() {
    const auto player = PlayerControllerMarisel::Transform();
    if (!player) return;
    const float x = player->Position().x;
    for (const Ref<Transform>& piece : mapPieces) {
        if (!piece) continue;
        Vec3 at = piece->Position();
        float shift = 0;
        // With a loop of 60, a margin of 30 and the player at 50, a piece at 10 is below 20 and
        // goes to 70, which is within 80 and stays. With a margin of 20, a piece at 25 would go to
        // 85, beyond 70, and come back on the next frame.
        if (at.x > x + playerMargins) {
            shift = -xMargin;
        } else if (at.x < x - playerMargins) {
            shift = xMargin;
        } else {
            continue;
        }
        at.x += shift;
        piece->SetPosition(at);
        onPieceCarried.Invoke(piece, shift);
    }
}

}  // namespace WX
