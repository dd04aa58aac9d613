#pragma once

#include "engine/math/curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/curve_path.h"

/// Carries its object along a curve, by itself or as `position` is changed. Somebody has to call its three updating
/// functions: in a scene, place one of its subclasses.
class FollowBezierCurveBase : public Engine::Behaviour {
public:
    enum class BezierPathType {
        Once,       ///< after `PlayOnceAnimation`
        ClampLoop,  ///< again and again from the start, fading in and out
        PingPongLoop,
        OneSideToTheOther,  ///< no motion of its own
    };

    static void Describe(Engine::Type<FollowBezierCurveBase>& type);

    virtual void OnStartUpdating();
    virtual void OnUpdate();
    /// Takes a `Once` follower back to the start.
    virtual void OnEndedUpdating();

    void PlayOnceAnimation(bool play) { m_playingOnceAnimation = play; }
    /// Starts the loop afresh, without its delay. It needs `spriteRend`.
    void ResetFastAnimation();
    void SetToStartPosition();

    Engine::Ref<Engine::CurvePath> bezier;  ///< none: the first on or below the parent
    float position = 0.001f;                ///< 0..1 along the curve
    bool rotateAlongCurve = true;           ///< its x axis leads
    bool useYAxisToInvert = true;           ///< which axis is mirrored on the way back; the scale must be even
    bool invertAxis = false;
    bool alwaysForward = false;     ///< never mirrored
    bool useFastAnimation = false;  ///< moves by itself
    BezierPathType bezierPathType = BezierPathType::ClampLoop;
    float bezierFollowTime = 0.1f;      ///< curves a second; when smooth, the seconds of smoothing
    float delay = -1;                   ///< seconds before each run
    bool m_useSmoothAnimation = false;  ///< a `ClampLoop` slows as it nears the end
    bool useAnimationCurve = false;
    Engine::Curve animationCurve = Engine::Curve::Linear(0, 0, 1, 1);  ///< from `position` to the place on the curve
    Engine::Ref<Engine::SpriteRenderer> spriteRend;  ///< a `ClampLoop` fades these two, in `spriteColor`
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Color spriteColor;
    int bezierDirection = 1;
    Engine::Event<> onEndedUpdating;  ///< a `Once` follower was taken back
    Engine::Event<> onOnceAnimationFinished;

private:
    void FindCurve();
    void Move();
    /// Counts the delay; true while it lasts.
    bool Waiting();
    void AdvanceLoop();
    void AdvancePingPong();
    void AdvanceOnce();
    void Fade();
    void Place();
    void Mirror(bool forward);
    void FaceTowards(Engine::Vec3 point);

    float m_currentDelay = 0;
    float m_lastPosition = 0;
    float m_speedRef = 0;
    bool m_setToPosition = true;
    bool m_playingOnceAnimation = false;
};
