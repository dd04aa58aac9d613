#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/math/rotation.h"
#include "engine/scene/behaviour.h"

enum class eEndPointsMode { AUTO, AUTOCLOSED, EXPLICIT };
enum class eWrapMode { ONCE, LOOP };

/// Timed nodes joined by Catmull-Rom segments, with squad between their rotations. It samples the curve, and plays a
/// follower along it frame by frame.
///
/// A segment idx runs from node idx to node idx + 1, and nodes idx - 1 and idx + 2 shape it; so a prepared list of n
/// nodes plays segments 1 .. n - 3. `SetInput` prepares the list: in `AUTO` mode it repeats both end nodes.
class SplineInterpolator : public Engine::Behaviour {
public:
    struct SplineNode {
        Engine::Vec3 Point{0};
        Engine::Quat Rot{1, 0, 0, 0};
        float TimeInSec = 0;
        float T = 0;  ///< 0..1 along the spline
        Engine::Vec2 EaseIO{0, 1};

        SplineNode() = default;
        SplineNode(Engine::Vec3 point, Engine::Quat rotation, float time, Engine::Vec2 easeIO, float t)
            : Point(point), Rot(rotation), TimeInSec(time), T(t), EaseIO(easeIO) {}
        /// Copies all but `T`.
        static SplineNode CopyOf(const SplineNode& other) {
            return SplineNode(other.Point, other.Rot, other.TimeInSec, other.EaseIO, 0);
        }
    };

    using OnEndCallback = Engine::Callback<>;
    using OnAlmostEndedCallback = Engine::Callback<>;

    static void Describe(Engine::Type<SplineInterpolator>& type);

    void Reset();
    void AddPoint(Engine::Vec3 pos, Engine::Quat quat, float timeInSeconds, Engine::Vec2 easeInOut, float tPos);
    std::vector<SplineNode>& Nodes() { return mNodes; }
    const std::vector<SplineNode>& Nodes() const { return mNodes; }
    void SetExplicitMode() { mEndPointsMode = eEndPointsMode::EXPLICIT; }
    void SetAutoCloseMode(float joiningPointTime);

    /// Prepares the nodes for sampling, without starting to play.
    void InitInterpolation(bool bRotations);
    /// False when there are too few nodes to play.
    bool StartInterpolation(Engine::Ref<Engine::Transform> follower, float speed, bool bRotations,
                            OnEndCallback endCallback, eWrapMode mode, OnAlmostEndedCallback onAlmostEndedCallback);
    void EndInterpolation();
    bool SetInput();

    /// Samples at equal times. The list is shared by all interpolators and refilled by every call.
    const std::vector<Engine::Vec3>& GetPositions(int numOfPos) const;
    std::vector<Engine::Vec3> GetPositionsV3(int numOfPos) const;
    std::vector<Engine::Vec3> GetSplinePositions(int divisions) const;
    Engine::Vec3 GetPositionBetweenNodesInT(float time, int currentIndex) const;
    Engine::Vec3 GetPositionAtT(float tPos) const;
    Engine::Vec3 GetHermiteAtTime(float timeParam) const;
    Engine::Quat GetSquad(int idxFirstPoint, float t) const;
    Engine::Quat GetSlerp(int currentIndex, float t) const;
    Engine::Vec3 GetHermiteInternal(int idxFirstPoint, float t) const;
    float GetTime(float time, int currentIndex) const;

    const std::string& State() const { return state; }
    bool Initialized() const { return initialized; }

private:
    void Update() override;
    int Count() const { return static_cast<int>(mNodes.size()); }
    float EasedTime(float time, int idx) const;

    eEndPointsMode mEndPointsMode = eEndPointsMode::AUTO;
    bool initialized = false;
    std::vector<SplineNode> mNodes;
    std::string state;
    bool rotations = false;
    float currentTime = 0;
    int currentIdx = 1;
    Engine::Ref<Engine::Transform> follower;
    OnEndCallback mOnEndCallback;
    OnAlmostEndedCallback mOnAlmostEndedCallback;
    float followerSpeed = 1;
    bool m_almostEndedTweened = false;
};
