#pragma once

#include <vector>

#include "components/drag/drag_to_target.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/kitchen_objects/bounds_area.h"
#include "worlds/simmerly/kitchen_objects/simmerly_object_tween_data.h"

namespace SIMMERLY {

class SimmerlyDisappearAnimation;

/// A thing of the kitchen that the child drags: grabbed inside its area, it follows the finger, and the moment it is
/// inside its target it jumps there and reports; let go elsewhere, it flies back to where it was taken.
class SimmerlyDraggableObject : public Engine::Behaviour, public DragToTarget {
public:
    using ObjectEvent = Engine::Event<Engine::Ref<SimmerlyDraggableObject>>;

    static void Describe(Engine::Type<SimmerlyDraggableObject>& type);

    Engine::Ref<Engine::Transform> TargetDragTransform() const { return dragTargetArea.relatifTo; }
    void SetTargetDragTransform(Engine::Ref<Engine::Transform> target) { dragTargetArea.relatifTo = target; }
    bool IsDragging() const { return isDragging; }
    bool IsOnTarget() const { return isOnTarget; }
    bool IsInteractable() const { return m_isTouchListenerAdded; }

    virtual void SetIsInteractable();
    virtual void SetIsNotInteractable();
    virtual void SetSortingLayerHighPriority() { SetSortingLayer(sortingLayerOnDrag); }
    virtual void ResetSortingLayer();
    virtual void SetSortingOrder(int order);
    void SetSortingOrder(const Engine::Ref<Engine::SpriteRenderer>& renderer, int order);
    virtual void SetToPreviousSortingOrder();
    virtual void SetSortingLayer(Engine::SortingLayer layer);
    void SetSortingLayer(const Engine::Ref<Engine::SpriteRenderer>& renderer, Engine::SortingLayer layer);
    virtual Engine::Sequence DoOnDragFailed();
    /// The landing; an empty handle when something else reports its end.
    virtual Engine::Sequence DoOnDragCompletedAnimation();

    void AddRendererToList(const Engine::Ref<Engine::SpriteRenderer>& renderer);
    void AddRenderersToList(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers);
    void PlayDragFeedback();
    void StopToDragFeedback();
    void PlayDragCompletedParticles();
    void PlayDragCompletedParticlesAt(const Engine::Ref<Engine::Transform>& positioner);
    void SwitchIdleDragTransforms(bool isOnDrag);
    void SetSpriteRendererToIdle() { SwitchIdleDragTransforms(false); }
    void OnDragCompleted(bool removeListeners = true);
    /// Its listeners hear it once: they are dropped as it is raised, unless told otherwise.
    void CallOnDragCompleted(bool removeListeners = true);
    void CallOnDragBegin() { onDragBegin.Invoke(Self()); }
    void CallOnDragFailed() { onDragFailed.Invoke(Self()); }
    void CallOnDragCompletedAnimCompleted();
    void StartDrag();
    void EndDrag();
    void SetActiveFalse() { SetActive(false); }
    void AllowTouchTrue() { SetAllowTouch(true); }

    Engine::AssetRef<SimmerlyObjectTweenData> tweenData;
    BoundsArea boundsArea;  ///< where it can be grabbed; its own place by default
    BoundsArea dragTargetArea;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> secondaryRenderers;
    bool playLoopFeedbackBeforeDrag = false;
    float smoothDampTime = 0.1f;  ///< seconds
    Engine::SortingLayer sortingLayerOnDrag = Engine::SortingLayer::Player;
    bool hasDraggingSpecificSprite = false;
    Engine::Ref<Engine::Transform> idleParentTransform;
    Engine::Ref<Engine::Transform> draggingParentTransform;
    bool disappearAfterCompleted = false;
    Engine::Ref<SimmerlyDisappearAnimation> disappearAnimation;
    SoundString sfxOnDragStartedSound;
    SoundString sfxOnDragCompletedSound;
    SoundString sfxOnDragFailedSound;
    Engine::Ref<Engine::ParticleSystem> sfxOnDragStartedParticles;
    Engine::Ref<Engine::ParticleSystem> sfxOnDragCompletedParticles;
    Engine::Ref<Engine::Transform> sfxOnDragCompletedParticlesPositioner;
    ObjectEvent onDragCompletedEvent;

    ObjectEvent onDragBegin;
    ObjectEvent onDragFailed;
    ObjectEvent onDragCompletedAnimationComplete;

protected:
    virtual void OnStart() {}
    void Start() override;
    void OnDestroy() override { SetIsNotInteractable(); }
    Engine::Ref<SimmerlyDraggableObject> Self() { return Engine::Ref<SimmerlyDraggableObject>(this); }
    /// Grabbed inside its area; on target once it is inside its target's.
    bool Grabs(Engine::Vec3 worldPos) const override;
    void OnGrabbed() override { StartDrag(); }
    bool ReachesTarget() const override;
    float FollowSmoothTime() const override { return smoothDampTime; }
    void OnLanded() override { EndDrag(); }
    /// It flies back to where it was taken.
    void OnFellBack() override;

    int previousOrder = 0;
    Engine::Vec3 m_dragStartPosition{0};
    Engine::SortingLayer initialSortingLayer = Engine::SortingLayer::Default;
    int initialSortingOrder = 0;
    bool m_isTouchListenerAdded = false;
    Engine::Tween m_scaleTweener;
    Engine::Vec3 startScale{1};
};

}  // namespace SIMMERLY
