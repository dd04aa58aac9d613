#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/codec.h"

namespace Engine {

/// The 32 layers by which cameras, physics and queries tell scene objects apart.
namespace Layers {

constexpr int kCount = 32;
constexpr int kDefault = 0;
constexpr int kTransparentFX = 1;
constexpr int kIgnoreRaycast = 2;
constexpr int kWater = 4;
constexpr int kUI = 5;

/// -1 for an unknown name.
int FromName(std::string_view name);
std::string NameOf(int layer);
/// A layer's name or number in data; reported, and the default layer, when it is neither.
int Read(const Value& from, ReadContext& context);

/// As a constant at namespace scope, names layers for the whole app. A layer may have several names.
struct Names {
    Names(std::initializer_list<std::pair<int, std::string_view>> names);
};

}  // namespace Layers

/// A set of layers. In data: `all`, `none`, a layer, a list of layers, or `{except: [...]}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

ENGINE_DECLARE_CODEC(LayerMask);

}  // namespace Engine
