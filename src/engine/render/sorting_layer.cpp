/*
 * Turns a name into a sorting layer by an exact, case-sensitive search through the enumerators.
 */
#include "engine/render/sorting_layer.h"

#include "engine/core/enum_names.h"

namespace Engine {

SortingLayer SortingLayerNamed(std::string_view name) {
    for (const Enumerator& layer : EnumeratorsOf<SortingLayer>()) {
        if (layer.name == name) return SortingLayer(layer.value);
    }
    return SortingLayer::Default;
}

}  // namespace Engine
