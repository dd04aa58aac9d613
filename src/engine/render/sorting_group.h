#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Sorts the renderers on and below its object as one thing, so that two characters never interleave. Sprite masks
/// inside a group reach only that group. Groups nest.
class SortingGroup : public Behaviour {
public:
    static void Describe(Type<SortingGroup>& type);

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
