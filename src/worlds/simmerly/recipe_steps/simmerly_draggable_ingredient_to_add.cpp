/*
 * Handles an ingredient from being picked up to lying in the dish. A touch swaps in the drag
 * picture and may tilt the piece; the release compares the piece's position with the target area
 * and starts either the way back or the hop into place. Pieces share one depth value, lowered with
 * every placing, so later ones lie in front of earlier ones. Order and layer changes go to both
 * pictures, so that swapping them does not change what covers what.
 */
#include "worlds/simmerly/recipe_steps/simmerly_draggable_ingredient_to_add.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kPlaceSeconds = 1.2f;
constexpr float kSpinSeconds = 0.7f;
constexpr float kTurnBackSeconds = 0.5f;
constexpr float kStackStep = 0.1f;  ///< world units nearer the viewer for each placing

/// Shared by every ingredient to add: how near the viewer the last one placed sits.
struct StackDepth {
    float zPosAfterPlacedStatic = 0;
};

}  // namespace

void SimmerlyDraggableIngredientToAdd::Describe(Type<SimmerlyDraggableIngredientToAdd>& type) {
    using Self = SimmerlyDraggableIngredientToAdd;
    type.Base<SimmerlyDraggableObject>();
    type.Field("parentOnPlaced", &Self::parentOnPlaced);
    type.Field("dragRotation", &Self::dragRotation);
    type.Field("jumpForce", &Self::jumpForce);
    type.Field("placeToDefinedPosition", &Self::placeToDefinedPosition);
    type.Field("targetDefinedPosition", &Self::targetDefinedPosition);
    type.Field("hasDragSprite", &Self::hasDragSprite);
    type.Field("dragRenderer", &Self::dragRenderer);
    type.Field("hasRandomRotation", &Self::hasRandomRotation);
    type.Field("rotationClamp", &Self::rotationClamp);
    type.Field("useCustomOrderAfterPlaced", &Self::useCustomOrderAfterPlaced);
    type.Field("orderAfterPlaced", &Self::orderAfterPlaced);
}
ENGINE_REGISTER(SimmerlyDraggableIngredientToAdd);

void SimmerlyDraggableIngredientToAdd::OnStart() {
    // Any ingredient that starts puts the shared depth back to 0, so stacking counts from the
    // latest start.
    State<StackDepth>().zPosAfterPlacedStatic = 0;
    // Taken before any drag can tilt the piece; ResetRotation turns back to it.
    initialRotation = GetTransform().Rotation();
    if (hasDragSprite && dragRenderer) dragRenderer->SetActive(false);
}

void SimmerlyDraggableIngredientToAdd::OnTouchBegan(Vec3 worldPos) {
    SimmerlyDraggableObject::OnTouchBegan(worldPos);
    // The base class decides whether the touch starts a drag. If it does not, picture and rotation
    // stay as they are.
    if (!isDragging) return;
    SetRendererDrag();
    SetRotationDrag();
}

void SimmerlyDraggableIngredientToAdd::OnTouchUpdated(Vec3 worldPos) {
    if (!isDragging) return;
    if (isOnTarget) return Log::Error("IS ON TARGET! ({})", Path());
    FollowFinger(worldPos);
}

void SimmerlyDraggableIngredientToAdd::OnTouchEnded(Vec3, float, float) {
    if (!isDragging) return;
    // The piece's own position counts here; the release position passed in is ignored.
    if (dragTargetArea.IsInsideArea(GetTransform().Position())) {
        PlayDragCompletedParticles();
        DoOnDragCompletedAnimation();
        isDragging = false;
        isOnTarget = true;
    } else {
        DoOnDragFailed();
        isDragging = false;
        isOnTarget = false;
    }
}

void SimmerlyDraggableIngredientToAdd::SetRotationDrag() {
    if (!hasRandomRotation) return;
    // A new angle for every pick-up, in degrees between the two ends of `rotationClamp`. With
    // `hasRandomRotation` off the piece keeps its present turn.
    dragRotation = Random::Range(rotationClamp.x, rotationClamp.y);
    GetTransform().SetEulerAngles({0, 0, dragRotation});
}

void SimmerlyDraggableIngredientToAdd::SetRendererDrag() {
    if (!hasDragSprite || !dragRenderer) return;
    // The plain picture has only its renderer disabled, while the drag picture is switched on and
    // off as an object.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    dragRenderer->SetActive(true);
}

void SimmerlyDraggableIngredientToAdd::ResetRendererDrag() {
    if (!hasDragSprite || !dragRenderer) return;
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    dragRenderer->SetActive(false);
}

void SimmerlyDraggableIngredientToAdd::ResetRotation() {
    Tweens::Rotate(this, ToEuler(initialRotation), kTurnBackSeconds);
}

Sequence SimmerlyDraggableIngredientToAdd::DoOnDragFailed() {
    ResetRotation();
    sfxOnDragFailedSound.Play();
    SetAllowTouch(false);
    const Sequence back = SimmerlyDraggableObject::DoOnDragFailed();
    // Done at once and not when the sequence ends, so it is the plain picture that is seen going
    // back.
    ResetRendererDrag();
    return back;
}

Sequence SimmerlyDraggableIngredientToAdd::DoOnDragCompletedAnimation() {
    // No new drag may begin while the piece is hopping into place.
    SetAllowTouch(false);
    PlayDragCompletedParticles();
    sfxOnDragCompletedSound.Play();
    OnDragCompleted(true);
    // Comes before the goal is read: a piece that hops on the spot takes its current position as
    // the goal, and that must already hold the new depth.
    SetPlaceLayerOrder();
    const Vec3 goal =
        placeToDefinedPosition && targetDefinedPosition ? targetDefinedPosition->Position() : GetTransform().Position();
    return Tweens::NewSequence(this)
        .Append(Tweens::Jump(this, goal, jumpForce, 1, kPlaceSeconds))
        .Insert(0, Tweens::RotateByWorld(this, Vec3(0, 0, 360), kSpinSeconds).Easing(Ease::InSine))
        .Call(this, [this] {
            // Picture, parent and depth are settled before completion is announced, so listeners
            // find the piece in its final state.
            ResetRendererDrag();
            OnDragCompletedAnimation();
            CallOnDragCompletedAnimCompleted();
        });
}

void SimmerlyDraggableIngredientToAdd::OnDragCompletedAnimation() {
    if (const auto parent = parentOnPlaced.Transform()) GetTransform().SetParent(parent);
    // Repeated because the depth is a local z, and a change of parent can change what that means.
    SetPlaceLayerOrder();
}

void SimmerlyDraggableIngredientToAdd::SetPlaceLayerOrder() {
    if (useCustomOrderAfterPlaced) SetSortingOrder(orderAfterPlaced);
    float& z = State<StackDepth>().zPosAfterPlacedStatic;
    // Lower z is nearer the viewer. A placing calls this twice, before the hop and after the
    // change of parent: from 0, the first piece gets -0.1 and then -0.2, and a second piece placed
    // after it gets -0.3 and then -0.4.
    z -= kStackStep;
    const Vec3 at = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x, at.y, z});
}

void SimmerlyDraggableIngredientToAdd::SetParentOnPlaced(Ref<Transform> transform) {
    parentOnPlaced = QY::Modular::TransformReference(transform);
}

void SimmerlyDraggableIngredientToAdd::SetupParticles(Ref<ParticleSystem> started, Ref<ParticleSystem> completed,
                                                      Ref<Transform> positioner) {
    if (started) sfxOnDragStartedParticles = started;
    if (completed) sfxOnDragCompletedParticles = completed;
    if (positioner) sfxOnDragCompletedParticlesPositioner = positioner;
}

void SimmerlyDraggableIngredientToAdd::SetupSound(const SoundString& started, const SoundString& completed,
                                                  const SoundString& failed) {
    // A sound that is not valid leaves the present one in place, so callers can replace just some
    // of the three.
    if (started.IsValid()) sfxOnDragStartedSound = started;
    if (completed.IsValid()) sfxOnDragCompletedSound = completed;
    if (failed.IsValid()) sfxOnDragFailedSound = failed;
}

void SimmerlyDraggableIngredientToAdd::SetSortingOrder(int order) {
    SimmerlyDraggableObject::SetSortingOrder(order);
    SimmerlyDraggableObject::SetSortingOrder(dragRenderer, order);
}

void SimmerlyDraggableIngredientToAdd::SetSortingLayer(SortingLayer layer) {
    SimmerlyDraggableObject::SetSortingLayer(layer);
    // Copies the layer the plain picture has after the base call, so the two match even if that
    // differs from the one asked for.
    if (spriteRenderer) SimmerlyDraggableObject::SetSortingLayer(dragRenderer, spriteRenderer->sortingLayer);
}

void SimmerlyDraggableIngredientToAdd::ResetSortingLayer() {
    // These calls reach the overrides above. The copy that follows then makes the drag picture
    // equal to the plain one in both layer and order.
    SetSortingOrder(initialSortingOrder);
    SetSortingLayer(initialSortingLayer);
    if (spriteRenderer && dragRenderer) {
        dragRenderer->sortingLayer = spriteRenderer->sortingLayer;
        dragRenderer->order = spriteRenderer->order;
    }
}

}  // namespace SIMMERLY
