#include "worlds/ambrel/constants.h"

#include "engine/physics/physics.h"

namespace VBAMBREL::Constants::Layers {

void SetCollisionMatrixFromConstants() {
    constexpr int kLayersWritten = 31;
    for (int layer = 0; layer < kLayersWritten; ++layer) {
        Engine::Physics::SetCollisionMask(layer, {static_cast<uint32_t>(LayerCollisionMasks[layer])});
    }
}

}  // namespace VBAMBREL::Constants::Layers
