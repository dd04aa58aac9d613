/*
 * Takes the box from a finished drag to closed again, and runs the boiling apart from that. The
 * drag's closing sequence carries the box to its placement and ends in `FallPosReach`, which tips
 * it and then lets `FallPasta` send the pieces off. The landing of piece 0 stands for the whole
 * fall: some time after it the box closes and the step that waits is told. The pieces and
 * renderers are gathered once, in `OnStart`, and the later methods walk those two lists.
 */
#include "worlds/simmerly/recipe_steps/simmerly_pasta_box.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

// A factor on the scale `boxParent` has at that moment: 1 becomes 1.13.
constexpr float kSwell = 1.13f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kTipSeconds = 0.5f;
// Seconds from the landing of piece 0 to the closing of the box. It is fixed and doesn't count the
// pieces: with a delay of 0.06, piece 10 sets off 0.6 s after piece 0, well within it.
constexpr float kCloseAfter = 1.5f;

}  // namespace

void SimmerlyPastaBox::Describe(Type<SimmerlyPastaBox>& type) {
    using Self = SimmerlyPastaBox;
    type.Base<SimmerlyDraggableObject>();
    type.Field("boxParent", &Self::boxParent).Required();
    type.Field("openBoxRendsParent", &Self::openBoxRendsParent).Required();
    type.Field("closedBoxRendsParent", &Self::closedBoxRendsParent).Required();
    type.Field("rotationFall", &Self::rotationFall);
    type.Field("pastaParentOriginal", &Self::pastaParentOriginal);
    type.Field("pastaParentAfterFall", &Self::pastaParentAfterFall);
    type.Field("_pastaTimeBoil", &Self::_pastaTimeBoil);
    type.Field("pastaTimeFall", &Self::pastaTimeFall);
    type.Field("delayingPasta", &Self::delayingPasta);
    type.Field("minMaxXOffSetFall", &Self::minMaxXOffSetFall);
    type.Field("minMaxYOffSetFall", &Self::minMaxYOffSetFall);
    type.Field("_fallTransformPlacement", &Self::_fallTransformPlacement).Required();
    type.Field("onReadyToFall", &Self::onReadyToFall);
    type.Field("onFallCompleted", &Self::onFallCompleted);
    type.Field("onBoiledFinish", &Self::onBoiledFinish);
    type.Operation("BoilPasta", &Self::BoilPasta);
    type.Operation("StopBoil", &Self::StopBoil);
}
ENGINE_REGISTER(SimmerlyPastaBox);

void SimmerlyPastaBox::OnStart() {
    SetBoxClosed();
    for (const auto& group : {openBoxRendsParent, closedBoxRendsParent}) {
        // The open group has just been switched off by `SetBoxClosed`, so without
        // `Inactive::Include` its renderers would be missed and would not follow the box to
        // another layer.
        for (const auto& renderer : group->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            pastaBoxRenderers.push_back(renderer);
        }
    }
    if (!pastaParentAfterFall) Log::Error("Please assign pastaParentAfterFall ({})", Path());
    if (!pastaParentOriginal) Log::Error("Please assign pastaParentOriginal ({})", Path());
    // The order found here is the order of the fall, since the index sets a piece's delay.
    pastas = GetComponentsInChildren<SimmerlyPasta>(Inactive::Include);
}

void SimmerlyPastaBox::SetBoxOpen() {
    openBoxRendsParent->SetActive(true);
    closedBoxRendsParent->SetActive(false);
}

void SimmerlyPastaBox::SetBoxClosed() {
    openBoxRendsParent->SetActive(false);
    closedBoxRendsParent->SetActive(true);
}

void SimmerlyPastaBox::SetIsInteractable() {
    SimmerlyDraggableObject::SetIsInteractable();
    // Opening hangs on the drag only while the box can be taken; `SetIsNotInteractable` takes the
    // listener off again.
    onDragBegin.Add(this, &SimmerlyPastaBox::SetBoxOpen);
}

void SimmerlyPastaBox::SetIsNotInteractable() {
    onDragBegin.Remove(this, &SimmerlyPastaBox::SetBoxOpen);
    SimmerlyDraggableObject::SetIsNotInteractable();
}

void SimmerlyPastaBox::SetSortingLayer(SortingLayer layer) {
    for (const auto& renderer : pastaBoxRenderers) SimmerlyDraggableObject::SetSortingLayer(renderer, layer);
    for (const auto& pasta : pastas) {
        if (pasta && pasta->PastaRenderer()) SimmerlyDraggableObject::SetSortingLayer(pasta->PastaRenderer(), layer);
    }
}

// The pieces get the layer that `spriteRenderer` has now, not one remembered from before. Without
// a `spriteRenderer` they stay on the layer they are on.
void SimmerlyPastaBox::ResetSortingLayer() {
    if (!spriteRenderer) return;
    for (const auto& pasta : pastas) {
        if (pasta && pasta->PastaRenderer()) pasta->PastaRenderer()->sortingLayer = spriteRenderer->sortingLayer;
    }
}

Sequence SimmerlyPastaBox::DoOnDragFailed() {
    // This happens at once, not as a part of the returned sequence, so the box is already shut on
    // its way back.
    SetBoxClosed();
    return SimmerlyDraggableObject::DoOnDragFailed();
}

// The parts run one after another: 0.2 s to swell, 0.5 s to settle and 0.5 s to move, so
// `FallPosReach` comes after about 1.2 s.
Sequence SimmerlyPastaBox::DoOnDragCompletedAnimation() {
    SetIsNotInteractable();
    const Ref<Transform> picture = spriteRenderer ? Ref<Transform>(&spriteRenderer->GetTransform()) : boxParent;
    // The swell is relative to the present scale, while the settling goes to a scale of exactly 1.
    // The placement's position is read while the sequence is built, so a placement that moves
    // later is not followed.
    return Tweens::NewSequence(this)
        .Append(Tweens::Scale(boxParent, boxParent->LocalScale() * kSwell, kSwellSeconds))
        .Append(Tweens::Scale(picture, 1.f, kSettleSeconds).Easing(Ease::OutBounce))
        .Append(Tweens::Move(this, FallTransformPlacement()->Position(), kMoveSeconds).Easing(Ease::Flash))
        .Call(this, &SimmerlyPastaBox::FallPosReach);
}

void SimmerlyPastaBox::FallPosReach() {
    // The drag counts as complete here, before the box tips. The end of the animation is reported
    // much later, from `FirstPiece_OnFallCompleted`.
    CallOnDragCompleted(true);
    Tweens::Rotate(this, rotationFall, kTipSeconds).OnComplete(this, [this] {
        FallPasta();
        // Listeners hear this after `FallPasta` has already given the pieces their settings and
        // started them.
        onReadyToFall.Invoke();
    });
}

void SimmerlyPastaBox::FallPasta() {
    ResetSortingLayer();
    // Runs from the last piece to the first; testing `k-- > 0` ends the loop at 0 without the
    // unsigned index wrapping round inside it.
    for (size_t k = pastas.size(); k-- > 0;) {
        const auto& pasta = pastas[k];
        if (!pasta) continue;
        // The pieces aim at the drag target, whereas the box itself went to
        // `FallTransformPlacement`.
        pasta->FallPlacement() = TargetDragTransform();
        // Piece 0 goes at once and piece 3, with a delay of 0.06, after 0.18 s.
        pasta->Delay() = delayingPasta * float(k);
        pasta->Time() = pastaTimeFall;
        pasta->ParentRotation() = rotationFall;
        pasta->ParentAfterFall() = pastaParentAfterFall;
        pasta->MinMaxXOffSet() = minMaxXOffSetFall;
        pasta->MinMaxYOffSet() = minMaxYOffSetFall;
        // Added before the fall starts, so that its end can't be missed.
        if (k == 0) pasta->onFallCompleted.Add(this, &SimmerlyPastaBox::FirstPiece_OnFallCompleted);
        pasta->FallWithTween();
    }
}

void SimmerlyPastaBox::FirstPiece_OnFallCompleted() {
    // `FallPasta` adds this listener anew, so one left behind would make a second fall report
    // twice.
    if (!pastas.empty() && pastas.front()) pastas.front()->onFallCompleted.Remove(this);
    CallAfter(kCloseAfter, [this] {
        SetBoxClosed();
        onFallCompleted.Invoke();
        // The steps that took the box wait for its landing to end, and this is where it ends.
        CallOnDragCompletedAnimCompleted();
    });
}

// The flag stays set after `StopBoil`, so a second call does nothing. The boiling time is read
// here, once, and the timer runs its course whether or not `StopBoil` comes first.
void SimmerlyPastaBox::BoilPasta() {
    if (std::exchange(m_boiling, true)) return;
    for (const auto& pasta : pastas) {
        if (pasta) pasta->StartBoilEffect();
    }
    CallAfter(PastaTimeBoil(), [this] { onBoiledFinish.Invoke(); });
}

void SimmerlyPastaBox::StopBoil() {
    for (const auto& pasta : pastas) {
        if (pasta) pasta->StopBoildEffect();
    }
}

}  // namespace SIMMERLY
