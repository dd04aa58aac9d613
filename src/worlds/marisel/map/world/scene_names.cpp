/*
 * Turns a scene's enum value into its content name, using the value as an index.
 */
#include "worlds/marisel/map/world/scene_names.h"

#include <array>

namespace WX::Constants::SceneNames {

std::string GetSceneFromEnum(SceneName sceneName) {
    // The order must follow SceneName, from ManagerScene at 0 to Paintshop at 10.
    static constexpr std::array<const char*, 11> kNames = {
        ScenesManager,    MainMenu,        SummerMap,           WinterMap,           NightMap,  AlienMap,
        MinigameSimmerly, MinigameBubbles, MinigameConnections, MinigameSandCastles, Paintshop,
    };
    // A negative value becomes a huge index here, so the one comparison below catches both ends.
    const auto index = static_cast<size_t>(sceneName);
    return index < kNames.size() ? kNames[index] : MainMenu;
}

}  // namespace WX::Constants::SceneNames
