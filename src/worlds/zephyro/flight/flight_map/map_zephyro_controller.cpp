/*
 * Opens a flight map in a fixed order and tidies up when it is destroyed. StartSequence gathers
 * the map's parts, holds the camera, waits a bounded number of frames for the game manager,
 * reports the level start and fills in the game state; then it has the player placed and stops the
 * loading animation. PlacePlayerToStartPosition runs directly when the manager exists, or later
 * from its initialisation event, and releases the camera through camUpdating. Tutorial maps leave
 * the sequence early.
 */
#include "worlds/zephyro/flight/flight_map/map_zephyro_controller.h"

#include <algorithm>
#include <cctype>

#include "components/backgrounds/background_parallax_v2.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/zephyro/flight/flight_map/camera_controller_map_zephyro.h"
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"
#include "worlds/zephyro/flight/map_events/zephyro_main_events_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/world/analytics.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr int kManagerAttempts = 50;
constexpr int kStateAttempts = 200;
constexpr float kLoadingScreenDelay = 0.2f;  // seconds

std::string Lowered(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // signed, so each byte is taken as unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void MapZephyroController::Describe(Type<MapZephyroController>& type) {
    using Self = MapZephyroController;
    type.Field("mapCode", &Self::mapCode);
    type.Field("isTutorialMap", &Self::isTutorialMap);
    type.Field("gameState", &Self::gameState);
    type.Field("cameraController", &Self::cameraController);
    type.Field("playerStartPosition", &Self::playerStartPosition);
    type.Field("parallax", &Self::parallax);
    type.Field("camUpdating", &Self::camUpdating);
    type.Field("skyTopColor", &Self::skyTopColor);
    type.Field("skyCenterColor", &Self::skyCenterColor);
    type.Field("skyBottomColor", &Self::skyBottomColor);
    type.Field("topGroundColor", &Self::topGroundColor);
    type.Field("bottomGroundColor", &Self::bottomGroundColor);
    type.Field("spaceCenterColor", &Self::spaceCenterColor);
    type.Field("spaceTopColor", &Self::spaceTopColor);
    type.Field("analyticsMapId", &Self::analyticsMapId);
    type.Operation("PlacePlayerToStartPosition", &Self::PlacePlayerToStartPosition);
    type.Operation("InitParallaxForPaintshop", &Self::InitParallaxForPaintshop);
    type.Operation("TweenForegroundCloudsToAlphaZero", &Self::TweenForegroundCloudsToAlphaZero);
    type.Operation("TweenForegroundCloudsToDefault", &Self::TweenForegroundCloudsToDefault);
    type.Operation("ResetSkyColorsToDefault", &Self::ResetSkyColorsToDefault);
    type.Operation("ResetGroundColorsToDefault", &Self::ResetGroundColorsToDefault);
}
ENGINE_REGISTER(MapZephyroController);

void MapZephyroController::Start() { StartRoutine(StartSequence()); }

Routine MapZephyroController::StartSequence() {
    m_mapEventsController = GetComponentInChildren<ZephyroMainEventsController>();
    // Inactive cloud groups are collected too, so those switched on later are already in the list.
    m_cloudControllers = GetComponentsInChildren<ZephyroSetCloudsColors>(Inactive::Include);
    // Stays false until PlacePlayerToStartPosition has put the player in place.
    if (camUpdating) camUpdating->SetFalse();
    if (!cameraController) cameraController = FindComponent<CameraControllerMapZephyro>();
    if (isTutorialMap) co_return;

    auto manager = GameManagerZephyro::Instance();
    // Gives up after 50 frames, so manager may still be null from here on and has to be tested
    // below.
    for (int attempt = 0; !manager && attempt < kManagerAttempts; ++attempt) {
        co_await NextFrame();
        manager = GameManagerZephyro::Instance();
    }

    std::string mapName;
    if (analyticsMapId && !analyticsMapId->IsNullOrEmpty()) {
        mapName = analyticsMapId->text();
    } else {
        const bool starvane = manager && manager->App() == GameManagerZephyro::AppCode::Starvane;
        // Without a manager the prefix is zephyro_. A mapCode text of Canyon then gives
        // zephyro_canyon, and an unset mapCode gives the bare prefix.
        mapName = (starvane ? "starvane_" : "zephyro_") + Lowered(mapCode ? mapCode->text() : std::string());
    }
    Analytics::SendEvent_LevelStartFirstRound(mapName);

    const Vec3 start = playerStartPosition ? playerStartPosition->Position() : Vec3(0);
    if (cameraController) cameraController->PlaceCameraToStartPosition(start);

    for (int attempt = 0; !gameState && attempt < kStateAttempts; ++attempt) {
        GameManagerZephyro::AssignGameStateIfNull(gameState);
        if (!gameState) co_await NextFrame();
        if (const auto camera = QY::Constants::Cam::Main()) camera->GetTransform().Root().SetPosition(start);
    }
    if (!gameState) {
        // Not fatal: the sequence goes on to place the player and stop the loading animation.
        Log::Error("Could not find map state");
    } else if (mapCode) {
        gameState->CurrentMapCode = mapCode->text();
    }

    // A late manager has the player placed through its event; the loading animation is stopped
    // below without waiting for that.
    if (manager) {
        PlacePlayerToStartPosition();
    } else {
        GameManagerZephyro::OnInitializedSingleton().Add(this, &MapZephyroController::PlacePlayerToStartPosition);
    }

    co_await Seconds(kLoadingScreenDelay);
    if (const auto scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();
}

void MapZephyroController::PlacePlayerToStartPosition() {
    if (!playerStartPosition) playerStartPosition = SceneObject::Create("player_start")->GetTransform();
    const auto player = GameManagerZephyro::GetPlayerInstance();
    if (!player) return Log::Error("Player could not be found!");
    player->SetActive(true);
    const Vec3 start = playerStartPosition->Position();
    // z is forced to 0: a start point at (5, 12, 3) puts the player at (5, 12, 0).
    player->GetTransform().SetPosition({start.x, start.y, 0});

    Vec3 cameraTarget = player->GetTransform().Position();
    if (const auto movement = PlayerControllerZephyro::MovementController()) {
        movement->AllowMovement();
        movement->ResetMovement();
        // Asked for after the player has been moved and the movement reset, so that the target
        // belongs to the new place. Without a movement controller the player's own position
        // serves.
        cameraTarget = movement->GetCameraTargetPosition();
    }
    if (camUpdating) camUpdating->SetTrue();
    if (cameraController) cameraController->PlaceCameraToStartPosition(cameraTarget);
    StartRoutine(InitParallaxAfterTwoFrames());
}

void MapZephyroController::InitParallaxForPaintshop() { StartRoutine(InitParallaxAfterTwoFrames()); }

// Two frames pass first, so the parallax is initialised after the frame in which the player and
// camera were placed.
Routine MapZephyroController::InitParallaxAfterTwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
    if (parallax) parallax->Init();
}

void MapZephyroController::OnDestroy() {
    // The sequence is killed before the reset, or it could go on writing its colours over the
    // defaults.
    if (!m_groundColorsEqualsInitial) {
        m_groundSequence.Kill();
        ResetGroundColorsToDefault();
    }
    // Matches StartSequence, which leaves a tutorial map before sending its level start.
    if (!isTutorialMap) Analytics::SendEvent_TotalRoundsPlayed();
}

}  // namespace ZEPHYRO
