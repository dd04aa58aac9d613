#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace Sirenford {

/// A thing that pops up, pulses, is dragged by the finger, and jumps into its place once the finger comes close
/// enough to that place. Once placed it takes no more touches.
class DragAndDropObjectSirenford : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<DragAndDropObjectSirenford>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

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
    void EndLongTouch() const;

    Engine::Vec3 m_startLocalScale{1};
    bool m_dragging = false;
    bool m_finishedInteractions = false;
    bool m_placed = false;
    Engine::Vec3 m_smoothDampVelocity{0};
    Engine::Tween m_scaleTweener, m_shadowTweener;
    bool m_added = false;
};

}  // namespace Sirenford
