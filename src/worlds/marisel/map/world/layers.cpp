#include "worlds/marisel/map/world/layers.h"

#include <vector>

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

constexpr int32_t Except(std::initializer_list<int> layers) {
    uint32_t bits = ~0u;
    for (const int layer : layers) bits &= ~(1u << layer);
    return static_cast<int32_t>(bits);
}

constexpr std::array<int32_t, Engine::Layers::kCount> BuildMasks() {
    std::array<int32_t, Engine::Layers::kCount> masks{};
    for (int32_t& mask : masks) mask = -1;
    masks[TransparentFX] = Except({1, 2, 4, 5, 8, 9, 10, 12});
    masks[Ignore_Raycast] = Except({1});
    masks[Water] = Except({1});
    masks[UI] = Except({1, 8, 9, 10, 12});
    masks[player] = Except({1, 5});
    masks[pasive_animation] = Except({1, 5, 10, 12});
    masks[active_animation] = Except({1, 5, 9, 12});
    masks[unselectable] = Except({12});
    masks[active_animation_reset] = Except({1, 5, 9, 10, 11});
    return masks;
}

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
    std::vector<Engine::LayerMask> masks;
    for (const int32_t mask : LayerCollisionMasks) masks.push_back({static_cast<uint32_t>(mask)});
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(masks);
}

SortingLayer GetSortingLayerFromID(uint32_t id) {
    for (const NamedLayer& named : kSortingLayers) {
        if (static_cast<uint32_t>(named.layer) == id) return named.layer;
    }
    return SortingLayer::Default;
}

std::string_view SortingLayerName(SortingLayer layer) {
    for (const NamedLayer& named : kSortingLayers) {
        if (named.layer == layer) return named.name;
    }
    return "Default";
}

}  // namespace WX::Constants::Layers
