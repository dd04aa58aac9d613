#pragma once

#include "worlds/simmerly/recipe_steps/simmerly_draggable_ingredient_to_add.h"

namespace SIMMERLY {

/// A pile of like pieces, handed out one at a time. To a step it is one draggable that completes once a piece.
class SimmerlyMultipleIngredientsToAddSelector : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyMultipleIngredientsToAddSelector>& type);

    void SetIsInteractable() override;
    void SetIsNotInteractable() override;
    void BlockOthersTouch();
    void SetupNextDraggableObject();
    bool HasPieceLeft() const { return currentDraggableIndex < int(draggableObjects.size()); }

    std::vector<Engine::Ref<SimmerlyDraggableIngredientToAdd>> draggableObjects;
    bool setParentOnPlacedDraggables = true;
    QY::Modular::TransformReference parentRef;

private:
    void Piece_OnDragBegin();
    void Piece_OnDragFailed();
    void Piece_OnAnimationComplete();
    Engine::Ref<SimmerlyDraggableIngredientToAdd> Current() const;

    int currentDraggableIndex = 0;
    int previousDraggableIndex = -1;
};

}  // namespace SIMMERLY
