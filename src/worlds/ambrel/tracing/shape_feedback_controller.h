#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/curve_path.h"

class FollowBezierCurveBasic;

namespace VBAMBREL {

class AmbrelShape;
struct AmbrelConnector;

/// Shows a child where a stroke goes: a circle at each end, marks that flow from the start to the end in the
/// letter's colours, and a finger that slides along when she has not started for a while.
class AmbrelShapeFeedbackController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelShapeFeedbackController>& type);

    void SetStartAndEndCirclesPosition(const AmbrelConnector& connector);
    void SetFeedbackColors(const AmbrelShape& shape);
    void Activate();
    void Desactivate();
    void StartFeedback() { playingFeedback = true; }
    void EndFeedback();
    void BumpStartPoint();
    void BumpEndPoint();
    void StopStartPointBump();
    void StopEndPointBump();
    /// While a stroke is traced the finger hint keeps away.
    void SetTracingLine(bool tracing);
    void EndFollowers() {}

    bool PlayingFeedback() const { return playingFeedback; }
    bool PlayingFingerFeedback() const { return m_playingFingerFeedback; }

    Engine::Ref<Engine::Transform> feedbackParent;
    Engine::Ref<Engine::Transform> followersParent;
    Engine::Ref<Engine::SpriteRenderer> feedbackFinger;
    Engine::Ref<Engine::SpriteRenderer> startCircle;
    Engine::Ref<Engine::SpriteRenderer> endCircle;
    bool useBezier = false;
    Engine::Ref<Engine::CurvePath> bezierCurve;
    float tickSpeed = 1;
    Engine::Vec3 worldUpVector{0, 1, 0};
    Engine::Gradient gradientColor;
    float timeToShowFeedbackFinger = 4;  ///< seconds
    float tickFingerSpeed = 2.5f;
    Engine::Gradient fingerGradient;

private:
    void Wake() override;
    void Update() override;
    void StartFollowers();
    void UpdateFollowers();
    void UpdateFingerFeedback();
    void Bump(Engine::SpriteRenderer& circle, float startScale);
    void StopBump(Engine::SpriteRenderer& circle, float startScale);
    bool HasCircles();
    /// 0 at the start circle and 1 at the end circle.
    float PlaceBetweenCircles(Engine::Vec3 position) const;

    bool playingFeedback = false;
    bool active = true;
    std::vector<Engine::Ref<FollowBezierCurveBasic>> followers;
    std::vector<Engine::Ref<Engine::Transform>> transforms;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
    std::vector<float> m_places;
    bool m_lastPlayingFeedback = true;
    float m_startCircleScale = 0, m_endCircleScale = 0;
    Engine::Color m_circlesColor;
    bool m_initialized = false;
    bool m_firstFrame = true;
    float m_feedbackTimer = 0;
    bool m_playingFingerFeedback = false;
    float m_fingerPlace = 0;
    Engine::Ref<FollowBezierCurveBasic> m_fingerFollower;
    bool m_tracingLine = false;
    float m_fingerWait = 0;
};

}  // namespace VBAMBREL
