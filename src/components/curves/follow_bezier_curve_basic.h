#pragma once

#include "engine/tween/curve_path.h"

/// Keeps its object at `position` on a curve, for a tween or an animation to drive.
class FollowBezierCurveBasic : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FollowBezierCurveBasic>& type);

    /// Moves the object at once while the follower runs, so that what rides with it can be placed in the same frame.
    /// A `position` written directly is taken up on the next update.
    void SetPosition(float t);

    Engine::Ref<Engine::CurvePath> bezier;
    float position = 0.001f;       ///< 0..1 along the curve
    bool rotateAlongCurve = true;  ///< its z axis leads, which shows a flat picture edge on

private:
    void Update() override;
    void Place();

    float m_lastPos = -1;
};
