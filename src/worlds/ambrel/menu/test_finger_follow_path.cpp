/*
 * On each touch update, samples the curve from the current place to its end and moves the follower
 * to the last sample within kReach of the finger.
 */
#include "worlds/ambrel/menu/test_finger_follow_path.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace VBAMBREL {
namespace {

constexpr float kStep = 0.01f;
constexpr float kReach = 0.25f;  // world units

}  // namespace

void TestFingerFollowPath::Describe(Type<TestFingerFollowPath>& type) {
    type.Field("curve", &TestFingerFollowPath::curve).Required();
    type.Field("follower", &TestFingerFollowPath::follower).Required();
    type.Field("m_currentPos", &TestFingerFollowPath::m_currentPos);
}
ENGINE_REGISTER(TestFingerFollowPath);

void TestFingerFollowPath::Start() { QY::TouchManager::AddTouchListener(this); }

void TestFingerFollowPath::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

void TestFingerFollowPath::OnTouchUpdated(Vec3 worldPos) {
    if (!curve || !follower) return;
    // Adding 0.5 rounds to the nearest step where the float division falls just short: from 0.4,
    // 0.6 / 0.01 gives 60, and i runs from 0 to 60.
    const int steps = static_cast<int>((1 - m_currentPos) / kStep + 0.5f);
    // Kept apart, as the loop changes m_currentPos and later samples must not shift with it.
    const float from = m_currentPos;
    for (int i = 0; i <= steps; ++i) {
        const float place = std::min(1.f, from + kStep * static_cast<float>(i));
        if (Distance(Vec2(curve->PointAt(place)), Vec2(worldPos)) < kReach) {
            follower->SetPosition(place);
            m_currentPos = place;
        }
    }
}

}  // namespace VBAMBREL
