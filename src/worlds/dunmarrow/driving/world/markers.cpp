/*
 * Registers the marker components, so that scenes can hold them, and binds the fields of
 * EditorLevelInitializer, the only one of them here with data to describe.
 */
#include "worlds/dunmarrow/driving/world/markers.h"

namespace DM {

void EditorLevelInitializer::Describe(Engine::Type<EditorLevelInitializer>& type) {
    type.Field("car", &EditorLevelInitializer::car);
    type.Field("map", &EditorLevelInitializer::map);
    type.Field("disguiseID", &EditorLevelInitializer::disguiseID);
    type.Field("disguiseIDtmp", &EditorLevelInitializer::disguiseIDtmp);
}

ENGINE_REGISTER(TerrainPlatCurveless);
ENGINE_REGISTER(FeaturedAppCircle);
ENGINE_REGISTER(DeleteSaveParams);
ENGINE_REGISTER(EditorLevelInitializer);

}  // namespace DM
