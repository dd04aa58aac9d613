/*
 * Runs the life of a draggable kitchen object. SetIsInteractable starts listening for touches,
 * StartDrag records the position and raises the sorting, and the drag then finishes through
 * EndDrag or OnFellBack. EndDrag stops the listening and plays a landing that ends in
 * CallOnDragCompletedAnimCompleted, while OnFellBack sends the object back to the recorded
 * position and allows touch again. Subclasses change the landing and the sorting through
 * overrides, so the code here goes through those methods and not straight to the renderers.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "worlds/simmerly/kitchen_objects/simmerly_disappear_animation.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kPulseEndSeconds = 0.5f;
constexpr float kPulseEndDelay = 0.01f;
constexpr float kJumpPower = 2;
constexpr float kFallbackReturnSeconds = 1;

// Relies on Effects being the last layer: one added after it would count as unknown and be drawn
// on Default.
bool IsKnownLayer(SortingLayer layer) { return int(layer) >= 0 && int(layer) <= int(SortingLayer::Effects); }

}  // namespace

void SimmerlyDraggableObject::Describe(Type<SimmerlyDraggableObject>& type) {
    using Self = SimmerlyDraggableObject;
    type.Field("tweenData", &Self::tweenData);
    type.Field("boundsArea", &Self::boundsArea);
    type.Field("dragTargetArea", &Self::dragTargetArea);
    type.Field("spriteRenderer", &Self::spriteRenderer);
    type.Field("secondaryRenderers", &Self::secondaryRenderers);
    type.Field("playLoopFeedbackBeforeDrag", &Self::playLoopFeedbackBeforeDrag);
    type.Field("smoothDampTime", &Self::smoothDampTime);
    type.Field("sortingLayerOnDrag", &Self::sortingLayerOnDrag);
    type.Field("hasDraggingSpecificSprite", &Self::hasDraggingSpecificSprite);
    type.Field("idleParentTransform", &Self::idleParentTransform);
    type.Field("draggingParentTransform", &Self::draggingParentTransform);
    type.Field("disappearAfterCompleted", &Self::disappearAfterCompleted);
    type.Field("disappearAnimation", &Self::disappearAnimation);
    type.Field("sfxOnDragStartedSound", &Self::sfxOnDragStartedSound);
    type.Field("sfxOnDragCompletedSound", &Self::sfxOnDragCompletedSound);
    type.Field("sfxOnDragFailedSound", &Self::sfxOnDragFailedSound);
    type.Field("sfxOnDragStartedParticles", &Self::sfxOnDragStartedParticles);
    type.Field("sfxOnDragCompletedParticles", &Self::sfxOnDragCompletedParticles);
    type.Field("sfxOnDragCompletedParticlesPositioner", &Self::sfxOnDragCompletedParticlesPositioner);
    type.Field("onDragCompletedEvent", &Self::onDragCompletedEvent);
    type.Field("isDragging", &Self::isDragging);
    type.Field("isOnTarget", &Self::isOnTarget);
    type.Operation("SetIsInteractable", [](Self& self) { self.SetIsInteractable(); });
    type.Operation("SetIsNotInteractable", [](Self& self) { self.SetIsNotInteractable(); });
    type.Operation("SetActiveFalse", &Self::SetActiveFalse);
    type.Operation("AllowTouchTrue", &Self::AllowTouchTrue);
}
ENGINE_REGISTER(SimmerlyDraggableObject);

void SimmerlyDraggableObject::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) {
        // Read before any drag can raise them, since ResetSortingLayer returns to these values.
        initialSortingLayer = spriteRenderer->sortingLayer;
        initialSortingOrder = spriteRenderer->order;
    }
    if (!boundsArea.relatifTo) boundsArea.relatifTo = Ref<Transform>(&GetTransform());
    // The unpulsed scale. Each pulse is measured from it, so it must be taken before the first one
    // plays.
    startScale = GetTransform().LocalScale();
    SwitchIdleDragTransforms(false);
    // Last, so that a subclass finds the renderer, the sorting and the scale already set.
    OnStart();
}

// Shows one of the two looks and hides the other; without a separate dragging look both are left
// alone.
void SimmerlyDraggableObject::SwitchIdleDragTransforms(bool isOnDrag) {
    if (!hasDraggingSpecificSprite) return;
    if (draggingParentTransform) draggingParentTransform->SetActive(isOnDrag);
    if (idleParentTransform) idleParentTransform->SetActive(!isOnDrag);
}

void SimmerlyDraggableObject::SetIsInteractable() {
    // Keeps a repeated call from registering the touch listener twice or stacking up the two
    // handlers below.
    if (m_isTouchListenerAdded) return;
    m_isTouchListenerAdded = true;
    QY::TouchManager::AddTouchListener(this);
    isOnTarget = false;
    SetAllowTouch(true);
    if (playLoopFeedbackBeforeDrag) PlayDragFeedback();
    if (hasDraggingSpecificSprite) {
        SwitchIdleDragTransforms(false);
        onDragBegin.Add(this, [this] { SwitchIdleDragTransforms(true); });
        onDragFailed.Add(this, [this] { SwitchIdleDragTransforms(false); });
    }
}

void SimmerlyDraggableObject::SetIsNotInteractable() {
    if (!m_isTouchListenerAdded) return;
    m_isTouchListenerAdded = false;
    QY::TouchManager::RemoveTouchListener(this);
    SetAllowTouch(false);
    // The handlers are lambdas, which cannot be named for removal, so they are removed by their
    // owner. Otherwise each new SetIsInteractable would add another pair.
    onDragBegin.Remove(Lifetime(this));
    onDragFailed.Remove(Lifetime(this));
}

void SimmerlyDraggableObject::PlayDragFeedback() {
    // A pulse that is already running is left alone, because a second one would fight it over the
    // same scale. It swings between startScale and 1.1 times that, 0.33 seconds each way, until
    // StopToDragFeedback kills it.
    if (m_scaleTweener && m_scaleTweener.IsPlaying()) return;
    m_scaleTweener =
        Tweens::Scale(this, startScale * kPulseScale, kPulseSeconds).Easing(Ease::InOutCirc).Loops(-1, Loop::Yoyo);
}

void SimmerlyDraggableObject::StopToDragFeedback() {
    m_scaleTweener.Kill();
    // Killing the loop leaves the scale wherever the pulse had got to, so a second tween brings it
    // back to startScale.
    Tweens::Scale(this, startScale, kPulseEndSeconds).Easing(Ease::InOutCirc).Delay(kPulseEndDelay);
}

bool SimmerlyDraggableObject::Grabs(Vec3 worldPos) const {
    // The touch's depth is flattened to 0, so only x and y of the finger matter.
    return boundsArea.IsInsideArea(Vec3(worldPos.x, worldPos.y, 0));
}

// Tests the object's own position, not the finger's, which may differ while the object trails
// behind.
bool SimmerlyDraggableObject::ReachesTarget() const { return dragTargetArea.IsInsideArea(GetTransform().Position()); }

void SimmerlyDraggableObject::StartDrag() {
    // Where a failed drag returns to. It is recorded before the drag listeners run, as they might
    // move the object.
    m_dragStartPosition = GetTransform().Position();
    CallOnDragBegin();
    SetSortingLayerHighPriority();
    StopToDragFeedback();
    sfxOnDragStartedSound.Play();
    if (sfxOnDragStartedParticles) sfxOnDragStartedParticles->Play();
}

void SimmerlyDraggableObject::EndDrag() {
    PlayDragCompletedParticles();
    // Comes before the landing, so that the object cannot be grabbed again while it is still
    // moving to its goal.
    SetIsNotInteractable();
    DoOnDragCompletedAnimation();
    sfxOnDragCompletedSound.Play();
}

void SimmerlyDraggableObject::OnFellBack() {
    DoOnDragFailed();
    sfxOnDragFailedSound.Play();
}

Sequence SimmerlyDraggableObject::DoOnDragFailed() {
    // Touch stays off during the flight back; a grab halfway would record a wrong start position.
    SetAllowTouch(false);
    float seconds = kFallbackReturnSeconds;
    Ease ease = Ease::InOutCirc;
    bool jump = false;
    if (tweenData) {
        const SimmerlyObjectTweenParams& params = tweenData->SimmerlyObjectBase();
        seconds = params.dragFailedTime;
        ease = params.dragFailedEase;
        jump = params.dragFailedDoJump;
    } else {
        // The return still happens without tween data, as a plain move of 1 second.
        Log::Error("Please assign tween data to object: {}", Name());
    }
    const Tween back = jump ? Tweens::Jump(this, m_dragStartPosition, kJumpPower, 1, seconds)
                            : Tweens::Move(this, m_dragStartPosition, seconds);
    // The sorting is reset only on arrival, which keeps the object in its drag layer while it
    // travels. Touch and the pulse come back last, after listeners have heard of the failure.
    return Tweens::NewSequence(this).Append(back.Easing(ease)).Call(this, [this] {
        ResetSortingLayer();
        CallOnDragFailed();
        AllowTouchTrue();
        if (playLoopFeedbackBeforeDrag) PlayDragFeedback();
    });
}

// Restores the resting look and then notifies. A landing that must keep the drag sorting for
// longer calls CallOnDragCompleted directly.
void SimmerlyDraggableObject::OnDragCompleted(bool removeListeners) {
    ResetSortingLayer();
    SwitchIdleDragTransforms(false);
    CallOnDragCompleted(removeListeners);
}

void SimmerlyDraggableObject::CallOnDragCompleted(bool removeListeners) {
    onDragCompletedEvent.Invoke(Self());
    // Makes the listeners good for one drag. One that is added to this event while it is being
    // invoked is cleared as well.
    if (removeListeners) onDragCompletedEvent.Clear();
}

Sequence SimmerlyDraggableObject::DoOnDragCompletedAnimation() {
    OnDragCompleted(true);
    // Without a target transform the goal is the object's own position, so it hops on the spot.
    const Vec3 goal = TargetDragTransform() ? TargetDragTransform()->Position() : GetTransform().Position();
    const float seconds = tweenData ? tweenData->SimmerlyObjectBase().dragCompletedTime : kFallbackReturnSeconds;
    return Tweens::NewSequence(this)
        .Append(Tweens::Jump(this, goal, kJumpPower, 1, seconds).Easing(Ease::Linear))
        .Call(this, &SimmerlyDraggableObject::CallOnDragCompletedAnimCompleted);
}

void SimmerlyDraggableObject::CallOnDragCompletedAnimCompleted() {
    SetAllowTouch(false);
    // Listeners are told before the disappear animation starts, so they still find the object as
    // it landed.
    onDragCompletedAnimationComplete.Invoke(Self());
    if (disappearAfterCompleted && disappearAnimation) disappearAnimation->PlayAnimation();
}

// Without a positioner the particles play where they already are, whereas
// PlayDragCompletedParticlesAt then plays nothing.
void SimmerlyDraggableObject::PlayDragCompletedParticles() {
    if (!sfxOnDragCompletedParticles) return;
    if (sfxOnDragCompletedParticlesPositioner) {
        sfxOnDragCompletedParticles->GetTransform().SetPosition(sfxOnDragCompletedParticlesPositioner->Position());
    }
    sfxOnDragCompletedParticles->Play();
}

void SimmerlyDraggableObject::PlayDragCompletedParticlesAt(const Ref<Transform>& positioner) {
    if (!sfxOnDragCompletedParticles || !positioner) return;
    sfxOnDragCompletedParticles->GetTransform().SetPosition(positioner->Position());
    sfxOnDragCompletedParticles->Play();
}

void SimmerlyDraggableObject::AddRendererToList(const Ref<SpriteRenderer>& renderer) {
    // Nulls and renderers already in the list are ignored, so each added renderer is sorted once.
    if (renderer && std::ranges::find(secondaryRenderers, renderer) == secondaryRenderers.end()) {
        secondaryRenderers.push_back(renderer);
    }
}

void SimmerlyDraggableObject::AddRenderersToList(const std::vector<Ref<SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers) AddRendererToList(renderer);
}

// Both calls are virtual, so a subclass that sorts extra pictures has them reset here too.
void SimmerlyDraggableObject::ResetSortingLayer() {
    SetSortingOrder(initialSortingOrder);
    SetSortingLayer(initialSortingLayer);
}

void SimmerlyDraggableObject::SetSortingOrder(int order) {
    if (!spriteRenderer) return;
    // Remembers one step only: going from 3 to 10 and then to 12 leaves 10 as the previous order.
    previousOrder = spriteRenderer->order;
    SetSortingOrder(spriteRenderer, order);
}

void SimmerlyDraggableObject::SetSortingOrder(const Ref<SpriteRenderer>& renderer, int order) {
    if (renderer) renderer->order = order;
}

void SimmerlyDraggableObject::SetToPreviousSortingOrder() {
    Log::Info("{} - Setting order to previous {}", Name(), previousOrder);
    // Written directly and not through SetSortingOrder, which would overwrite previousOrder;
    // calling this twice therefore gives the same order.
    if (spriteRenderer) spriteRenderer->order = previousOrder;
}

void SimmerlyDraggableObject::SetSortingLayer(SortingLayer layer) {
    SetSortingLayer(spriteRenderer, layer);
    // Secondary renderers follow the layer but keep their own order, so their stacking among
    // themselves survives a drag.
    for (const auto& renderer : secondaryRenderers) SetSortingLayer(renderer, layer);
}

void SimmerlyDraggableObject::SetSortingLayer(const Ref<SpriteRenderer>& renderer, SortingLayer layer) {
    if (renderer) renderer->sortingLayer = IsKnownLayer(layer) ? layer : SortingLayer::Default;
}

}  // namespace SIMMERLY
