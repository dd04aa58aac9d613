/*
 * Hands the current plane's wash vehicle to the car wash controller while the scene wakes. Wake
 * looks for the controller, then for the address in the world's state, and stops quietly at the
 * first thing missing.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/assign_lavomatic_player_to_clean_zephyro.h"

#include "worlds/zephyro/flight/world/game_manager_zephyro.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_minigame_controller_v2.h"

using namespace Engine;

namespace ZEPHYRO {

void AssignLavomaticPlayerToCleanZephyro::Describe(Type<AssignLavomaticPlayerToCleanZephyro>& type) {
    type.Field("minigameController", &AssignLavomaticPlayerToCleanZephyro::minigameController);
}
ENGINE_REGISTER(AssignLavomaticPlayerToCleanZephyro);

void AssignLavomaticPlayerToCleanZephyro::Wake() {
    // A controller set in the scene wins, then one on this object, then one on a parent.
    if (!minigameController) minigameController = GetComponent<ZevivoduvMinigameControllerV2>();
    if (!minigameController) minigameController = GetComponentInParent<ZevivoduvMinigameControllerV2>();
    if (!minigameController) return;
    const auto manager = GameManagerZephyro::Instance();
    if (!manager || !manager->State || !manager->State->CurrentPlane) return;
    const auto& address = manager->State->CurrentPlane->LavomaticAddress;
    if (!address) return;
    // The address and the flag are set together; without an address the controller keeps the
    // values it had.
    minigameController->currentPlayerObjectToClean = address;
    minigameController->useCurrentPlayerObjectToClean = true;
}

}  // namespace ZEPHYRO
