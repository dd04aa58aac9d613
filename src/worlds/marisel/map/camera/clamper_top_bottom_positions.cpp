/*
 * Registers the pair of lines with the engine and marks both as required, since a clamp needs a
 * lower and an upper end.
 */
#include "worlds/marisel/map/camera/clamper_top_bottom_positions.h"

using namespace Engine;

namespace WX {

void ClamperTopBottomPositions::Describe(Engine::Type<ClamperTopBottomPositions>& type) {
    type.Field("Type", &ClamperTopBottomPositions::Type);
    type.Field("topPos", &ClamperTopBottomPositions::topPos).Required();
    type.Field("bottomPos", &ClamperTopBottomPositions::bottomPos).Required();
}
ENGINE_REGISTER(ClamperTopBottomPositions);

}  // namespace WX
