/*
 * Loads layer collision masks into the physics engine and tests layers against a mask.
 */
#include "framework/utilities/layer_mask_utility.h"

#include <vector>

#include "engine/physics/physics.h"

using namespace Engine;

namespace QY::Functions::LayerMaskUtility {

void SetCollisionMatrixFromConstants(std::span<const LayerMask> layerCollisionMasks) {
    constexpr int kLayersSet = Layers::kCount - 1;
    // Checked before the loop, so a short table changes no layer at all. Masks beyond the 31st are
    // ignored.
    if (layerCollisionMasks.size() < kLayersSet) throw std::out_of_range("a collision matrix needs 31 masks");
    for (int layer = 0; layer < kLayersSet; ++layer) Physics::SetCollisionMask(layer, layerCollisionMasks[layer]);
}

void SetCollisionMatrixFromConstants(std::span<const int32_t> layerCollisionMasks) {
    std::vector<LayerMask> masks;
    // The cast keeps the bit pattern, so -1 becomes a mask with every bit set.
    for (const int32_t mask : layerCollisionMasks) masks.push_back({static_cast<uint32_t>(mask)});
    SetCollisionMatrixFromConstants(masks);
}

bool IsInLayerMask(const Node& object, LayerMask layerMask) { return layerMask.Contains(object.Layer()); }

bool CompareIsInLayerMask(LayerMask layer, LayerMask layerMask) {
    // The remainder keeps the number within the existing layers: with 32 of them, 35 is tested as
    // layer 3.
    return layerMask.Contains(static_cast<int>(layer.bits % Layers::kCount));
}

}  // namespace QY::Functions::LayerMaskUtility
