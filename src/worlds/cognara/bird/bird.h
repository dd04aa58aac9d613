#pragma once

#include <functional>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace Cognara {

/// The bird of the apple level, made of sprite parts that it moves itself. It flies in once the scene is showing and
/// idles on its perch: the body sways, the wing flaps and the beak opens now and then, and the eyes blink. The level
/// sends it to apples to eat, back to its perch, and off the screen.
class Bird : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::Type<Bird>& type);

    void MoveToStart(Action onComplete = {});
    void ResetToStart();
    /// Its own depth stays. `onKill` runs if another flight cuts this one short.
    void MoveTo(Engine::Vec3 position, Action onComplete, Action onKill);
    Engine::Tween ComeBack(Action onComplete, Action onKill);
    Engine::Tween LeaveScreen();
    /// Not placed anywhere yet: the caller puts it in its own sequence.
    Engine::Sequence JumpingBird();
    Engine::Sequence MakePeakOpen(Action onKill = {});
    void StopOpeningPeak();
    void MakeWingFlap(bool infinity);
    void StopWingFlap();
    Engine::Tween MakeBodyRotate();
    Engine::Sequence CloseWink();
    void PlayIddleAnimationOnInterval();
    void StopIddleAnimationOnInterval();
    Engine::Routine PlayIddleAnimationOnIntervalAsync();
    Engine::Routine PlayCloseWinkAnimationOnIntervalAsync();
    bool IsFlying() const { return m_currentTween && m_currentTween.IsPlaying(); }

    Engine::Ref<Engine::SceneObject> colorBubble;
    Engine::Ref<Engine::Transform> startTransform;
    Engine::Ref<Engine::Transform> body, wing, peak;
    Engine::Ref<Engine::Transform> offScreenTarget;
    Engine::Ref<Engine::Transform> topWink, bottomWink, topWinkTargetPosition, bottomWinkTargetPosition;
    // Seconds, and degrees.
    float moveDuration = 0.7f;
    float moveOffScreenDuration = 1;
    float moveToStartDuration = 1;
    Engine::Vec3 flapWingTargetRotation{0, 0, 30};
    float flapWingDuration = 0.25f;
    int numberOfPeakLoops = 4;
    Engine::Vec3 peakOpenTargetRotation{0, 0, 25};
    float peakOpenDuration = 0.25f;
    float closeWinkDuration = 0.25f;
    float delayBetweenCloseWink = 0.25f;
    float closeWinkInterval = 2.5f;
    float iddleRotateTarget = 1;
    float iddleInterval = 1;

    Engine::Ref<Engine::SceneObject> Apple;
    Engine::Ref<Engine::Renderer> Renderer;  ///< the body's

private:
    void Start() override;
    Engine::Task<> FlyInOnceShowing();
    void CutCurrentFlight(Action onKill);

    Engine::Vec3 m_startPosition{0};
    Engine::Vec3 m_startRotation{0};
    Engine::Tween m_currentTween;
    Action m_onCurrentTweenKill;
    Engine::Tween m_offScreenTween;
    Engine::Tween m_bodyRotateTween;
    Engine::Sequence m_wingFlapTween;
    Engine::Vec3 m_wingStartRotation{0};
    Action m_onWingFlapTweenKill;
    Engine::Sequence m_peakOpenTween;
    Action m_onPeakOpenTweenKill;
    Engine::Sequence m_closeWinksTween;
    Engine::RoutineHandle m_iddleAnimationRoutine, m_closeWinkAnimationRoutine;
};

}  // namespace Cognara
