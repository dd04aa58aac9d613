/*
 * Builds the table of which physics layers meet while statics are initialized, by letting all
 * layers meet and then taking out the listed pairs. SetCollisionMatrixFromConstants later hands
 * the finished table to the physics.
 */
#include "worlds/sirenford/world_manager/constants.h"

#include "framework/utilities/layer_mask_utility.h"

namespace Sirenford::Constants::Layers {
namespace {

using Engine::LayerMask;

const Engine::Layers::Names kNames{
    {kTruck, "SirenfordTruck"}, {kGround, "SirenfordGround"}, {kEventObjects, "SirenfordEventObjects"},
    {kZones, "SirenfordZones"}, {kWater, "SirenfordWater"},   {kNPC, "SirenfordNPC"},
};

/// Every layer meets every other, except these pairs.
struct Apart {
    int layer;
    std::initializer_list<int> others;
};

// Each pair stands once, under either of its layers. A layer in its own row, as 16 is, does not
// meet its own kind. Row 8 omits 10, so truck and ground still meet.
const Apart kApart[] = {
    {1, {0, 2, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {8, {9, 15, 16, 17}},
    {9, {15, 16, 17}},
    {16, {16, 17}},
    {17, {17}},
};

std::array<LayerMask, Engine::Layers::kCount> BuildMatrix() {
    auto matrix = QY::Functions::LayerMaskUtility::CollisionMatrix::AllMeet();
    for (const Apart& apart : kApart) {
        for (const int other : apart.others) matrix.KeepApart(apart.layer, LayerMask::Of(other));
    }
    return matrix.Masks();
}

}  // namespace

// Stays below kApart, which BuildMatrix reads.
const std::array<LayerMask, Engine::Layers::kCount> LayersCollisionMask = BuildMatrix();

void SetCollisionMatrixFromConstants() {
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(LayersCollisionMask);
}

}  // namespace Sirenford::Constants::Layers
