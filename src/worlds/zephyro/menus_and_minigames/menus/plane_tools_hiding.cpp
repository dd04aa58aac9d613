/*
 * Fetches the player's kinematic tool and disables it on the spot; when there is none, nothing
 * happens.
 */
#include "worlds/zephyro/menus_and_minigames/menus/plane_tools_hiding.h"

#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

namespace ZEPHYRO {

void HidePlaneTools() {
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->Disable();
}

}  // namespace ZEPHYRO
