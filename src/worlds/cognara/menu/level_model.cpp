/*
 * Gives a selection button its own copy of its material at Wake, and hands that copy to the
 * renderer again in each LateUpdate.
 */
#include "worlds/cognara/menu/level_model.h"

using namespace Engine;

namespace Cognara {

void LevelModel::Describe(Type<LevelModel>& type) {
    type.Field("levelData", &LevelModel::levelData).Required();
    type.Field("material", &LevelModel::material).Required();
    type.Field("skeletonAnimation", &LevelModel::skeletonAnimation);
}
ENGINE_REGISTER(LevelModel);

void LevelModel::Wake() {
    m_renderer = GetComponent<Renderer>();
    // Without the copy, a colour set for one button would show on others that use the same asset.
    if (material) material = material->Copy();
}

void LevelModel::LateUpdate() {
    if (m_renderer && material) m_renderer->material = material;
}

}  // namespace Cognara
