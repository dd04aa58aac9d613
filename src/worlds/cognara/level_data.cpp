/*
 * Registers the level asset's fields under the names by which its data is filled in.
 */
#include "worlds/cognara/level_data.h"

using namespace Engine;

namespace Cognara {

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("sceneName", &LevelData::sceneName);
    type.Field("levelName", &LevelData::levelName);
}
ENGINE_REGISTER(LevelData);

}  // namespace Cognara
