/*
 * Takes the submarine from this trigger to the exit in two halves joined by tween callbacks.
 * OnTriggerEnter locks touch steering and shrinks the submarine to nothing while it spins towards
 * the centre; the end of the shrink calls TeleportPlayer, which moves it to the exit and, after a
 * wait, grows it back. The end of that growth gives the steering back. m_travelling is true for
 * the whole trip, and tells CancelTrip whether a scene unload has a trip to cut short.
 */
#include "worlds/marisel/map/endless/player_teleporter_marisel.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/player/player_triggerer_marisel.h"

using namespace Engine;

namespace WX {

using Manager::PlayerControllerMarisel;

void PlayerTeleporterMarisel::Describe(Type<PlayerTeleporterMarisel>& type) {
    type.Field("waitingTimeToReset", &PlayerTeleporterMarisel::waitingTimeToReset);
    type.Field("animationTime", &PlayerTeleporterMarisel::animationTime);
    type.Field("position", &PlayerTeleporterMarisel::position).Required();
    type.Field("sound", &PlayerTeleporterMarisel::sound);
}
ENGINE_REGISTER(PlayerTeleporterMarisel);

void PlayerTeleporterMarisel::Start() {
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &PlayerTeleporterMarisel::CancelTrip);
}

void PlayerTeleporterMarisel::OnDestroy() { QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this); }

void PlayerTeleporterMarisel::OnTriggerEnter(Collider& other) {
    QY::Trace("Debug", "collision");
    const auto triggerer = PlayerControllerMarisel::Triggerer();
    // The collider has to sit on the same object as the player's triggerer, and a trip under way
    // ignores further contacts.
    if (!triggerer || &other.Owner() != &triggerer->Owner() || m_travelling) return;
    QY::Trace("Debug", "teeeleporting!");
    const auto submarine = PlayerControllerMarisel::SceneObject();
    const auto movement = PlayerControllerMarisel::Movement();
    if (!submarine || !movement) return;
    m_travelling = true;
    movement->SetAllowTouchMovement(false);
    // A tap's destination would otherwise draw the hidden submarine back here from the exit.
    movement->ClearDestination();
    movement->ResetTouchPosition();
    if (!sound.empty()) QY::SoundManager::PlaySound(sound, false, true);
    // The move ends 0.05 s before the shrink (0.95 s against 1 s by default), so it has stopped
    // writing the position when TeleportPlayer sets the exit's.
    QY::Tween::Launch(
        Tweens::Move(submarine, GetTransform().Position(), animationTime - 0.05f).Easing(Ease::InOutSine));
    QY::Tween::Launch(Tweens::RotateBy(submarine, Vec3(0, 0, kSpinDegrees), animationTime).Easing(Ease::InOutSine));
    QY::Tween::Launch(Tweens::Scale(submarine, Vec3(0), animationTime).Easing(Ease::InOutSine),
                      {this, &PlayerTeleporterMarisel::TeleportPlayer});
}

void PlayerTeleporterMarisel::TeleportPlayer() {
    const auto submarine = PlayerControllerMarisel::SceneObject();
    const auto movement = PlayerControllerMarisel::Movement();
    if (!submarine || !movement) return;
    // The scale is zero at this moment, so the jump itself is not seen.
    submarine->GetTransform().SetPosition(position->Position());
    movement->ResetDeltaSpeed();
    // Turning 720 degrees back cancels the 720 of the way in, which leaves the rotation as it was
    // before the trip.
    QY::Tween::Launch(Tweens::RotateBy(submarine, Vec3(0, 0, -kSpinDegrees), kRegrowSeconds)
                          .Easing(Ease::InOutSine)
                          .Delay(waitingTimeToReset));
    // With the defaults, steering returns 1.5 + 1 = 2.5 seconds after the jump.
    QY::Tween::Launch(
        Tweens::Scale(submarine, Vec3(1), kRegrowSeconds).Easing(Ease::InOutSine).Delay(waitingTimeToReset),
        {this, [this] {
             m_travelling = false;
             if (const auto steering = PlayerControllerMarisel::Movement()) {
                 steering->SetAllowTouchMovement(true);
             }
         }});
}

void PlayerTeleporterMarisel::CancelTrip(const std::string&) {
    if (!m_travelling) return;
    m_travelling = false;
    const auto submarine = PlayerControllerMarisel::SceneObject();
    if (!submarine) return;
    // The tweens go first, or they would write over the scale and rotation set below.
    QY::Tween::CancelTweensInSceneObject(submarine);
    submarine->GetTransform().SetLocalScale(Vec3(1));
    submarine->GetTransform().SetRotation(Quat(1, 0, 0, 0));
}

}  // namespace WX
