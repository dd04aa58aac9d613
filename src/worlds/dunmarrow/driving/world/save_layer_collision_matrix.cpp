/*
 * Gives developers three switches on a component, which Update polls each frame. They print the
 * physics masks now in force, install this world's matrix, or let all layers meet.
 */
#include "worlds/dunmarrow/driving/world/save_layer_collision_matrix.h"

#include "app_shell/tools/developer_switch.h"
#include "engine/physics/physics.h"
#include "framework/utilities/layer_mask_utility.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace {

// Prints the bits as a signed number, so a layer that meets all reads -1. Under this world's
// matrix each value is negative, because each layer meets layer 31, the sign bit.
void LogMatrix() {
    for (int layer = 0; layer < Layers::kCount; ++layer)
        Log::Info("Layer {} mask = {}", Layers::NameOf(layer),
                  static_cast<int32_t>(Physics::CollisionMask(layer).bits));
}

}  // namespace

void SaveLayerCollisionMatrix::Describe(Type<SaveLayerCollisionMatrix>& type) {
    using Self = SaveLayerCollisionMatrix;
    DescribeSwitch<&Self::log>(type, "log");
    DescribeSwitch<&Self::assignCollisionMatrixFromConstants>(type, "assignCollisionMatrixFromConstants");
    DescribeSwitch<&Self::resetCollisionMatrix>(type, "resetCollisionMatrix");
}
ENGINE_REGISTER(SaveLayerCollisionMatrix);

void SaveLayerCollisionMatrix::Update() {
    // The order of the chain is the order of precedence: while log acts, the other two are not
    // looked at, and they stay on for a later frame.
    if (TakeSwitch(log)) {
        LogMatrix();
    } else if (TakeSwitch(assignCollisionMatrixFromConstants)) {
        DM::Constants::Layers::SetCollisionMatrixFromConstants();
    } else if (TakeSwitch(resetCollisionMatrix)) {
        QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(std::vector(Layers::kCount, LayerMask::All()));
    }
}
