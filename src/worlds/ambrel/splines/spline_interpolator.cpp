/*
 * Keeps a list of timed nodes and reads a smooth path from it, either at a requested place or
 * frame by frame for a follower. Nodes are added first, closed into a ring if wanted, then
 * prepared by SetInput, which InitInterpolation and StartInterpolation both call; the curve reads
 * rely on an extra node at each end. Update moves `currentTime` forward, steps `currentIdx`
 * through the segments and places the follower, with `state` deciding whether it runs, stops or
 * loops.
 */
#include "worlds/ambrel/splines/spline_interpolator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "worlds/ambrel/splines/math_utils.h"

using namespace Engine;

namespace {

constexpr float kAlmostEndedLead = 0.25f;  // seconds of playback before the last node

struct SharedPositions {
    std::vector<Vec3> positions;
};

float Dot4(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

void SplineInterpolator::Describe(Type<SplineInterpolator>& type) {
    type.Field("followerSpeed", &SplineInterpolator::followerSpeed);
    type.Field("state", &SplineInterpolator::state);
    type.Field("currentIdx", &SplineInterpolator::currentIdx);
    type.Operation("Reset", &SplineInterpolator::Reset);
}
ENGINE_REGISTER(SplineInterpolator);

// Playback halts, because Update does nothing in the "Reset" state. The follower, the callbacks
// and the speed stay as they were.
void SplineInterpolator::Reset() {
    mNodes.clear();
    currentIdx = 1;
    state = "Reset";
    currentTime = 0;
    rotations = false;
    mEndPointsMode = eEndPointsMode::AUTO;
}

void SplineInterpolator::AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut, float tPos) {
    mNodes.emplace_back(pos, quat, timeInSeconds, easeInOut, tPos);
}

// Leaves the list as an outer point, the nodes, a copy of the first at the joining time, and
// another outer point; four nodes become seven. Each outer point lies towards the neighbour across
// the seam, at the distance of the other neighbour, so the path arrives and leaves in the same
// direction. SetInput adds no more nodes in this mode.
void SplineInterpolator::SetAutoCloseMode(float joiningPointTime) {
    if (mNodes.size() < 2) return;
    mEndPointsMode = eEndPointsMode::AUTOCLOSED;
    SplineNode joining = SplineNode::CopyOf(mNodes.front());
    joining.TimeInSec = joiningPointTime;
    mNodes.push_back(joining);

    // The joining copy is already at the back, so the true last node is the one before it.
    const Vec3 first = mNodes.front().Point, second = mNodes[1].Point, last = mNodes[mNodes.size() - 2].Point;
    SplineNode before = SplineNode::CopyOf(mNodes.front());
    before.Point = first + Normalized(last - first) * Distance(second, first);
    SplineNode after = SplineNode::CopyOf(joining);
    after.Point = first + Normalized(second - first) * Distance(last, first);
    mNodes.insert(mNodes.begin(), before);
    mNodes.push_back(after);
}

void SplineInterpolator::InitInterpolation(bool bRotations) {
    rotations = bRotations;
    m_almostEndedTweened = false;
    SetInput();
    initialized = true;
}

// Playing goes on from the current time and index, which Reset puts back to the start.
bool SplineInterpolator::StartInterpolation(Ref<Transform> newFollower, float speed, bool bRotations,
                                            OnEndCallback endCallback, eWrapMode mode,
                                            OnAlmostEndedCallback onAlmostEndedCallback) {
    follower = newFollower;
    followerSpeed = speed;
    mOnEndCallback = std::move(endCallback);
    mOnAlmostEndedCallback = std::move(onAlmostEndedCallback);
    rotations = bRotations;
    state = mode == eWrapMode::ONCE ? "Once" : "Loop";
    return SetInput();
}

// Update does nothing without a follower, so dropping it is enough to stop; the nodes stay for
// sampling.
void SplineInterpolator::EndInterpolation() {
    follower = {};
    currentTime = 0;
}

bool SplineInterpolator::SetInput() {
    if (mNodes.size() < 2) {
        Log::Error("Invalid number of points");
        return false;
    }
    if (rotations) {
        for (size_t i = 0; i + 1 < mNodes.size(); ++i) {
            // q and -q are the same rotation, but Slerp would go the long way between them.
            // Working from front to back matches each node to one already settled.
            if (Dot4(mNodes[i].Rot, mNodes[i + 1].Rot) < 0) mNodes[i + 1].Rot = -mNodes[i + 1].Rot;
        }
    }
    switch (mEndPointsMode) {
        case eEndPointsMode::AUTO: {
            // The copies come first because inserting moves the elements. Nodes A B C become A A B
            // C C, which play as segments 1 and 2; each call in this mode adds another pair.
            const SplineNode first = mNodes.front(), last = mNodes.back();
            mNodes.insert(mNodes.begin(), first);
            mNodes.push_back(last);
            return true;
        }
        case eEndPointsMode::AUTOCLOSED:
            return true;
        case eEndPointsMode::EXPLICIT:
            if (mNodes.size() > 3) return true;
            Log::Error("Invalid number of points");
            return false;
    }
    return false;
}

void SplineInterpolator::Update() {
    const int n = Count();
    if (state == "Reset" || state == "Stopped" || n < 4 || !follower) return;
    currentTime += Time::Delta() * followerSpeed;

    // The lead is counted in spline time, so at followerSpeed 2 it lasts an eighth of a second.
    if (!m_almostEndedTweened && currentIdx >= n - 3 &&
        currentTime >= mNodes[currentIdx + 1].TimeInSec - kAlmostEndedLead) {
        m_almostEndedTweened = true;
        mOnAlmostEndedCallback();
    }
    if (currentTime >= mNodes[currentIdx + 1].TimeInSec) {
        // At most one step is taken per frame. After a long frame Ease holds t at 1, and the
        // follower waits at the end of the new segment.
        if (currentIdx < n - 3) {
            ++currentIdx;
        } else if (state != "Loop") {
            // Set before the callback, so that a new run started from inside it is not
            // overwritten.
            state = "Stopped";
            follower->SetPosition(mNodes[n - 2].Point);
            if (rotations) follower->SetRotation(mNodes[n - 2].Rot);
            mOnEndCallback();
            return;
        } else {
            currentTime = 0;
            currentIdx = 1;
        }
    }
    // The almost-ended callback may have called EndInterpolation.
    if (!follower) return;
    const float t = EasedTime(currentTime, currentIdx);
    follower->SetPosition(GetHermiteInternal(currentIdx, t));
    if (rotations) follower->SetRotation(GetSquad(currentIdx, t));
}

float SplineInterpolator::EasedTime(float time, int idx) const {
    const SplineNode& node = mNodes[idx];
    return MathUtils::Ease(GetTime(time, idx), node.EaseIO.x, node.EaseIO.y);
}

// A segment that takes no time counts as finished, which avoids a division by zero.
float SplineInterpolator::GetTime(float time, int idx) const {
    const float span = mNodes[idx + 1].TimeInSec - mNodes[idx].TimeInSec;
    return span > 0 ? (time - mNodes[idx].TimeInSec) / span : 1;
}

Vec3 SplineInterpolator::GetHermiteInternal(int idx, float t) const {
    const Vec3 p0 = mNodes[idx - 1].Point, p1 = mNodes[idx].Point, p2 = mNodes[idx + 1].Point,
               p3 = mNodes[idx + 2].Point;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1 + (3 * t2 - 2 * t3) * p2 + (t3 - 2 * t2 + t) * (p2 - p0) * 0.5f +
           (t3 - t2) * (p3 - p1) * 0.5f;
}

// The control at a shared node comes out the same from either segment, which keeps the turning
// smooth across it.
Quat SplineInterpolator::GetSquad(int idx, float t) const {
    const Quat q0 = mNodes[idx - 1].Rot, q1 = mNodes[idx].Rot, q2 = mNodes[idx + 1].Rot, q3 = mNodes[idx + 2].Rot;
    const Quat a1 = MathUtils::GetSquadIntermediate(q0, q1, q2);
    const Quat a2 = MathUtils::GetSquadIntermediate(q1, q2, q3);
    return MathUtils::GetQuatSquad(t, q1, q2, a1, a2);
}

// Here idx names the node where the segment ends, not where it starts.
Quat SplineInterpolator::GetSlerp(int idx, float t) const {
    if (idx < 1) return mNodes.at(0).Rot;
    return Engine::Slerp(mNodes.at(idx - 1).Rot, mNodes.at(idx).Rot, t);
}

Vec3 SplineInterpolator::GetPositionBetweenNodesInT(float time, int idx) const {
    return GetHermiteInternal(idx, EasedTime(time, idx));
}

const std::vector<Vec3>& SplineInterpolator::GetPositions(int numOfPos) const {
    std::vector<Vec3>& positions = Engine::State<SharedPositions>().positions;
    const int n = Count();
    if (n < 4) return positions;
    positions.clear();
    const float total = mNodes.back().TimeInSec;
    int idx = 1;
    // Set once the last played node is passed. In explicit mode the closing control node may have
    // a later time, and samples in that stretch stay on the last played node.
    bool holding = false;
    for (int i = 0; i < numOfPos; ++i) {
        // The end itself is not sampled: five samples over 10 seconds fall at 0, 2, 4, 6 and 8.
        const float time = total * (static_cast<float>(i) / static_cast<float>(numOfPos));
        if (!holding && mNodes[idx + 1].TimeInSec <= time) {
            if (idx < n - 3) {
                ++idx;
            } else {
                holding = true;
            }
        }
        positions.push_back(holding ? mNodes[n - 2].Point : GetPositionBetweenNodesInT(time, idx));
    }
    return positions;
}

// Returns a copy that later calls leave alone. The count is tested here because GetPositions,
// given too few nodes, hands back the shared list as it was.
std::vector<Vec3> SplineInterpolator::GetPositionsV3(int numOfPos) const {
    if (Count() < 4) return {};
    return GetPositions(numOfPos);
}

std::vector<Vec3> SplineInterpolator::GetSplinePositions(int divisions) const {
    const int n = Count();
    if (divisions <= 0 || n < 4) return {};
    std::vector<Vec3> points;
    const int step = divisions / n;
    int idx = 1, time = 0;
    for (int i = 0; i < divisions; ++i, time += step) {
        if (mNodes[idx + 1].TimeInSec <= static_cast<float>(time) && idx < n - 3) ++idx;
        points.push_back(GetHermiteInternal(idx, GetTime(static_cast<float>(time), idx)));
    }
    return points;
}

Vec3 SplineInterpolator::GetPositionAtT(float tPos) const {
    int idx = 1;
    for (int i = 1; i + 1 < Count(); ++i) {
        // With T values 0, 0, 0.5, 1, 1 a tPos of 0.75 picks i = 2 and t 0.5. A repeated end node
        // makes an empty range and cannot match; tPos 0 matches nothing and keeps segment 1, at
        // its start.
        if (mNodes[i].T < tPos && tPos <= mNodes[i + 1].T) {
            idx = i;
            break;
        }
    }
    const float span = mNodes[idx + 1].T - mNodes[idx].T;
    const float t = span > 0 ? (tPos - mNodes[idx].T) / span : 1;
    return GetHermiteInternal(idx, MathUtils::Ease(t, mNodes[idx].EaseIO.x, mNodes[idx].EaseIO.y));
}

// Needs a prepared list. Times past the last played node give that node, and times before the
// first are held to it by Ease.
Vec3 SplineInterpolator::GetHermiteAtTime(float timeParam) const {
    const int n = Count();
    if (timeParam >= mNodes[n - 2].TimeInSec) return mNodes[n - 2].Point;
    int idx = 1;
    while (idx + 1 < n - 2 && timeParam >= mNodes[idx + 1].TimeInSec) ++idx;
    return GetPositionBetweenNodesInT(timeParam, idx);
}
