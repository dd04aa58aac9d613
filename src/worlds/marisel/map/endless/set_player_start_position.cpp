/*
 * Puts the player at this object's position, at once if the player exists in Start, otherwise when
 * the controller's singleton event fires. Placing it also sets its scale, activates it and clears
 * its leftover movement, so that nothing from before pulls it away from the start. A routine then
 * has the backdrop rearrange its looping pieces again and again for about a second.
 */
#include "worlds/marisel/map/endless/set_player_start_position.h"

#include "framework/core/logger.h"
#include "worlds/marisel/map/endless/background_parallax.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerControllerMarisel;

constexpr float kRepositionPause = 0.1f;  // seconds
constexpr int kRepositionTimes = 10;

}  // namespace

void SetPlayerStartPosition::Describe(Type<SetPlayerStartPosition>& type) {
    type.Field("allowPlayerMovementOnStart", &SetPlayerStartPosition::allowPlayerMovementOnStart);
    type.Field("setHexleyStartScale", &SetPlayerStartPosition::setHexleyStartScale);
    type.Field("startScale", &SetPlayerStartPosition::startScale);
}
ENGINE_REGISTER(SetPlayerStartPosition);

void SetPlayerStartPosition::Start() {
    if (PlayerControllerMarisel::Transform()) return SetPlayerToStartPosition();
    // The player is not there yet, so the placing waits for the event; the flag tells OnDestroy
    // that the subscription is still pending.
    PlayerControllerMarisel::OnInitializedSingleton().Add(this, &SetPlayerStartPosition::SetPlayerToStartPosition);
    addedToAction = true;
}

void SetPlayerStartPosition::OnDestroy() {
    if (addedToAction) PlayerControllerMarisel::OnInitializedSingleton().Remove(this);
}

void SetPlayerStartPosition::SetPlayerToStartPosition() {
    addedToAction = false;
    const Vec3 start = GetTransform().Position();
    QY::Trace("Player", "Setting Player Position: {}, {}, {}", start.x, start.y, start.z);
    const auto player = PlayerControllerMarisel::Transform();
    if (!player) return;
    player->SetPosition(start);
    const auto controller = PlayerControllerMarisel::Instance();
    controller->GetTransform().SetLocalScale(setHexleyStartScale ? startScale : Vec3(1));
    controller->Owner().SetActive(true);
    if (const auto movement = PlayerControllerMarisel::Movement()) {
        movement->ResetRotation();
        movement->ResetTouchPosition();
        movement->ResetTargetSpeed();
        movement->SetAllowTouchMovement(allowPlayerMovementOnStart);
        QY::Trace("Player", "Reseting Movement. Movement Allowed: {}", allowPlayerMovementOnStart);
    }
    StartRoutine(RepositionLoopPieces());
}

// Calls the backdrop ten times, 0.1 s apart, from about 0.1 s to 1 s after the placing. The
// reference is tested before each call, because the backdrop may have gone during a wait.
Routine SetPlayerStartPosition::RepositionLoopPieces() {
    co_await Seconds(kRepositionPause);
    Ref<BackgroundParallax> parallax = FindComponent<BackgroundParallax>();
    for (int time = 0; time < kRepositionTimes && parallax; ++time) {
        parallax->RepositionLoopPieces();
        co_await Seconds(kRepositionPause);
    }
}

}  // namespace WX
