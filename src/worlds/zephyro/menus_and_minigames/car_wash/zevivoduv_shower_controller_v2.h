#pragma once

#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_handle.h"

namespace Engine {
class RigidBody;
class SpriteRenderer;
}  // namespace Engine

namespace DM {
class RainMaker;
}

class ZevivoduvMinigameControllerV2;

/// The car wash's shower. It comes down once the vehicle is soaped; while a finger is down anywhere, water falls from
/// its head, which swings towards the finger within the reach of its arm, and every bubble that a drop reaches washes
/// off. The controller sends it back up when no bubble is left.
class ZevivoduvShowerControllerV2 : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<ZevivoduvShowerControllerV2>& type);

    ZevivoduvShowerControllerV2() { allowTouch = true; }

    void ResetToInitialState();
    void TweenToStartPosition();
    void EndTool();
    void AddTouchListener();
    void RemoveTouchListener();
    void SetCanUseToolTrue() { canUseTool = true; }
    /// False in the corner where the home button sits.
    static bool AllowInteraction(Engine::Vec3 touchPos);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    bool IsMovingTool() const { return m_movingTool; }
    bool IsFirstTouch() const { return m_isFirstTouch; }
    Engine::Vec3 WorkingPosition() const { return m_startPos; }
    /// What the loop is gliding to; 0 without one.
    float SoundTargetVolume() const;

    Engine::Ref<Engine::Transform> startPoint;
    Engine::Ref<Engine::Transform> showerMover;
    Engine::Ref<Engine::Transform> minXBasePos, maxXBasePos;
    Engine::Ref<Engine::SpriteRenderer> headSprite;
    Engine::Ref<Engine::Transform> lastChain;  ///< optional: the arm, stretched from the anchor to the head
    Engine::Ref<DM::RainMaker> rainMaker;
    float outsideYPosition = 11;
    bool autoMaxDistance = true;
    float showerMoveSpeed = 1;  ///< units a second
    float maxDistance = 0;      ///< of the head from the anchor
    int autoCleanMaxParticles = 5;
    float tweenMultiply = 1.1f;
    float tweenTime = 1;
    bool canUseTool = true;
    Engine::Ref<ZevivoduvMinigameControllerV2> controller;

private:
    void Wake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool Ignores() const;
    void SetRaining(bool raining);
    void RinseBubbles();
    void MoveHead();
    void StretchArm() const;

    Engine::Ref<Engine::RigidBody> m_rb2D;
    bool m_isFirstTouch = true;
    LoopSoundRef m_showerClip;
    Engine::Vec3 m_headStartingScale{1};
    Engine::Vec3 m_startPos{0};
    Engine::Vec3 m_touchPos{0};
    bool m_movingTool = false;
    int tick = 0;
    bool m_touchListenerAdded = false;
    float m_timerAnimation = 0;
    float m_armReach = 0;  ///< from the anchor to the head, as laid out
    float m_armScale = 1;
};
