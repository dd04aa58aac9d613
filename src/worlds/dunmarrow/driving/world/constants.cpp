/*
 * Maps a scene enumerator to its scene name through a table whose order must match the enum's.
 */
#include "worlds/dunmarrow/driving/world/constants.h"

namespace DM::Constants::Scenes {

std::string GetSceneString(ScenesNames name) {
    static constexpr std::array kNames = {ScenesManager, TitleScreen, Garage, Road,
                                          Fireworks,     Carwash,     Pizza,  Paintshop};
    // A negative value wraps to a huge index and so takes the fallback as well.
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : ScenesManager;
}

}  // namespace DM::Constants::Scenes
