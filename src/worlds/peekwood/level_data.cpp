/*
 * Registers two data assets with the engine: the ordered list of level scene names, and the single
 * scene name behind a map cell.
 */
#include "worlds/peekwood/level_data.h"

using namespace Engine;

namespace PEEKWOOD {

void LevelsOrderDataPKW::Describe(Type<LevelsOrderDataPKW>& type) {
    type.Field("levelsListOrder", &LevelsOrderDataPKW::levelsListOrder);
}
ENGINE_REGISTER(LevelsOrderDataPKW);

void CellLevelDataPKW::Describe(Type<CellLevelDataPKW>& type) {
    type.Field("sceneName", &CellLevelDataPKW::sceneName).Required();
}
ENGINE_REGISTER(CellLevelDataPKW);

}  // namespace PEEKWOOD
