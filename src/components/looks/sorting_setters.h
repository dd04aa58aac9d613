#pragma once

#include "engine/physics/contacts.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layer_number.h"

/// Sorts its object's mesh or skeleton at start.
class SetLayerSortingOrder : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetLayerSortingOrder>& type);

    Engine::SortingLayer sortingLayer = Engine::SortingLayer::Default;
    int sortingOrder = 0;

private:
    void Start() override;
};

/// Sorts its object's trail, or else its line, when enabled.
class AssignSortingLayerToTrailOrLineRend : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignSortingLayerToTrailOrLineRend>& type);

    Engine::SortingLayer layerName = Engine::SortingLayer::Default;
    int sortOrder = 0;

private:
    void OnEnable() override;
};

/// Gives a new order to the sprites of one layer that enter its trigger: a thing that drops into a pot.
class ChangeSortingOrderOntriggerEnter : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<ChangeSortingOrderOntriggerEnter>& type);

    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::LayerNumber filteredLayer;
    int newSortingOrder = 0;
};
