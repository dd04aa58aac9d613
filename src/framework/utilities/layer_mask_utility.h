#pragma once

#include <span>

#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace QY::Functions::LayerMaskUtility {

/// One mask for each of the layers 0 to 30; the last layer keeps its own. Throws when there are too few.
void SetCollisionMatrixFromConstants(std::span<const Engine::LayerMask> layerCollisionMasks);
bool IsInLayerMask(const Engine::Node& object, Engine::LayerMask layerMask);
/// The value of `layer` is taken as a layer's number, not as a set of layers.
bool CompareIsInLayerMask(Engine::LayerMask layer, Engine::LayerMask layerMask);

}  // namespace QY::Functions::LayerMaskUtility
