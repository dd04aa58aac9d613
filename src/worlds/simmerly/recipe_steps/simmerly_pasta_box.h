/*
 * Declares a draggable whose overrides tie the open and closed pictures, the sorting layer and the
 * falling pieces to the course of the drag. The scene fills in the settings through `Describe`,
 * and three events tell others how far the pasta has come.
 */
#pragma once

#include <vector>

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/recipe_steps/simmerly_pasta.h"

namespace SIMMERLY {

/// A box of pasta: it opens when taken, and over the pan it tips and its pieces hop in, one after another.
class SimmerlyPastaBox : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyPastaBox>& type);

    void SetIsInteractable() override;
    void SetIsNotInteractable() override;
    void ResetSortingLayer() override;
    // Does nothing, so box and pieces keep their order among themselves; only the layer changes.
    void SetSortingOrder(int) override {}
    void SetSortingLayer(Engine::SortingLayer layer) override;
    Engine::Sequence DoOnDragFailed() override;
    Engine::Sequence DoOnDragCompletedAnimation() override;
    void SetBoxOpen();
    void SetBoxClosed();
    void FallPosReach();
    void FallPasta();
    /// Once: the pieces boil until `StopBoil`.
    void BoilPasta();
    void StopBoil();
    float& PastaTimeBoil() { return _pastaTimeBoil; }
    // Where the box goes to tip, not where the pieces land.
    Engine::Ref<Engine::Transform>& FallTransformPlacement() { return _fallTransformPlacement; }

    Engine::Ref<Engine::Transform> boxParent;
    Engine::Ref<Engine::SceneObject> openBoxRendsParent;
    Engine::Ref<Engine::SceneObject> closedBoxRendsParent;
    float rotationFall = 0;  ///< degrees
    Engine::Ref<Engine::Transform> pastaParentOriginal;
    Engine::Ref<Engine::Transform> pastaParentAfterFall;
    float _pastaTimeBoil = 5;  ///< seconds
    float pastaTimeFall = 0.9f;
    // Seconds between the start of one piece and the next.
    float delayingPasta = 0.06f;
    // Copied over the piece's own range before a fall, so zeros here replace its default of -0.5
    // to 0.5.
    Engine::Vec2 minMaxXOffSetFall{0, 0};
    Engine::Vec2 minMaxYOffSetFall{0, 0};
    Engine::Ref<Engine::Transform> _fallTransformPlacement;
    // Raised once the box has tipped and the pieces have been sent off.
    Engine::Event<> onReadyToFall;
    // Raised when the box closes, a while after piece 0 has landed.
    Engine::Event<> onFallCompleted;
    Engine::Event<> onBoiledFinish;

protected:
    void OnStart() override;

private:
    void FirstPiece_OnFallCompleted();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> pastaBoxRenderers;
    // Piece 0 sets off first and its landing stands for all; entries may be null and are skipped.
    std::vector<Engine::Ref<SimmerlyPasta>> pastas;
    // Set by the first `BoilPasta` and not cleared by `StopBoil`.
    bool m_boiling = false;
};

}  // namespace SIMMERLY
