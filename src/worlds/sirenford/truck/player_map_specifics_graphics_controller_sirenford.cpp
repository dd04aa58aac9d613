/*
 * Fits a truck's art to the chosen map once, at the start, by going through pairs of map id and
 * scene object. Objects of the chosen map are activated, and the rest are destroyed or deactivated
 * as deleteIfNoMatch says. The behaviour then destroys itself.
 */
#include "worlds/sirenford/truck/player_map_specifics_graphics_controller_sirenford.h"

#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

using namespace Engine;

namespace Sirenford {

void MapAndSceneObject::Describe(Type<MapAndSceneObject>& type) {
    type.Field("mapId", &MapAndSceneObject::mapId);
    type.Field("sceneObject", &MapAndSceneObject::sceneObject);
}

void PlayerMapSpecificsGraphicsControllerSirenford::Describe(
    Type<PlayerMapSpecificsGraphicsControllerSirenford>& type) {
    type.Field("deleteIfNoMatch", &PlayerMapSpecificsGraphicsControllerSirenford::deleteIfNoMatch);
    type.Field("pairs", &PlayerMapSpecificsGraphicsControllerSirenford::pairs);
}
ENGINE_REGISTER(PlayerMapSpecificsGraphicsControllerSirenford);

Routine PlayerMapSpecificsGraphicsControllerSirenford::Apply() {
    // The selection is read from the game manager, which may not exist yet when Start runs, so the
    // routine waits for it.
    co_await Until([] { return static_cast<bool>(GameManagerSirenford::Instance()); });
    const auto& selection = GameManagerSirenford::Instance()->SelectionData;
    const std::string map = selection ? selection->MapName() : std::string();
    for (const MapAndSceneObject& pair : pairs) {
        if (!pair.sceneObject) continue;
        if (pair.mapId == map) {
            pair.sceneObject->SetActive(true);
        } else if (deleteIfNoMatch) {
            Destroy(pair.sceneObject);
        } else {
            // A hidden object stays in the scene and can be activated again later, unlike a
            // destroyed one.
            pair.sceneObject->SetActive(false);
        }
    }
    // Must stay last, since the routine runs on this very object.
    Destroy(Ref<Node>(this));
}

void PlayerMapEventResponseSirenford::Describe(Type<PlayerMapEventResponseSirenford>& type) {
    // Registered although it does nothing, so that event data naming it still finds an operation.
    type.Operation("AllowDrag", &PlayerMapEventResponseSirenford::AllowDrag);
}
ENGINE_REGISTER(PlayerMapEventResponseSirenford);

}  // namespace Sirenford
