#pragma once

#include "engine/tween/curve_path.h"
#include "framework/input/touch_interfaces.h"

class FollowBezierCurveBasic;

namespace VBAMBREL {

/// Moves a follower along a curve to the furthest place near the finger, and never back: for trying a curve by hand.
class TestFingerFollowPath : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    TestFingerFollowPath() { allowTouch = true; }
    static void Describe(Engine::Type<TestFingerFollowPath>& type);

    void OnTouchUpdated(Engine::Vec3 worldPos) override;

    Engine::Ref<Engine::CurvePath> curve;
    Engine::Ref<FollowBezierCurveBasic> follower;
    float m_currentPos = 0;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace VBAMBREL
