/*
 * Hands out a pile's pieces one by one and passes their drag events on as the pile's own.
 * SetupNextDraggableObject readies the piece at currentDraggableIndex and listens to it; when that
 * piece's completion animation ends, Piece_OnAnimationComplete moves the index on and sets up the
 * next. The touch methods here always switch the pile's own touch off, so that touches go to the
 * pieces.
 */
#include "worlds/simmerly/recipe_steps/simmerly_multiple_ingredients_to_add_selector.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyMultipleIngredientsToAddSelector::Describe(Type<SimmerlyMultipleIngredientsToAddSelector>& type) {
    using Self = SimmerlyMultipleIngredientsToAddSelector;
    type.Base<SimmerlyDraggableObject>();
    type.Field("draggableObjects", &Self::draggableObjects).Required();
    type.Field("setParentOnPlacedDraggables", &Self::setParentOnPlacedDraggables);
    type.Field("parentRef", &Self::parentRef);
    type.Field("currentDraggableIndex", &Self::currentDraggableIndex);
}
ENGINE_REGISTER(SimmerlyMultipleIngredientsToAddSelector);

Ref<SimmerlyDraggableIngredientToAdd> SimmerlyMultipleIngredientsToAddSelector::Current() const {
    return HasPieceLeft() ? draggableObjects[currentDraggableIndex] : Ref<SimmerlyDraggableIngredientToAdd>();
}

void SimmerlyMultipleIngredientsToAddSelector::SetIsInteractable() {
    SetAllowTouch(false);
    const auto current = Current();
    for (const auto& piece : draggableObjects) {
        // The current piece is skipped, so it isn't switched off only to be switched on again
        // below.
        if (piece && piece != current) piece->SetAllowTouch(false);
    }
    // A pile with nothing left has nothing to offer.
    if (current) current->SetAllowTouch(true);
}

void SimmerlyMultipleIngredientsToAddSelector::SetIsNotInteractable() {
    SetAllowTouch(false);
    for (const auto& piece : draggableObjects) {
        if (piece) piece->SetAllowTouch(false);
    }
}

void SimmerlyMultipleIngredientsToAddSelector::BlockOthersTouch() {
    SetAllowTouch(false);
    for (const auto& piece : draggableObjects) {
        // A piece in the child's hand keeps its touch, so that its drag can go on.
        if (piece && !piece->IsDragging()) piece->SetAllowTouch(false);
    }
}

void SimmerlyMultipleIngredientsToAddSelector::SetupNextDraggableObject() {
    SetIsNotInteractable();
    // A child tapping again after the last piece went: nothing is wrong, so this is only a trace.
    if (!HasPieceLeft()) return Log::Info("IS IT FINISHED!? ({})", Path());
    // A piece is set up once only, or its handlers would be added again and its drags reported
    // twice. The starting value of -1 lets index 0 through.
    if (currentDraggableIndex == previousDraggableIndex) return;
    previousDraggableIndex = currentDraggableIndex;
    const auto piece = Current();
    if (!piece) return;
    Log::Info("Setting Draggable Interactable: {}", piece->Name());
    piece->SetActive(true);
    piece->SetBoundsArea(boundsArea);
    piece->SetTargetDragArea(dragTargetArea);
    piece->SetIsInteractable();
    if (setParentOnPlacedDraggables) piece->SetParentOnPlaced(parentRef.Transform());
    piece->SetupParticles(sfxOnDragStartedParticles, sfxOnDragCompletedParticles,
                          sfxOnDragCompletedParticlesPositioner);
    piece->SetupSound(sfxOnDragStartedSound, sfxOnDragCompletedSound, sfxOnDragFailedSound);

    piece->onDragBegin.Add(this, &SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragBegin);
    piece->onDragFailed.Add(this, &SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragFailed);
    piece->onDragCompletedEvent.Add(this, [this] { onDragCompletedEvent.Invoke(Self()); });
    piece->onDragCompletedAnimationComplete.Add(this,
                                                &SimmerlyMultipleIngredientsToAddSelector::Piece_OnAnimationComplete);
}

void SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragBegin() {
    // Taken off at the first report, so a drag is announced as begun once, until a failure puts
    // the handler back.
    if (const auto piece = Current())
        piece->onDragBegin.Remove(this, &SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragBegin);
    CallOnDragBegin();
}

void SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragFailed() {
    if (const auto piece = Current()) {
        // Removing before adding keeps this to one handler, even if the failed drag never reported
        // its beginning.
        piece->onDragBegin.Remove(this, &SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragBegin);
        piece->onDragBegin.Add(this, &SimmerlyMultipleIngredientsToAddSelector::Piece_OnDragBegin);
    }
    CallOnDragFailed();
}

void SimmerlyMultipleIngredientsToAddSelector::Piece_OnAnimationComplete() {
    // Has to come before the index moves, since Current() would then give the next piece.
    if (const auto piece = Current()) piece->onDragCompletedAnimationComplete.Remove(this);
    ++currentDraggableIndex;
    // The next piece is set up before listeners hear about this one, so HasPieceLeft() already
    // answers for what remains: after the third of 3 pieces the index is 3 and it returns false.
    SetupNextDraggableObject();
    CallOnDragCompletedAnimCompleted();
}

}  // namespace SIMMERLY
