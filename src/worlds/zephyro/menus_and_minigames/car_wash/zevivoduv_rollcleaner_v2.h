#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_handle.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_bubble_spawned_v2.h"

namespace Engine {
class BoxCollider;
class Collider;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Template;
}  // namespace Engine

class ZevivoduvMinigameControllerV2;
class ZevivoduvObjectToCleanV2;

/// The foam roller of the car wash. The finger drags it leftwards across the vehicle: the dirt comes off under it and
/// the soap bubbles, laid out hidden over the vehicle's body beforehand, show behind it. At the vehicle's left edge it
/// glides away and the shower takes over. Its bubbles are made once and serve every round.
class ZevivoduvRollcleanerV2 : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    using Bubbles = std::vector<Engine::Ref<ZevivoduvBubbleSpawnedV2>>;

    static void Describe(Engine::Type<ZevivoduvRollcleanerV2>& type);

    ZevivoduvRollcleanerV2() { allowTouch = true; }

    void Init(Engine::Ref<ZevivoduvMinigameControllerV2> controller, Engine::Ref<ZevivoduvObjectToCleanV2> object);
    void ResetToInitialState();
    void EndTool();
    void AddTouchListener();
    void RemoveTouchListener();

    void OnTouchBegan(Engine::Vec3 touchPos) override;
    void OnTouchUpdated(Engine::Vec3 touchPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    /// 1000 while there is no list yet, so that nobody takes the wash for finished.
    int GetVisibleBubblesCount() const;
    Engine::Ref<ZevivoduvBubbleSpawnedV2> GetVisibleBubbleAt(int index) const;
    bool IsVisible(const ZevivoduvBubbleSpawnedV2& bubble) const;
    void AddVisibleBubble(ZevivoduvBubbleSpawnedV2& bubble);
    void RemoveVisibleBubble(ZevivoduvBubbleSpawnedV2& bubble);
    /// Starts shrinking and sinking it; gives the number of bubbles now doing so.
    int AddBubbleToAnimate(int index, ZevivoduvBubbleSpawnedV2& bubble);
    void RemoveAnimatedBubble(int index);

    /// Takes another body and lays the bubbles out over it.
    void SetColliderAnbBubblesInitialValues(Engine::Ref<Engine::Collider> collider);
    void PlaceCleanerLimit(const Engine::Collider& collider);
    void PopulateBubbles(int count);
    void PlaceBubblesOnCollider(const Engine::Collider& collider);
    void ResetBubblesToInitialState();
    void SetRollerNotAnimated();
    void TweenRollerAnimationTimeScale(float target, float time);
    /// False in the corner where the home button sits.
    static bool AllowInteraction(Engine::Vec3 touchPos);
    void OnRollerPlacedToStartPosition();

    bool AutoEnding() const { return m_autoEnding; }
    Engine::Vec2 BubbleAreaStart() const { return m_objectToCleanStart; }
    Engine::Vec2 BubbleAreaEnd() const { return m_objectToCleanEnd; }
    const std::vector<Engine::Ref<Engine::Transform>>& AnimatedBubbles() const { return m_bubblesTransformArray; }

    float moveSpeed = 10;
    float distanceOnTouchReleasedToAutoFinish = 0;  ///< units in x from the limit
    Engine::Ref<Engine::Transform> limit;
    Engine::Ref<Engine::Transform> insidePosition;
    Engine::Ref<Engine::Transform> outsidePosition;
    Engine::Ref<Engine::SkeletonAnimation> rollerAnimation;
    Engine::Ref<Engine::BoxCollider> rollCollider;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::LayerMask carLayer = Engine::LayerMask::All();
    int numberOfBubbles = 80;
    Engine::Ref<Engine::Transform> bubblesPooler;
    Engine::AssetRef<Engine::Template> bubbleSpawnTemplate;
    Engine::Vec2 stepXToSpawnBubblesRange{0.2f, 0.5f};
    Engine::Vec2 stepYToSpawnBubblesRange{0.5f, 1};
    float distanceToEraseDirt = 0.4f;
    Engine::Ref<Engine::SpriteRenderer> startingArrow;
    float arrowMoveValue = -2;
    float arrowTime = 1;
    std::string rollerActiveSound, rollerOnCarSound, bubblesOnScreenSound;
    float rollerActiveSoundVolume = 1, rollerOnCarSoundVolume = 1, bubblesOnScreenSoundVolume = 1;
    bool canUseTool = true;
    bool isUsingTool = false;
    Bubbles allBubbles;
    Bubbles invisibleBubbles;
    Bubbles visibleBubbles;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> dirtChildrenSprites;

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    float X() const;
    bool Ignores() const;
    void GlideTo(float x, float seconds);
    void RevealBubbles();
    void TuneBubblesSound();
    void TuneOnCarSound();
    void CheerVehicle();
    void EndHint();

    Engine::Ref<ZevivoduvMinigameControllerV2> m_controller;
    Engine::Ref<ZevivoduvObjectToCleanV2> m_objectToClean;
    Engine::Tween m_rollTween;
    Engine::Ref<Engine::Collider> m_objectToCleanCollider2D;
    bool m_isFirstTouch = true;
    bool m_allowInteraction = true;
    bool m_lastAllowInteraction = true;
    bool m_startedNotAllowingInteraction = false;
    bool m_rollerOnCarClipPlaying = false;
    bool m_bubblesPlaced = false;
    bool m_autoEnding = false;
    bool m_touchListenerAdded = false;
    float m_lastXTouchPos = 0;
    Engine::Vec2 m_objectToCleanStart{0}, m_objectToCleanEnd{0};
    Engine::Vec3 m_startingArrowStartLocalPos{0};
    Engine::Vec3 m_lastFrameRollPos{0};
    float m_randomAnimationTimer = 0;
    LoopSoundRef m_rollerLoopSound, m_rollerOnCarLoopSound, m_bubblesLoopSound;
    float m_bubbleSoundCheckTimer = 0;
    bool m_playingBubbleSound = false;
    std::vector<Engine::Ref<Engine::Transform>> m_bubblesTransformArray;
    ZevivoduvBubbleSpawnedV2::BubbleMovementJob m_bubbleMovementJob;
};
