#pragma once

#include <vector>

#include "components/drag/drag_to_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace Sirenford {

/// A thing that pops up, pulses, is dragged by the finger, and jumps into its place once the finger comes close
/// enough to that place. Once placed it takes no more touches.
class DragAndDropObjectSirenford : public Engine::Behaviour, public DragToTarget {
public:
    static void Describe(Engine::Type<DragAndDropObjectSirenford>& type);

    bool IsPlaced() const { return m_placed; }
    Engine::Ref<Engine::Transform> TargetTransform() const;
    void AddTouchListener();
    void RemoveTouchListener();
    Engine::Sequence DOMakeObjectAppear(float duration);
    Engine::Sequence DOMakeObjectDisappear(float duration);
    void ShowShadow();
    void HideShadow();
    void PlaceToTarget(float duration);
    void DOMoveToPosition(Engine::Ref<Engine::Transform> target, float duration);
    void SetTargetAsParent();
    static bool IsNear(const Engine::Transform& transform, Engine::Vec3 point, float threshold);
    void TweenScale();
    void StopTweenScale() { m_scaleTweener.Pause(); }

    Engine::Ref<Engine::SpriteRenderer> m_spriteRend;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_secondarySpriteRends;
    bool m_useModularTargetPositionRef = true;
    Engine::AssetRef<QY::Modular::TransformRefVariable> m_targetPositionRef;
    Engine::Ref<Engine::Transform> m_targetPosition;
    bool m_createShadowInstance = false;
    Engine::Ref<Engine::SpriteRenderer> m_shadowRenderer;
    float m_distanceToConsiderStartDragging = 0.5f;  ///< world units
    float m_dragObjectSmoothTime = 0.1f;             ///< seconds
    float m_distanceToConsiderInPosition = 0.5f;     ///< world units
    bool m_tweenScaleToTarget = true;
    SoundString objectAppearSound, objectTakenSound, objectPlacedSound;

private:
    static constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.5f;
    static constexpr float kShadowPulse = 1.1f, kShadowPulseSeconds = 0.4f, kShadowFadeSeconds = 0.3f;
    static constexpr float kPlaceSeconds = 0.8f;

    void Start() override;
    void OnDestroy() override { RemoveTouchListener(); }
    /// Picked up by a finger near it, and in its place once the finger is near the place.
    bool Grabs(Engine::Vec3 worldPos) const override;
    void OnGrabbed() override;
    void OnMissed(Engine::Vec3 worldPos) override;
    void OnStray() override { EndTouch(); }
    bool FingerReachesTarget(Engine::Vec3 worldPos) const override;
    float FollowSmoothTime() const override { return m_dragObjectSmoothTime; }
    void OnLanded() override;
    /// It stays where it was let go, and beckons again.
    void OnFellBack() override;

    Engine::Vec3 m_startLocalScale{1};
    bool m_placed = false;
    Engine::Tween m_scaleTweener, m_shadowTweener;
    bool m_added = false;
};

}  // namespace Sirenford
