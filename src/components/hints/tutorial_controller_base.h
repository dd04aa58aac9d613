#pragma once

#include <vector>

#include "components/curves/follow_bezier_curve_base.h"
#include "engine/particles/particle_system.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tween.h"

/// The hand that shows a child who has stopped what to do: a tap, a drag or a path, again and again. The global
/// templates `hint_tap`, `hint_drag` and `hint_path` are ready to place.
class TutorialControllerBase : public Engine::Behaviour {
public:
    enum class TutorialType { move, click, followBezier };

    static void Describe(Engine::Type<TutorialControllerBase>& type);

    /// It shows after `delay` seconds if forced, and otherwise after `timeToShowTutorial`.
    void StartTutorial(bool forceNow = false, float delay = 0);
    /// The hand fades out.
    void StopTutorial();
    /// The child has acted: the wait starts again. A gesture under way goes on.
    void ResetTutorialTimer() { m_timer = 0; }
    void SetFromAndToPositions(Engine::Vec3 from, Engine::Vec3 to);
    /// Only the particles go there: a tapping hand stays where its object is.
    void SetClickPosition(Engine::Vec3 pos) { SetFromAndToPositions(pos, pos); }
    void ShowClickParticles();

    TutorialType tutorialType = TutorialType::move;
    bool showAtStart = true;
    float smoothTime = 1;                           ///< seconds; a gesture takes about twice that
    float timeToShowTutorial = 3;                   ///< idle seconds
    float waitTimeToResetPos = 0.5f;                ///< seconds between gestures
    float sumAlphaMultiplier = 1.2f;                ///< alpha a second, fading in
    Engine::Vec2 minMaxDistForAlphaColor{0.5f, 5};  ///< units from a drag's goal: gone, and fully there

    bool useSpriteRenderer = true;  ///< which of the two is the finger
    Engine::Ref<Engine::SpriteRenderer> fingerRenderer;
    Engine::Ref<Engine::VectorRenderer> fingerSVGRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> extraRenderers;  ///< they fade with it
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    bool trailSetEndColorSameAsStartColor = false;

    bool useCustomZ = false;  ///< points given by code take `zValue`
    float zValue = 0;
    bool assignFromToPosFromTransforms = false;  ///< as it wakes
    Engine::Ref<Engine::Transform> startFromPosTransform;
    Engine::Ref<Engine::Transform> startToPosTransform;
    Engine::Ref<FollowBezierCurveBase> bezierFollower;  ///< carries the finger; none: the first below this object

    Engine::Ref<Engine::ParticleSystem> clickParticles;
    Engine::Ref<Engine::Transform> clickTweenScaleTransform;  ///< what pulses; none: the finger
    Engine::Ref<Engine::Transform> clickTweenMoveTransform;   ///< what bobs

    bool updating = false;    ///< between `StartTutorial` and `StopTutorial`
    Engine::Vec3 fromPos{0};  ///< in the world
    Engine::Vec3 toPos{0};

protected:
    void Wake() override;
    void Update() override;

private:
    Engine::Transform& Finger() const;
    Engine::Transform& PulsingPart() const { return clickTweenScaleTransform ? *clickTweenScaleTransform : Finger(); }
    void TakePointsFromScene();
    void SetAlpha(float alpha);
    Engine::Tween FadeTo(float alpha);

    void BeginSlide();
    void UpdateSlide();
    /// These two move the hand on, and give the most alpha that it may have there.
    float SlideTowardsGoal();
    float SlideAlongCurve();
    void EndSlide();

    void BeginTapping();
    void EndTapping();
    void StopPulse();

    Engine::Color m_trailStartColor;
    Engine::Color m_trailEndColor;
    Engine::Vec3 m_startScale{1};
    Engine::Vec3 m_speed{0};
    float m_bezierVelocity = 0;
    float m_alpha = 0;
    float m_timer = 0;
    bool m_movingTutorial = false;
    bool m_pointsGiven = false;  ///< by code, maybe before it woke
    Engine::Tween m_fadeTweener;
    Engine::Tween m_scaleTweener;
    Engine::Tween m_bobTweener;
};
