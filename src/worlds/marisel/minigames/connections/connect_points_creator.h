#pragma once

#include "engine/math/gradient.h"
#include "engine/physics/physics.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/map/world/layers.h"

namespace Engine {
class LineRenderer;
class Sprite;
}  // namespace Engine

class SpriteConeMaskController;

namespace WX {

class ConnectionsPoint;
class FishAnimator;
class MinigameConnectionsController;

/// A connect-the-dots shape: numbered dots round a fish, the line that the child pulls from one to the next, and the
/// fish that shows once the line is closed and swims away at the next touch. It hears touches through the game, and
/// asks the game for the ring, the hand, the backdrop, the sounds, the reward and the next shape.
class ConnectPointsCreator : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    enum class AnimationType { goRight = 0, goLeft = 1, goTop = 2, fallDown = 3, scaleToZero = 4, goTopRight = 5 };

    static void Describe(Engine::Type<ConnectPointsCreator>& type);

    void Init();
    Engine::Ref<ConnectionsPoint> GetCurrentPoint() const;
    Engine::Ref<ConnectionsPoint> GetNextPoint() const;
    void BumpFirstPoint();
    void StartPointBump(int index);
    void CancelPriorNumberBumps();
    /// Whether the hit is one of the dots, which is then `found`.
    bool PointTouched(const Engine::PhysicsHit& hit, Engine::Ref<ConnectionsPoint>& found) const;
    /// The nearest of the hits that is a dot.
    bool PointTouched(const std::vector<Engine::PhysicsHit>& hits, Engine::Ref<ConnectionsPoint>& found) const;
    void AutoplaceToNextPoint(Engine::Vec3 worldPos, float time);
    void OnAutoplacementComplete();
    Engine::Routine TweenLineRendToPosition(int index, Engine::Vec3 worldPos, Engine::Vec3 pointPos);
    void EndGame();
    void PlayFishAppearanceAnimation();
    Engine::Routine AllowTouchAfterTimeAndSpawnCoins(float time);
    void PlayFishLeaveScreenEndingAnimation();
    void ResetGame();
    void SetStarTouched(int score);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    int CurrentPointIndex() const { return currentPointIndex; }
    bool InEndingAnimation() const { return inEndingAnimation; }
    bool InEndingConnected() const { return inEndingConnected; }
    bool MovingLine() const { return movingLine; }
    bool TouchAllowed() const { return m_allowTouch; }

    Engine::Ref<Engine::Transform> movingTransform;  ///< what leaves; none: the shape itself
    Engine::Ref<Engine::Transform> pointsParent;
    Engine::Ref<Engine::LineRenderer> lineRenderer;  ///< one position for each dot, and one more to close it
    Engine::AssetRef<Engine::Sprite> pointCircle;
    std::vector<Engine::Ref<ConnectionsPoint>> points;
    Engine::Ref<SpriteConeMaskController> shaderController;
    Engine::Ref<ConnectionsPoint> selectedPoint;
    std::vector<Engine::Color> numberColors = std::vector<Engine::Color>(9, Engine::Color(1, 1, 1, 1));
    Constants::Layers::SortingLayer lineSortingLayer = Constants::Layers::SortingLayer::Default;
    int lineSortingOrder = 0;
    Constants::Layers::SortingLayer pointsSortingLayer = Constants::Layers::SortingLayer::Default;
    int pointsSortingOrder = 1;
    bool autoplaceToNextPoint = true;  ///< kept for the data
    float animationTime = 2;           ///< kept for the data
    float numberNotClickedScale = 0.5f;
    float pointNotClickedScale = 1;
    float numberTargetScale = 1;
    float pointTargetScale = 1;
    float colliderPointsSize = 1.5f;
    AnimationType endingAnimation = AnimationType::goRight;
    float endAnimationTime = 5;   ///< seconds of the fish's fading in
    float endAnimationDelay = 1;  ///< seconds before it

private:
    void Start() override;
    void OnDestroy() override;

    void ForceEndTouch() const;
    void LiftFinger();
    void ColorAll(float alpha);
    void SetLineAlpha(float alpha);
    void SetLineFrom(int first, Engine::Vec3 position);
    void PulseScale(Engine::Transform& part);

    int currentPointIndex = -1;
    bool inEndingAnimation = false;
    bool movingLine = false;
    bool inEndingConnected = false;
    Engine::Ref<FishAnimator> m_fishAnimator;
    Engine::Ref<MinigameConnectionsController> m_controller;
    float m_numberFinishedScale = 1;
    float m_pointFinishedScale = 1;
    bool m_allowTouch = true;
    float m_touchTickTimer = 0;
    bool m_starTouched = false;
    bool m_firstTouchEndgame = true;
    bool m_tweeningLine = false;
    bool m_touchedNextPoint = false;
};

}  // namespace WX
