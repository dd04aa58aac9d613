/*
 * Silences the motor once at the start, then deletes the plane's object or switches it off, as
 * destroy says.
 */
#include "worlds/zephyro/flight/player/desactivate_player_zephyro.h"

#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {

void DesactivatePlayerZephyro::Describe(Type<DesactivatePlayerZephyro>& type) {
    type.Field("destroy", &DesactivatePlayerZephyro::destroy);
}
ENGINE_REGISTER(DesactivatePlayerZephyro);

void DesactivatePlayerZephyro::Start() {
    // The sound is stopped first, while the movement part can still be reached through the player.
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->StopMotorSound();
    const auto player = PlayerControllerZephyro::SceneObject();
    if (!player) return;
    if (destroy) {
        Destroy(player);
    } else {
        player->SetActive(false);
    }
}

}  // namespace ZEPHYRO
