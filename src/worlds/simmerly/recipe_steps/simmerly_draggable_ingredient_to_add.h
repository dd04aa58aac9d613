/*
 * Declares an ingredient that is dragged to a target area and stays there. It builds on the
 * draggable base by overriding the touch steps, both outcomes of a drag and the sorting calls, so
 * that a second picture, a random tilt and a shared stacking depth take part. The setters let
 * whoever creates the piece supply its areas, parent, particles and sounds.
 */
#pragma once

#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"

namespace SIMMERLY {

/// An ingredient put into the dish: it is judged where the finger lets go, and once in it hops, spins and settles in
/// front of those put in before it.
class SimmerlyDraggableIngredientToAdd : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyDraggableIngredientToAdd>& type);

    void ResetSortingLayer() override;
    void SetSortingOrder(int order) override;
    void SetSortingLayer(Engine::SortingLayer layer) override;
    Engine::Sequence DoOnDragFailed() override;
    Engine::Sequence DoOnDragCompletedAnimation() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    // Not repeatable without effect: each call moves the piece another step towards the viewer and
    // advances the depth shared with the other ingredients.
    void SetPlaceLayerOrder();
    void ResetRotation();
    void SetParentOnPlaced(Engine::Ref<Engine::Transform> transform);
    /// Only those given replace its own.
    void SetupParticles(Engine::Ref<Engine::ParticleSystem> started, Engine::Ref<Engine::ParticleSystem> completed,
                        Engine::Ref<Engine::Transform> positioner);
    void SetupSound(const SoundString& started, const SoundString& completed, const SoundString& failed);
    void OnDragCompletedAnimation();
    void SetBoundsArea(const BoundsArea& area) { boundsArea = area; }
    void SetTargetDragArea(const BoundsArea& area) { dragTargetArea = area; }
    void SetRotationDrag();
    void SetRendererDrag();
    void ResetRendererDrag();

    QY::Modular::TransformReference parentOnPlaced;
    float dragRotation = 0;  ///< degrees
    float jumpForce = 2;
    // Needs `targetDefinedPosition` as well; if either is missing, the piece lands where it was
    // let go.
    bool placeToDefinedPosition = false;
    Engine::Ref<Engine::Transform> targetDefinedPosition;
    // Takes effect together with `dragRenderer`; without both, the plain picture is used
    // throughout.
    bool hasDragSprite = false;
    Engine::Ref<Engine::SpriteRenderer> dragRenderer;
    bool hasRandomRotation = false;
    // Lowest and highest random tilt, in degrees.
    Engine::Vec2 rotationClamp{-20, 20};
    bool useCustomOrderAfterPlaced = false;
    int orderAfterPlaced = 0;

protected:
    void OnStart() override;

private:
    Engine::Quat initialRotation{1, 0, 0, 0};
};

}  // namespace SIMMERLY
