#pragma once

#include <string>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/ambrel/tracing/ambrel_connector.h"

namespace VBAMBREL {

class AmbrelEnvironmentSettings;

/// A letter or number to trace, stroke after stroke. It follows the finger along the current stroke, starts the
/// stroke afresh when the finger strays, turns back or lifts, and hands over to the picture when the last is done.
class AmbrelShape : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static constexpr float kDistanceFromPointToStartNext = 0.8f;  ///< world units: a point counts as passed
    static constexpr float kDistanceToStart = 0.9f;               ///< world units: a touch starts the stroke
    static constexpr char kOnClickSound[] = "SFX/ambrel_sfx_select_color_one_shot.ogg";
    static constexpr char kOnConnectedSound[] = "SFX/ambrel_sfx_select_color_one_shot_v2.ogg";
    static constexpr char kOnOutsideLineSound[] = "SFX/ambrel_sfx_paint_surface_one_shot.ogg";
    static constexpr char kOnTouchReleased[] = "SFX/ambrel_sfx_ui_back_one_shot.ogg";
    static constexpr char kVictorySound[] = "SFX/ambrel_sfx_jingle_victory_one_shot.ogg";

    AmbrelShape() { allowTouch = true; }
    static void Describe(Engine::Type<AmbrelShape>& type);

    /// Its sounds are named here alone; a letter's first touch is answered at once when they are read ahead.
    static void GetSoundsReady(const Engine::Component& user);
    /// Dresses the letter for a picture and starts listening to the finger.
    void Initialize(AmbrelEnvironmentSettings& settings);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    void StartNextConnection(Engine::Vec3 pos);
    void ResetSegment(bool forceEndTouch);
    void UpdateSplineLine(Engine::Vec3 pos);
    bool IsGoingForward() const;
    void InstantiateShape(Engine::Vec3 pos);
    void InstantiateForLineRenderer(Engine::Vec3 pos);
    void PlayConnectedParticles(Engine::Vec3 pos);
    void PlayEndingAnimation();

    /// The last sampled spline of the stroke being traced, shared by all letters.
    static std::vector<Engine::Vec3>& SplinePoints();

    std::string code = "[Add Letter Or Number Code]";
    int index = 0;
    Engine::Ref<Engine::TextRenderer> letterReference;
    std::vector<AmbrelConnector> connectors;
    float minDistanceToDrawPoint = 0.2f;  ///< world units
    int addNodeEveryXPoints = 4;
    float timeToCheckCollisions = 0.1f;  ///< seconds
    float shapePathDuration = 10;        ///< seconds of spline for the whole letter
    bool drawSplineSpoints = true, drawTouchPositions = true;

    ShapeType shapeType = ShapeType::LineRenderer;
    float distanceToInstantiateInstantiationObject = 1;
    int numberOfNodesToInstantiateNextObject = 1;
    bool doubleLineRenderer = false;
    bool useLetterColorForFeedbackGradient = false;
    Engine::Gradient feedbackGradient;
    Engine::Vec2 shapeMaxMinScale{1, 1};
    float totalPathSize = 0;
    std::vector<float> connectorsSize;
    std::vector<float> connectorsSizeNormalized;
    int currentConnectorIndex = 0;
    bool settingPositions = false;
    int numberOfPathPoints = 0;
    bool shapeFinished = false;

private:
    void OnDestroy() override;
    /// In a developer's run: dots at the recorded points, the spline's nodes and its samples.
    void LateUpdate() override;
    void PlaceOverlayDot(size_t& used, Engine::Vec3 at, float radius, Engine::Color color);
    AmbrelConnector& Current() { return connectors.at(currentConnectorIndex); }
    void MakeLines(int strokeIndex);
    void StartFollowParticles(Engine::Vec3 pos);
    void StopFollowParticles(bool clear);

    float m_collisionTimer = 0;
    float m_nextConnectionTimer = 0;
    Engine::Vec3 m_lastInstantiationPoint{0};
    Engine::Ref<AmbrelEnvironmentSettings> m_currentSettings;
    Engine::Ref<Engine::ParticleSystem> m_followParticles;
    bool m_setInstantiationObjectSortingOrderSameAsLineRenderer = false;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_overlayDots;
};

}  // namespace VBAMBREL
