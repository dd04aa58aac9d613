#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/game_event.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/flight/flight_map/camera_zephyro_data.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

namespace Engine {
class CircleCollider;
class SpriteRenderer;
}  // namespace Engine

namespace ZEPHYRO {

class ZephyroMainEventsController;
class ZephyroMapMainEventBase;

/// A spot of the map that holds one mission. Out of view it keeps near the plane's height; when the plane comes
/// within reach it launches its mission and sends the plane to it; when the mission is over it sets the plane free and
/// waits to be given another.
class ZephyroMapEventLauncher : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroMapEventLauncher>& type);

    void InstantiateEventAndAssign(Engine::Ref<ZephyroMapMainEventBase> eventTemplate);
    void SendAnalyticsEvent();
    void DisableZone();
    void LaunchEventIfInZone();
    void SetNotInZone();
    void FreePlayer();
    void LaunchEvent();
    void SetInZoneForMandatoryEvents();
    void PlacePlayerToPosition();

    bool ZoneIsActive() const { return m_zoneIsActive; }
    bool EventLaunched() const { return m_eventLaunched; }

    Engine::AssetRef<PlayerZephyroModularData> PlayerModules;
    Engine::AssetRef<CameraZephyroData> CameraModules;
    Engine::AssetRef<QY::Modular::IntVariable> ExplorationEncountersCounter;
    Engine::AssetRef<QY::Modular::IntVariable> ExplorationClicksCounter;
    Engine::AssetRef<QY::Modular::GameEvent> onZoneEntered;
    Engine::AssetRef<QY::Modular::GameEvent> onZoneExited;
    Engine::AssetRef<QY::Modular::GameEvent> onEventLaunched;
    Engine::AssetRef<QY::Modular::GameEvent> showCinematicBands;
    Engine::AssetRef<QY::Modular::GameEvent> hideCinematicBands;
    Engine::Ref<Engine::Transform> camPositioner;
    SoundString onEventLaunchedSound;
    float xDistanceToPlaceCamera = 30;
    float xDistanceToLaunch = 10;
    float yPosOffsetFromPlayer = -2;
    Engine::Vec2 clampedYMinMaxPositions{0};
    float camStartAnimationSize = 16;
    float playerSpeedMultiplierInZone = 0.66f;
    float rotationMultiplier = 3;
    Engine::Ref<Engine::CircleCollider> circleCollider;
    Engine::Ref<Engine::CircleCollider> onTappedLaunchEventCollider;
    Engine::Ref<ZephyroMapMainEventBase> eventToLaunch;
    Engine::Ref<Engine::Transform> characterPosition;
    Engine::Ref<Engine::Transform> positionToGo;
    Engine::Ref<ZephyroMainEventsController> eventsController;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> starRends;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    bool m_inZone = false;
    bool m_eventLaunched = false;
    bool m_zoneIsActive = true;
};

}  // namespace ZEPHYRO
