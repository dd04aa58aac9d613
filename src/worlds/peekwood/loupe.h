/*
 * Declares the badge's component: operations that scene data can launch, tween builders that
 * return their handle so that the caller can attach callbacks, and the private flags that decide
 * what a tap means. Progress is told to the rest of the scene through the game events and the two
 * bool variables, not through return values. The tunable times are in seconds.
 */
#pragma once

#include "engine/input/recognizers.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"

namespace PEEKWOOD {

/// The round badge that shows the animal to find. It opens large in the middle, pulsing, until a tap sends it to the
/// corner, where it waits small and wobbles now and then; a tap on it, or a find, brings it back to the middle.
class LoupePKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LoupePKW>& type);

    void LaunchBeginAnimation();
    void AnimateIconAndAddGestureDetection();
    void ChangeSearchModel();
    void EndBeginAnimation();
    void DisplayZoomedLoupeToUser();
    void ScaleToZero();

    Engine::Tween DOGoToTop();
    Engine::Tween DOGoToCenter();
    Engine::Tween DOStartScale();
    void DOEndScaleVoid();
    // The target scale applies to this half alone; the halves that follow use startScale and
    // bumpScale in turn.
    Engine::Tween DOBump(Engine::Vec2 targetScale, float duration);
    Engine::Tween DOInverseBump(Engine::Vec2 targetScale, float duration);
    void DOModelScaleFromZeroToOneVoid(std::function<void()> onComplete);
    // The callback may be null. It runs on arrival, after the pulse has started.
    void LaunchTouchAnimation(std::function<void()> onCenterCallback);
    void AddGestureDetection();

    bool IsInTheMiddle() const { return m_isPlacedToCenter; }
    bool IsAnimating() const { return m_isAnimating; }

    Engine::AssetRef<QY::Modular::GameEvent> startLoupeEvent;
    Engine::AssetRef<QY::Modular::GameEvent> loupeIsSetEvent;
    Engine::AssetRef<QY::Modular::GameEvent> loupeBeginAnimationEvent;
    Engine::AssetRef<QY::Modular::GameEvent> loupeEndAnimationEvent;
    // Optional. Raised as the badge leaves the middle, whereas loupeEndAnimationEvent is raised
    // when it has arrived.
    Engine::AssetRef<QY::Modular::GameEvent> loupeIsEndingAnimationEvent;
    Engine::AssetRef<QY::Modular::GameEvent> displayFirstSearchEvent;
    Engine::AssetRef<QY::Modular::BoolVariable> gameHasStarted;
    Engine::AssetRef<QY::Modular::BoolVariable> loupeIsAnimating;
    Engine::Ref<Engine::Transform> centerPosition;
    Engine::Ref<Engine::Transform> rightTopCornerPosition;
    Engine::Ref<Engine::SceneObject> icon;
    // Enabled while the badge rests in the corner; fullScreenCollider takes over while it is in
    // the middle.
    Engine::Ref<Engine::Collider> smallCollider;
    Engine::Ref<Engine::Collider> fullScreenCollider;
    float timeToTweenRotation = 5;  ///< seconds between wobbles
    Engine::Vec2 startScale{1};
    Engine::Ease startEase = Engine::Ease::OutBack;
    float startScaleDuration = 0.5f;
    Engine::Vec2 endScale{1};
    Engine::Ease endEase = Engine::Ease::InOutSine;
    float endScaleDuration = 0.5f;
    float goToTopDuration = 0.6f;
    float goToCenterDuration = 0.6f;
    float scaleToZeroDuration = 0.4f;
    // When true, the badge is hidden at scale zero on waking, until the opening animation.
    bool enableScale = true;
    Engine::Vec2 bumpScale{1};
    float bumpDuration = 0.5f;

private:
    void Wake() override;
    void Update() override;
    Engine::Task<> StartWhenVisible();
    void OnTap(Engine::TapGesture& gesture);
    void SendToCorner();
    void ArriveInTheMiddle();
    void StartPulse();
    void Wobble();
    bool ReferencesAreSet() const;

    // Covers the whole absence from the corner, including the wait in the middle, not just the
    // time a tween is running.
    bool m_isAnimating = false;
    bool m_isPlacedToCenter = false;
    bool m_isMovingToTop = false;
    bool m_showingNextModel = false;
    // The half of the pulse now running; empty once the badge is on its way to the corner.
    Engine::Tween m_bumpAnimation;
    float m_rotateTweenTimer = 0;
};

}  // namespace PEEKWOOD
