#pragma once

#include <string>

#include "engine/scene/layers.h"

namespace Engine {

/// One layer as a field, which data may give by name or by number.
struct LayerNumber {
    operator int() const { return number; }

    int number = Layers::kDefault;
};

template <>
struct Codec<LayerNumber> {
    static std::string Name() { return "layer"; }
    static void Read(const Value& from, LayerNumber& to, ReadContext& context) {
        to.number = Layers::Read(from, context);
    }
};

}  // namespace Engine
