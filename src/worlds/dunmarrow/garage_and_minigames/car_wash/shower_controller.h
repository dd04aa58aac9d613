#pragma once

#include <vector>

#include "framework/sound/sound_handle.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/wash_tool.h"

namespace Engine {
class CircleCollider;
class LineRenderer;
class RigidBody;
class SpriteRenderer;
}  // namespace Engine

namespace DM {

class RainMaker;

/// The car wash's shower: a head on a chain, under a carriage on a rail. Its water is aimed at the finger.
class ShowerController : public WashTool {
public:
    static void Describe(Engine::Type<ShowerController>& type);

    /// Pulses the head between its present size and a larger one, or else its own.
    void ScaleHead(bool increase);
    /// Takes the carriage towards that world point, and then hangs the head there.
    void MoveTo(Engine::Vec2 destination, float time);

    Engine::Ref<Engine::RigidBody> HeadRigidbody() const;
    Engine::Ref<Engine::CircleCollider> HeadCollider() const;
    std::vector<Engine::Ref<Engine::CircleCollider>> ChainsCollider() const;

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

    Engine::Ref<Engine::Transform> basePoint;    ///< the carriage, a body
    Engine::Ref<Engine::Transform> showerMover;  ///< the head, a body that points down
    /// The rail's ends. The carriage only goes half as far from x = 0 as the finger does.
    Engine::Ref<Engine::Transform> minXBasePos, maxXBasePos;
    Engine::Ref<Engine::SpriteRenderer> headSprite;
    Engine::Ref<Engine::Transform> lastChain;        ///< the link at the head; its siblings are the other links
    Engine::Ref<Engine::LineRenderer> lineRenderer;  ///< optional; it starts at `lastChain`
    Engine::Ref<RainMaker> rainMaker;

    bool autoMaxDistance = true;    ///< the chain reaches as far as the head is authored
    float maxDistance = 0;          ///< from the carriage to the head
    float showerMoveSpeed = 1;      ///< units a second
    int autoCleanMaxParticles = 5;  ///< so few bubbles wash off by themselves when the finger lifts
    float tweenMultiply = 1.1f;
    float tweenTime = 1;  ///< seconds each way

private:
    void Wake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SetRunning(bool running);
    void StopFirstPulse();
    void MoveCarriage(float towardsX);
    void MoveHead(Engine::Vec2 finger);

    Engine::Vec3 headStartingScale{1};
    bool isFirstTouch = true;
    LoopSoundRef showerClip;
};

}  // namespace DM
