/*
 * Gives a draggable object its looks and its moves: appearing, pulsing to invite a touch, showing
 * a shadow at its target while held, and jumping into place. Start hides the object and keeps its
 * scale, which DOMakeObjectAppear later restores before the pulse begins. OnGrabbed, OnLanded and
 * OnFellBack then switch between pulse, shadow and final move. The pulse and shadow tweens are
 * kept in fields because they are paused and resumed across these calls.
 */
#include "worlds/sirenford/rescue_tools/drag_and_drop_object_sirenford.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace Sirenford {

void DragAndDropObjectSirenford::Describe(Type<DragAndDropObjectSirenford>& type) {
    using Self = DragAndDropObjectSirenford;
    type.Field("m_spriteRend", &Self::m_spriteRend);
    type.Field("m_secondarySpriteRends", &Self::m_secondarySpriteRends);
    type.Field("m_useModularTargetPositionRef", &Self::m_useModularTargetPositionRef);
    type.Field("m_targetPositionRef", &Self::m_targetPositionRef);
    type.Field("m_targetPosition", &Self::m_targetPosition);
    type.Field("m_createShadowInstance", &Self::m_createShadowInstance);
    type.Field("m_shadowRenderer", &Self::m_shadowRenderer);
    type.Field("m_distanceToConsiderStartDragging", &Self::m_distanceToConsiderStartDragging);
    type.Field("m_dragObjectSmoothTime", &Self::m_dragObjectSmoothTime);
    type.Field("m_distanceToConsiderInPosition", &Self::m_distanceToConsiderInPosition);
    type.Field("m_tweenScaleToTarget", &Self::m_tweenScaleToTarget);
    type.Field("objectAppearSound", &Self::objectAppearSound);
    type.Field("objectTakenSound", &Self::objectTakenSound);
    type.Field("objectPlacedSound", &Self::objectPlacedSound);
    type.Operation("AddTouchListener", &Self::AddTouchListener);
    type.Operation("RemoveTouchListener", &Self::RemoveTouchListener);
    type.Operation("ShowShadow", &Self::ShowShadow);
    type.Operation("HideShadow", &Self::HideShadow);
    // The operation takes no argument, so the lambda supplies the same duration that OnLanded
    // uses.
    type.Operation("PlaceToTarget", [](Self& self) { self.PlaceToTarget(kPlaceSeconds); });
    type.Operation("SetTargetAsParent", &Self::SetTargetAsParent);
}
ENGINE_REGISTER(DragAndDropObjectSirenford);

void DragAndDropObjectSirenford::Start() {
    // Has to be read before the scale is set to 0 below, because the appearance, the pulse and the
    // final move all take their size from it.
    m_startLocalScale = GetTransform().LocalScale();
    if (!m_spriteRend) m_spriteRend = GetComponent<SpriteRenderer>();
    if (!m_spriteRend) {
        Log::Error("No sprite assigned");
    } else {
        m_spriteRend->SetColor({1, 1, 1, 0});
        for (const Ref<SpriteRenderer>& picture : m_secondarySpriteRends) {
            if (!picture) continue;
            picture->SetColor({1, 1, 1, 0});
            picture->Owner().SetActive(false);
        }
    }
    GetTransform().SetLocalScale(0);
    if (m_shadowRenderer) {
        m_shadowRenderer->SetAlpha(0);
        m_shadowRenderer->Owner().SetActive(false);
    }
    // Comes last, once everything is transparent and scaled to nothing, so that activating the
    // object shows nothing until it is made to appear.
    Owner().SetActive(false);
}

Ref<Transform> DragAndDropObjectSirenford::TargetTransform() const {
    // With the modular reference in use, an unset one gives null; it does not fall back to
    // m_targetPosition.
    if (m_useModularTargetPositionRef) return m_targetPositionRef ? m_targetPositionRef->Transform() : nullptr;
    return m_targetPosition;
}

void DragAndDropObjectSirenford::AddTouchListener() {
    SetAllowTouch(true);
    QY::TouchManager::AddTouchListener(this);
    m_added = true;
}

void DragAndDropObjectSirenford::RemoveTouchListener() {
    QY::TouchManager::RemoveTouchListener(this);
    m_added = false;
}

bool DragAndDropObjectSirenford::IsNear(const Transform& transform, Vec3 point, float threshold) {
    // Compares x and y only, so objects at different depths still count as near; a distance equal
    // to the threshold is near too.
    return glm::distance(Vec2(transform.Position()), Vec2(point)) <= threshold;
}

Sequence DragAndDropObjectSirenford::DOMakeObjectAppear(float duration) {
    objectAppearSound.Play();
    for (const Ref<SpriteRenderer>& picture : m_secondarySpriteRends) {
        // Start deactivated these pictures, so they have to be active again before the sequence
        // can show them.
        if (picture) picture->Owner().SetActive(true);
    }
    Sequence appear = TweenQYExtensions::DOMakeObjectAppear(GetTransform(), m_startLocalScale, m_spriteRend, duration,
                                                            m_secondarySpriteRends);
    // The pulse waits for the appearance to end, since both drive the same local scale.
    appear.Then(this, [this] { TweenScale(); });
    return appear;
}

Sequence DragAndDropObjectSirenford::DOMakeObjectDisappear(float duration) {
    return TweenQYExtensions::DOMakeObjectDisappear(GetTransform(), m_spriteRend, duration, m_secondarySpriteRends);
}

void DragAndDropObjectSirenford::TweenScale() {
    // An unfinished pulse goes on from where it was. Otherwise the scale is first put back to its
    // start value, so that the new pulse swings between that and the start value times
    // kPulseScale.
    if (m_scaleTweener && !m_scaleTweener.IsComplete()) {
        m_scaleTweener.Play();
        return;
    }
    GetTransform().SetLocalScale(m_startLocalScale);
    m_scaleTweener = Tweens::Scale(GetTransform(), m_startLocalScale * kPulseScale, kPulseSeconds)
                         .Easing(Ease::InOutSine)
                         .Loops(kForever, Loop::Yoyo);
}

bool DragAndDropObjectSirenford::Grabs(Vec3 worldPos) const {
    return !isOnTarget && IsNear(GetTransform(), worldPos, m_distanceToConsiderStartDragging);
}

void DragAndDropObjectSirenford::OnGrabbed() {
    StopTweenScale();
    ShowShadow();
    // Zeroed here and in OnFellBack, so that no value carries over from one drag to the next.
    velocityDamp = Vec2(0);
    objectTakenSound.Play();
}

void DragAndDropObjectSirenford::OnMissed(Vec3 worldPos) {
    // Touched again once in its place, it stops listening.
    if (isOnTarget && IsNear(GetTransform(), worldPos, m_distanceToConsiderStartDragging)) {
        HideShadow();
        RemoveTouchListener();
    }
    EndTouch();
}

// Tests the finger's position, not the object's, which may be elsewhere. Without a target it is
// never reached.
bool DragAndDropObjectSirenford::FingerReachesTarget(Vec3 worldPos) const {
    const Ref<Transform> target = TargetTransform();
    return target && IsNear(*target, worldPos, m_distanceToConsiderInPosition);
}

void DragAndDropObjectSirenford::OnLanded() {
    // Touch is refused before the move starts; OnFellBack checks the same flag, so a landed object
    // does not begin to pulse again.
    SetAllowTouch(false);
    PlaceToTarget(kPlaceSeconds);
    RemoveTouchListener();
}

void DragAndDropObjectSirenford::OnFellBack() {
    velocityDamp = Vec2(0);
    HideShadow();
    if (AllowTouch()) TweenScale();
}

void DragAndDropObjectSirenford::PlaceToTarget(float duration) {
    HideShadow();
    // Killed, not paused, because the move below tweens the same scale and an endless pulse would
    // work against it.
    m_scaleTweener.Kill();
    objectPlacedSound.Play();
    const Ref<Transform> target = TargetTransform();
    // Without a target the shadow still fades and the sound still plays, but the object stays
    // where it is and m_placed is not set.
    if (!target) return;
    CallAfter(0.01f, [this, target, duration] {
        // The target may be destroyed during the short delay, so it is checked again before use.
        if (target) DOMoveToPosition(target, duration);
    });
}

/// The jump into place, turning and sizing to the place as it goes.
void DragAndDropObjectSirenford::DOMoveToPosition(Ref<Transform> target, float duration) {
    // Takes either the target's local scale or the object's own size from Start, which also undoes
    // whatever size the pulse left it at.
    const Vec3 scale = m_tweenScaleToTarget ? target->LocalScale() : m_startLocalScale;
    Tweens::NewSequence(this)
        .Append(Tweens::Jump(GetTransform(), target->Position(), 2, 1, duration).Easing(Ease::InOutSine))
        .Join(Tweens::Rotate(GetTransform(), target->EulerAngles(), duration).Easing(Ease::OutBack))
        .Join(Tweens::Scale(GetTransform(), scale, duration).Easing(Ease::InBack, 2))
        .OnComplete(this, [this] {
            if (m_spriteRend) m_spriteRend->sortingLayer = SortingLayer::Player;
            // Set when the sequence completes, not when it starts, so it stays unset through the
            // jump. The shadow's pulse is killed at the same point, as it will not be resumed.
            m_placed = true;
            m_shadowTweener.Kill();
        });
}

void DragAndDropObjectSirenford::SetTargetAsParent() {
    // Keeping the world transform stops the object from shifting as its parent changes.
    if (const Ref<Transform> target = TargetTransform()) GetTransform().SetParent(target, Keep::World);
}

void DragAndDropObjectSirenford::ShowShadow() {
    // Built on first need and reused afterwards; a renderer assigned in the scene is used as it
    // is.
    if (m_createShadowInstance && !m_shadowRenderer && m_spriteRend) {
        const Ref<SceneObject> shadow = SceneObject::Create("shadow", GetTransform());
        m_shadowRenderer = shadow->AddComponent<SpriteRenderer>();
        m_shadowRenderer->SetSprite(m_spriteRend->sprite);
        // Starts with alpha 0, so that the fade at the end brings it in.
        m_shadowRenderer->SetColor({0.21f, 0.19f, 0.29f, 0});
        // One step lower in the order puts the shadow behind the object's own picture.
        m_shadowRenderer->order = m_spriteRend->order - 1;
    }
    if (!m_shadowRenderer) return;
    // A pulse paused by HideShadow resumes as it was. Going through the other branch would
    // multiply the shadow's scale by the target's once more.
    if (m_shadowTweener && m_shadowTweener.IsPlaying() == false && !m_shadowTweener.IsComplete()) {
        m_shadowTweener.Play();
    } else if (const Ref<Transform> target = TargetTransform()) {
        Transform& shadow = m_shadowRenderer->GetTransform();
        shadow.SetPosition(target->Position());
        shadow.SetRotation(target->Rotation());
        // The absolute value keeps a mirrored target from flipping the shadow: an own scale of 1
        // and a target of (-2, 1.5) give (2, 1.5).
        const Vec3 own = shadow.LocalScale(), size = glm::abs(target->LocalScale());
        shadow.SetLocalScale({own.x * size.x, own.y * size.y, 0});
        m_shadowTweener =
            Tweens::Scale(m_shadowRenderer->GetTransform(), shadow.LocalScale() * kShadowPulse, kShadowPulseSeconds)
                .Easing(Ease::InOutSine)
                .Loops(kForever, Loop::Yoyo);
    }
    // Start may have deactivated the shadow's object, so it is switched on before the fade.
    m_shadowRenderer->Owner().SetActive(true);
    Tweens::Fade(m_shadowRenderer, 1, kShadowFadeSeconds).Easing(Ease::InOutSine);
}

void DragAndDropObjectSirenford::HideShadow() {
    if (!m_shadowRenderer) return;
    // The pulse goes on until the fade has ended, so the shadow does not freeze while it can still
    // be seen. It is paused and not killed, which lets ShowShadow pick it up again.
    Tweens::Fade(m_shadowRenderer, 0, kShadowFadeSeconds).Easing(Ease::InOutSine).OnComplete(this, [this] {
        m_shadowTweener.Pause();
    });
}

}  // namespace Sirenford
