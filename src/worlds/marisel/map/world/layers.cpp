/*
 * Decides which physics layers of the world collide, and translates sorting layers from
 * identifiers to values and from values to names. The collision table holds one word per layer,
 * indexed by layer number, and takes effect when SetCollisionMatrixFromConstants() hands it to the
 * framework.
 */
#include "worlds/marisel/map/world/layers.h"

#include "framework/utilities/layer_mask_utility.h"

namespace WX::Constants::Layers {
namespace {

const Engine::Layers::Names kNames{
    {player, "player"},
    {pasive_animation, "pasive_animation"},
    {active_animation, "active_animation"},
    {unselectable, "unselectable"},
    {active_animation_reset, "active_animation_reset"},
};

// Joins single-layer masks: Of({1, 5}) has bits 1 and 5 set, 2 + 32 = 34.
constexpr Engine::LayerMask Of(std::initializer_list<int> layers) {
    Engine::LayerMask mask;
    for (const int layer : layers) mask = mask | Engine::LayerMask::Of(layer);
    return mask;
}

/// Every layer meets every other but for these; each pair is told from both sides.
constexpr std::array<int32_t, Engine::Layers::kCount> BuildMasks() {
    // A change to a pair needs both rows: 9 lists 10, and 10 lists 9. The row for player leaves
    // out 1 and 5, so the submarine still meets the creature layers 9, 10 and 12.
    return QY::Functions::LayerMaskUtility::CollisionMatrix::AllMeet()
        .KeepApart(TransparentFX, Of({1, 2, 4, 5, 8, 9, 10, 12}))
        .KeepApart(Ignore_Raycast, Of({1}))
        .KeepApart(Water, Of({1}))
        .KeepApart(UI, Of({1, 8, 9, 10, 12}))
        .KeepApart(player, Of({1, 5}))
        .KeepApart(pasive_animation, Of({1, 5, 10, 12}))
        .KeepApart(active_animation, Of({1, 5, 9, 12}))
        .KeepApart(unselectable, Of({12}))
        .KeepApart(active_animation_reset, Of({1, 5, 9, 10, 11}))
        .Words();
}

// Both sorting layer lookups walk a table of these rows, so a new enum value needs a row as well,
// or it is treated as Default.
struct NamedLayer {
    SortingLayer layer;
    std::string_view name;
};

/// The sorting layers that the world names, with the engine's own for each.
constexpr NamedLayer kSortingLayers[] = {
    {SortingLayer::FarBackground, "FarBackground"},
    {SortingLayer::NearBackground, "NearBackground"},
    {SortingLayer::Default, "Default"},
    {SortingLayer::Hexley, "Hexley"},
    {SortingLayer::Foreground, "Foreground"},
    {SortingLayer::Effects, "Effects"},
};

}  // namespace

const std::array<int32_t, Engine::Layers::kCount> LayerCollisionMasks = BuildMasks();

void SetCollisionMatrixFromConstants() {
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(LayerCollisionMasks);
}

// Matching against the table instead of casting keeps an unlisted identifier, say 7, from becoming
// a value outside the enum.
SortingLayer GetSortingLayerFromID(uint32_t id) {
    for (const NamedLayer& named : kSortingLayers) {
        if (static_cast<uint32_t>(named.layer) == id) return named.layer;
    }
    return SortingLayer::Default;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view SortingLayerName(SortingLayer layer) {
    for (const NamedLayer& named : kSortingLayers) {
        if (named.layer == layer) return named.name;
    }
    return "Default";
}

}  // namespace WX::Constants::Layers
