/*
 * Drives the hangar screen: it places the plane, opens the map panel, lets the child pick a scene
 * and then a plane, and loads the scene, with a guided first take-off before it when playTutorial
 * is set. Begin waits for the managers and ends in OpenMap; SelectSceneToLoadName closes the map
 * into StartVehicleSelection; OnGameSelectionComplete leads to LaunchTutorial or
 * LoadSelectedScene. useVehicleSelectionMultiple decides between selectors that pop up in place
 * and a panel that slides up. The take-off alters shared movement data and camera variables, so
 * their values are saved before and given back afterwards.
 */
#include "worlds/zephyro/menus_and_minigames/menus/paintshop_controller_zephyro.h"

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "components/distance/wave_sine_movement.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/zephyro/flight/flight_map/camera_controller_map_zephyro.h"
#include "worlds/zephyro/flight/flight_map/map_zephyro_controller.h"
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/world/analytics.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"
#include "worlds/zephyro/menus_and_minigames/menus/plane_tools_hiding.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr const char* kLevelName = "paintshop_selector";
constexpr const char* kFirstMoveAction = "tutorial_first_move";
// Where the plane waits when the scene names no place for it.
constexpr Vec3 kFarPoint{1000, 0, 0};
// The framework's strong orange, which the path's dots flash in.
constexpr Color kStrongOrange{244 / 255.f, 111 / 255.f, 20 / 255.f, 1};

constexpr int kTrailShownFrames = 3;  // the plane's trail is drawn once where it was placed, then hidden
constexpr int kRabbitRounds = 10;     // of its two actions before the last one loops

constexpr float kNoSwitchPanelDrop = 1.2f;  // of the panel's height, below its place before it rises
constexpr float kPanelDelay = 0.1f;         // seconds
constexpr float kPlaneEntrySeconds = 1;
constexpr float kPlaneEntryDelay = 0.12f;

// The arrow that points at the button under the plane sways beside it.
constexpr const char* kSelectArrowTween = "select_arrow";
constexpr float kArrowFadeInSeconds = 0.75f, kArrowFadeInDelay = 1;
constexpr float kArrowSwayX = -0.25f;  // local units
constexpr float kArrowSwaySeconds = 0.5f;
constexpr float kArrowFadeOutSeconds = 0.5f;

// The planes to choose from pop in one after the other once the panel is nearly up, and shrink away together.
constexpr float kSelectorPopSeconds = 0.4f, kSelectorPopOvershoot = 2;
constexpr float kSelectorsAfterPanel = 0.8f;  // of the panel's move
constexpr float kSelectorStagger = 0.14f;     // seconds
constexpr float kSelectorShrinkSeconds = 0.33f;
constexpr float kSelectorFadeSeconds = 0.2f;
constexpr float kPlaneSettleSeconds = 0.25f;
constexpr float kTutorialAfterClosing = 0.7f;  // seconds

// The flash round the chosen plane as the first flight begins.
constexpr float kHighlightFadeSeconds = 0.25f, kHighlightLitSeconds = 0.5f;
constexpr float kHighlightTurn = 45;  // degrees
constexpr float kHighlightTurnSeconds = 1;
constexpr float kHighlightSwell = 1.2f, kHighlightSwellSeconds = 0.5f;

// The hand that shows the child to hold a finger down.
constexpr float kHintFadeSeconds = 0.5f, kHintDelay = 1;
constexpr float kHintPulse = 0.75f, kHintPulseSeconds = 0.5f;
constexpr float kHintFadeOutSeconds = 1;

// The dots of the path light up one after the other, each swelling just before.
constexpr float kDotStagger = 0.15f, kDotSwellLead = 0.1f;  // seconds
constexpr float kDotSwell = 1.4f, kDotSwellSeconds = 0.33f;
constexpr float kDotFlashSeconds = 0.15f;

// The plane's first take-off: quick to speed up and slow to turn, each easing back to the plane's own.
constexpr float kTakeOffAcceleration = 4, kTakeOffAccelerationSeconds = 1.5f;
constexpr float kTakeOffTurnSpeed = 0.1f, kTakeOffTurnSeconds = 2.25f;
constexpr float kIdleSpeedSeconds = 1.5f;  // to the plane's own speed without a finger, once it is in the air
constexpr float kTutorialOver = -100000;   // a clock that will not reach the tutorial's end again

// What the hangar reports of its own workings goes to the "Paintshop" trace, which is off unless asked for.

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

}  // namespace

void PaintshopControllerZephyro::MapColors::Describe(Type<MapColors>& type) {
    type.Field("topColor", &MapColors::topColor);
    type.Field("centerColor", &MapColors::centerColor);
    type.Field("bottomColor", &MapColors::bottomColor);
    type.Field("seaColor", &MapColors::seaColor);
    type.Field("nearCloudsTopColor", &MapColors::nearCloudsTopColor);
    type.Field("nearCloudsBottomColor", &MapColors::nearCloudsBottomColor);
    type.Field("middleCloudsTopColor", &MapColors::middleCloudsTopColor);
    type.Field("middleCloudsBottomColor", &MapColors::middleCloudsBottomColor);
    type.Field("farAwayCloudsTopColor", &MapColors::farAwayCloudsTopColor);
    type.Field("farAwayCloudsBottomColor", &MapColors::farAwayCloudsBottomColor);
}

void PaintshopControllerZephyro::Describe(Type<PaintshopControllerZephyro>& type) {
    using Self = PaintshopControllerZephyro;
    type.Field("zephyroGameState", &Self::zephyroGameState);
    type.Field("PlayerModules", &Self::PlayerModules);
    type.Field("CameraModules", &Self::CameraModules);
    type.Field("playerPosition", &Self::playerPosition);
    type.Field("specialBalloonPosition", &Self::specialBalloonPosition);
    type.Field("onPlaneChangedParticles", &Self::onPlaneChangedParticles);
    type.Field("firstVehicleSelected", &Self::firstVehicleSelected);
    type.Field("showPlayerTrail", &Self::showPlayerTrail);
    type.Field("selectThisPlaneButton", &Self::selectThisPlaneButton);
    type.Field("loadLastMapButton", &Self::loadLastMapButton);
    type.Field("loadMainMenuButton", &Self::loadMainMenuButton);
    type.Field("lastMapSceneName", &Self::lastMapSceneName);
    type.Field("selectPlaneArrowRend", &Self::selectPlaneArrowRend);
    type.Field("tweenPlayerToStartPositionFromLeft", &Self::tweenPlayerToStartPositionFromLeft);
    type.Field("hideButtonsOnStart", &Self::hideButtonsOnStart);
    type.Field("openMapSound", &Self::openMapSound);
    type.Field("closeMapSound", &Self::closeMapSound);
    type.Field("onPlaneConfirmedSounds", &Self::onPlaneConfirmedSounds);
    type.Field("defaultPlaneInfo", &Self::defaultPlaneInfo);
    type.Field("mapTweenTime", &Self::mapTweenTime);
    type.Field("mapCanvas", &Self::mapCanvas);
    type.Field("mapCanvasBackground", &Self::mapCanvasBackground);
    type.Field("mapCanvasRectParent", &Self::mapCanvasRectParent);
    type.Field("vehicleSelector", &Self::vehicleSelector);
    type.Field("m_canvasGroups", &Self::m_canvasGroups);
    type.Field("selectedColorVar", &Self::selectedColorVar);
    type.Field("notSelectedColorVar", &Self::notSelectedColorVar);
    type.Field("useVehicleSelectionMultiple", &Self::useVehicleSelectionMultiple);
    type.Field("zephyroNoSwitchCanvasRT", &Self::zephyroNoSwitchCanvasRT);
    type.Field("zephyroNoSwitchRectTransformForTween", &Self::zephyroNoSwitchRectTransformForTween);
    type.Field("zephyroNoSwitchBackgroundCanvasGroup", &Self::zephyroNoSwitchBackgroundCanvasGroup);
    type.Field("playTutorial", &Self::playTutorial);
    type.Field("maxTimeAllowedInTutorial", &Self::maxTimeAllowedInTutorial);
    type.Field("minTimeToStartMovingPlayer", &Self::minTimeToStartMovingPlayer);
    type.Field("smoothTimeToZoomOut", &Self::smoothTimeToZoomOut);
    type.Field("yThresholdToBeOnAir", &Self::yThresholdToBeOnAir);
    type.Field("cameraTargetFirstPositionBigRatio", &Self::cameraTargetFirstPositionBigRatio);
    type.Field("cameraTargetFirstPositionSmallRatio", &Self::cameraTargetFirstPositionSmallRatio);
    type.Field("bigRatioFirstPosSize", &Self::bigRatioFirstPosSize);
    type.Field("smallRatioFirstPosSize", &Self::smallRatioFirstPosSize);
    type.Field("cameraTargetSecondPositionBigRatio", &Self::cameraTargetSecondPositionBigRatio);
    type.Field("cameraTargetSecondPositionSmallRatio", &Self::cameraTargetSecondPositionSmallRatio);
    type.Field("bigRatioSeconPosSize", &Self::bigRatioSeconPosSize);
    type.Field("smallRatioSecondPosSize", &Self::smallRatioSecondPosSize);
    type.Field("lineRenderersParent", &Self::lineRenderersParent);
    type.Field("tutorialArrowGroup", &Self::tutorialArrowGroup);
    type.Field("highlightOnVehicleSelected", &Self::highlightOnVehicleSelected);
    type.Field("planeTutorialAccelerationCurve", &Self::planeTutorialAccelerationCurve);
    type.Field("rabbitAnimation", &Self::rabbitAnimation);
    type.Field("rabbitIdleAnim", &Self::rabbitIdleAnim);
    type.Field("rabbitAction1Anim", &Self::rabbitAction1Anim);
    type.Field("rabbitAction2Anim", &Self::rabbitAction2Anim);
    type.Field("setMapColors", &Self::setMapColors);
    type.Field("topColor", &Self::topColor);
    type.Field("centerColor", &Self::centerColor);
    type.Field("bottomColor", &Self::bottomColor);
    type.Field("seaRenderer", &Self::seaRenderer);
    type.Field("nearClouds", &Self::nearClouds);
    type.Field("middleClouds", &Self::middleClouds);
    type.Field("farAwayClouds", &Self::farAwayClouds);
    type.Field("fantasyColors", &Self::fantasyColors);
    type.Field("futureColors", &Self::futureColors);
    type.Field("prehistoricColors", &Self::prehistoricColors);
    type.Operation("OpenMap", &Self::OpenMap);
    // Wrapped because CloseMap takes a callback; as an operation it closes the panel with nothing
    // to follow.
    type.Operation("CloseMap", [](Self& self) { self.CloseMap(); });
    type.Operation("TweenToFantasyColors", &Self::TweenToFantasyColors);
    type.Operation("TweenToFutureColors", &Self::TweenToFutureColors);
    type.Operation("TweenToPrehistoricColors", &Self::TweenToPrehistoricColors);
    type.Operation("StartVehicleSelection", &Self::StartVehicleSelection);
    type.Operation("PlacePlayerToStartPosition", &Self::PlacePlayerToStartPosition);
    type.Operation("OpenVehicleSelectionCanvasNoSwitch", &Self::OpenVehicleSelectionCanvasNoSwitch);
    type.Operation("CloseVehicleSelectionCanvas", &Self::CloseVehicleSelectionCanvas);
    type.Operation("UpdateBumpTween", &Self::UpdateBumpTween);
    type.Operation("CompleteGameSelection", &Self::CompleteGameSelection);
    type.Operation("OnGameSelectionComplete", &Self::OnGameSelectionComplete);
    type.Operation("InstantiatePlayer", &Self::InstantiatePlayer);
    type.Operation("LoadSelectedScene", &Self::LoadSelectedScene);
    type.Operation("OnGoToLastMapButtonClicked", &Self::OnGoToLastMapButtonClicked);
    type.Operation("SetLoadingMinigame", &Self::SetLoadingMinigame);
    type.Operation("LaunchTutorial", &Self::LaunchTutorial);
    type.Operation("LaunchTutorialAfterTimeAsync", &Self::LaunchTutorialAfterTimeAsync);
    type.Operation("BlockPaintshopCanvases", &Self::BlockPaintshopCanvases);
    type.Operation("BlockPlayerTouch", &Self::BlockPlayerTouch);
    type.Operation("PlayIdleMotorSound", &Self::PlayIdleMotorSound);
}
ENGINE_REGISTER(PaintshopControllerZephyro);

// Small helpers ------------------------------------------------------------------------------------------------------

Ref<Transform> PaintshopControllerZephyro::ScreenCameraTarget(bool first) const {
    // There are two framings for each screen shape: the first is for arriving, the second for the
    // wider view LaunchTutorial moves to. ScreenCameraSize must choose in the same way, so that
    // place and zoom belong together.
    const bool wide = QY::Functions::ScreenInfo::IsInBigRatio();
    if (first) return wide ? cameraTargetFirstPositionBigRatio : cameraTargetFirstPositionSmallRatio;
    return wide ? cameraTargetSecondPositionBigRatio : cameraTargetSecondPositionSmallRatio;
}

float PaintshopControllerZephyro::ScreenCameraSize(bool first) const {
    const bool wide = QY::Functions::ScreenInfo::IsInBigRatio();
    if (first) return wide ? bigRatioFirstPosSize : smallRatioFirstPosSize;
    return wide ? bigRatioSeconPosSize : smallRatioSecondPosSize;
}

std::string PaintshopControllerZephyro::CurrentPlaneCode() const {
    // Gives an empty code when there is no state or no current plane, so Begin can compare it with
    // the selectors' codes without a further check.
    return zephyroGameState && zephyroGameState->CurrentPlane ? zephyroGameState->CurrentPlane->Code() : std::string();
}

AssetRef<PlayerMovementData> PaintshopControllerZephyro::CurrentMovement() const {
    // A local copy is filled in when the member is still null, which lets this const method work
    // before Begin has assigned the state.
    AssetRef<GameZephyroState> state = zephyroGameState;
    GameManagerZephyro::AssignGameStateIfNull(state);
    return state && state->CurrentPlane ? state->CurrentPlane->Movement : AssetRef<PlayerMovementData>();
}

Vec3 PaintshopControllerZephyro::StartPoint() const {
    AssetRef<GameZephyroState> state = zephyroGameState;
    GameManagerZephyro::AssignGameStateIfNull(state);
    // A balloon takes its own place only if the scene names one; otherwise it shares
    // playerPosition with the other planes, and without that the plane waits at kFarPoint.
    const bool balloon = state && state->CurrentPlane && state->CurrentPlane->isBalloon;
    const auto& place = balloon && specialBalloonPosition ? specialBalloonPosition : playerPosition;
    return place ? place->Position() : kFarPoint;
}

void PaintshopControllerZephyro::SetCanvasGroupsInteractable(bool interactable) {
    for (const auto& group : m_canvasGroups) {
        if (group) group->interactable = interactable;
    }
}

void PaintshopControllerZephyro::ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

// Start ---------------------------------------------------------------------------------------------------------------

void PaintshopControllerZephyro::Wake() {
    const auto target = ScreenCameraTarget(true);
    // Both targets are required, whichever the screen uses, since the chosen one is dereferenced
    // below.
    if (!cameraTargetFirstPositionBigRatio || !cameraTargetFirstPositionSmallRatio) return;
    if (CameraModules && CameraModules->CurrentWorldPosition)
        CameraModules->CurrentWorldPosition->Set(target->Position());
    if (const auto camera = QY::Constants::Cam::Main()) {
        const Vec3 at = target->Position();
        // Only x and y are taken over: the camera keeps its own z, and with it its distance from
        // the scene.
        camera->GetTransform().SetPosition({at.x, at.y, camera->GetTransform().Position().z});
    }
}

void PaintshopControllerZephyro::Start() {
    allowTouch = true;
    // A routine, because the managers it depends on may appear some frames later than this object.
    StartRoutine(Begin());
}

Routine PaintshopControllerZephyro::Begin() {
    while (!GameManagerZephyro::Instance()) co_await NextFrame();
    const auto manager = GameManagerZephyro::Instance();
    // The level is reported under the running app's name, for example as
    // "zephyro_paintshop_selector".
    const std::string prefix = manager->App() == GameManagerZephyro::AppCode::Starvane ? "starvane_" : "zephyro_";
    QY::EngineAnalyticsManager::SendEvent_LevelStart(prefix + kLevelName, false);

    if (highlightOnVehicleSelected) highlightOnVehicleSelected->Owner().SetActive(false);
    if (tutorialArrowGroup) tutorialArrowGroup->Owner().SetActive(false);
    if (selectPlaneArrowRend) selectPlaneArrowRend->Owner().SetActive(false);
    ShowButton(selectThisPlaneButton, false);

    GameManagerZephyro::AssignGameStateIfNull(zephyroGameState);
    if (!zephyroGameState) {
        Log::Error("Game state not found!");
    } else {
        m_vehicleSelectors = GetComponentsInChildren<SelectPlaneOnButtonClicked>();
        const std::string current = CurrentPlaneCode();
        for (const auto& selector : m_vehicleSelectors) {
            // Gives the selector its way back to this controller.
            selector->paintshopController = this;
            if (hideButtonsOnStart) {
                // Scaled to 0 as well as switched off, so that the later pop has something to grow
                // from once the selector is active again.
                selector->GetTransform().SetLocalScale(0);
                selector->Owner().SetActive(false);
            }
            const std::string code = selector->info.GetPlaneCode();
            if (code == current) m_currentSelectedVehicleSelector = selector;
            if (!useVehicleSelectionMultiple) continue;
            if (!selector->outlineImage) {
                selector->outlineImage = selector->GetComponent<Image>();
            } else {
                QY::Trace("Paintshop", "PlaneType should change to stringvariable");
                const auto& colour = code == current ? selectedColorVar : notSelectedColorVar;
                if (colour) selector->outlineImage->color = colour->RuntimeValue();
            }
        }
    }

    // Must be set before InstantiatePlayer: placing the plane also selects vehicleSelector, and
    // that swaps the selector's plane with this one.
    m_currentInfo = defaultPlaneInfo;
    Analytics::SetDefaultCharacter(defaultPlaneInfo.GetPlaneCode());
    // In this app the setup ends here, before the plane is placed and the map panel opened.
    if (manager->App() == GameManagerZephyro::AppCode::Starvane) co_return;

    // The camera setup further down reads the map's cameraController without testing the map
    // again, so the routine does not go on until both are there.
    while (!MapZephyroController::Instance() || !MapZephyroController::Instance()->cameraController)
        co_await NextFrame();

    InstantiatePlayer();
    // The flag tells whether the hangar has been entered before, so it has to be read before it is
    // set below. The first time the way out is the main menu; later it is the last map.
    m_fromMainMenu = !IsTrue(firstVehicleSelected);
    if (m_fromMainMenu) {
        ShowButton(loadLastMapButton, false);
        ShowButton(loadMainMenuButton, true);
    } else {
        ShowButton(loadMainMenuButton, false);
        ShowButton(loadLastMapButton, true);
        if (loadLastMapButton)
            loadLastMapButton->onClick.Add(this, &PaintshopControllerZephyro::OnGoToLastMapButtonClicked);
    }
    SetFlag(firstVehicleSelected, true);

    m_sceneToLoadName.clear();
    // The panel is put at its hidden height so that OpenMap has somewhere to slide it in from.
    if (mapCanvasRectParent) mapCanvasRectParent->SetAnchoredPosition({0, kPanelHiddenY});
    if (mapCanvas) mapCanvas->Owner().SetActive(false);
    // The background's strength as laid out is kept, because OpenMap sets it to 0 and fades back
    // up to this value.
    if (mapCanvasBackground) m_alphaTarget = mapCanvasBackground->color.a;

    StartRoutine(HideTrailSoon());
    co_await NextFrame();

    if (CameraModules) {
        // The camera updates but does not follow the plane, so it stays on the framing chosen
        // here. MovePlayerTutorial lets it follow, and OnDestroy sets the flag again for whatever
        // comes next.
        SetFlag(CameraModules->Update, true);
        SetFlag(CameraModules->IsFollowingPlayer, false);
        if (const auto target = ScreenCameraTarget(true)) {
            if (CameraModules->CurrentWorldPosition) CameraModules->CurrentWorldPosition->Set(target->Position());
            if (CameraModules->CustomTargetPosition) CameraModules->CustomTargetPosition->Set(target->Position());
        }
        // Target size, current size and the camera itself all get the same value, so there is no
        // difference left to smooth out and no zoom is seen on arrival.
        const float size = ScreenCameraSize(true);
        if (CameraModules->TargetSize) CameraModules->TargetSize->SetRuntimeValue(size);
        if (CameraModules->CurrentSize) CameraModules->CurrentSize->SetRuntimeValue(size);
        const auto& cameraController = MapZephyroController::Instance()->cameraController;
        if (cameraController && cameraController->cam) cameraController->cam->orthographicSize = size;
        // Both smoothing times are remembered here because LaunchTutorial replaces them for its
        // slow zoom; MovePlayerTutorial puts them back.
        if (CameraModules->SmoothMovementTime) m_initialSmoothMovementTime = CameraModules->SmoothMovementTime->value();
        if (CameraModules->SmoothSizeTime) m_initialSmoothSizeTime = CameraModules->SmoothSizeTime->value();
    }

    if (rabbitAnimation) {
        // The animations are queued in advance: one idle, ten rounds of action 2, action 1 and
        // idle, then action 1 looping, which makes 32 entries in all. Nothing has to watch the
        // rabbit afterwards.
        rabbitAnimation->SetAnimation(0, rabbitIdleAnim, false);
        for (int round = 0; round < kRabbitRounds; ++round) {
            rabbitAnimation->AddAnimation(0, rabbitAction2Anim, false);
            rabbitAnimation->AddAnimation(0, rabbitAction1Anim, false);
            rabbitAnimation->AddAnimation(0, rabbitIdleAnim, false);
        }
        rabbitAnimation->AddAnimation(0, rabbitAction1Anim, true);
    }

    if (lineRenderersParent) {
        m_lineSpriteRends = lineRenderersParent->Owner().GetComponentsInChildren<SpriteRenderer>();
        // The first dot's colour stands for the whole path; LaunchTutorial gives it to each dot
        // before the flashing starts.
        if (!m_lineSpriteRends.empty()) m_linesStartColor = m_lineSpriteRends.front()->color;
    }

    OpenMap();
    if (zephyroNoSwitchCanvasRT) zephyroNoSwitchCanvasRT->Owner().SetActive(false);
    // Comes last, so the loading animation ends when the plane, the camera and the panel have been
    // set up.
    if (const auto scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();
}

Routine PaintshopControllerZephyro::HideTrailSoon() {
    // Runs beside Begin as a routine of its own, so the frames counted here do not hold up the
    // rest of the setup.
    for (int frame = 0; frame < kTrailShownFrames; ++frame) co_await NextFrame();
    SetFlag(showPlayerTrail, false);
}

// The plane -----------------------------------------------------------------------------------------------------------

void PaintshopControllerZephyro::InstantiatePlayer() {
    // Without a place in the scene the plane is left as it is.
    if (!playerPosition) return;
    if (GameManagerZephyro::Instance()) return PlacePlayer();
    // A call that comes before the game manager exists is put off until the manager reports itself
    // ready. Begin has already waited for it and so places the plane at once.
    GameManagerZephyro::OnInitializedSingleton().Add(this, &PaintshopControllerZephyro::PlacePlayer);
}

void PaintshopControllerZephyro::PlacePlayer() {
    m_playerGO = GameManagerZephyro::GetPlayerInstance();
    if (!m_playerGO) {
        Log::Error("Player could not be found!");
    } else {
        m_playerGO->SetActive(true);
        // The reset comes before the new position is set, or it would undo the placing.
        if (const auto controller = m_playerGO->GetComponent<PlayerControllerZephyro>())
            controller->ResetPlayerPositionAndScale({});
        const Vec3 start = StartPoint();
        // With the entry from the left the plane waits that far outside its place, and
        // PlacePlayerToStartPosition later glides it in.
        const float x = tweenPlayerToStartPositionFromLeft ? start.x - kPlayerEntryFromLeft : start.x;
        m_playerGO->GetTransform().SetPosition({x, start.y, 0});
        // The height on the ground, against which Update judges whether the plane has taken off.
        m_startY = start.y;
        if (const auto movement = PlayerControllerZephyro::MovementController()) {
            movement->BlockMovement();
            movement->ResetRotation(true);
        }
        if (const auto animation = PlayerControllerZephyro::Animation()) animation->PlayIdleAnimation();
        HidePlaneTools();
        // Goes through the same path as a real click, so that the outline and the swap of planes
        // are handled in one place.
        if (vehicleSelector) OnVehicleSelectorClicked(vehicleSelector, false);
        UpdateBumpTween();
    }
    // Done even if no plane was found, since the background does not depend on it.
    if (const auto map = MapZephyroController::Instance()) map->InitParallaxForPaintshop();
}

void PaintshopControllerZephyro::UpdateBumpTween() {
    if (!useVehicleSelectionMultiple) return;
    // The old pulse is killed and the scale put back to 1 first. Starting from a half-finished
    // swell would leave a pulse that no longer returns to the plane's own size.
    m_planeBumpTween.Kill();
    const auto movement = PlayerControllerZephyro::MovementController();
    if (!movement || !movement->spritesParent) return;
    movement->spritesParent->SetLocalScale(1);
    m_planeBumpTween =
        Tweens::Scale(movement->spritesParent, kBumpScale, kBumpSeconds).Easing(Ease::InOutSine).PingPong();
}

void PaintshopControllerZephyro::OnPlaneChangedAction() {
    const auto player = GameManagerZephyro::GetPlayerInstance();
    if (!player) return;
    const std::string code = m_currentInfo.GetPlaneCode();
    Transform& moved = player->GetTransform();
    // The missing first letter lets one test match both "Balloon" and "balloon".
    if (Contains(code, "alloon")) {
        const auto& place = specialBalloonPosition ? specialBalloonPosition : playerPosition;
        moved.SetPosition(place ? place->Position() : kFarPoint);
        // The component is added to the player object, which comes from the game manager and not
        // from this screen. The stored reference keeps it to one, and lets OnGameSelectionComplete
        // or OnDestroy take it off again.
        if (useVehicleSelectionMultiple && !m_waveSineMovement) {
            m_waveSineMovement = player->AddComponent<WaveSineMovement>();
            m_waveSineMovement->useLocalPos = false;
            m_waveSineMovement->updateOnPlayerDistance = false;
        }
    } else {
        if (m_waveSineMovement) Destroy(m_waveSineMovement);
        // Cleared so that the next change to a balloon adds a fresh component.
        m_waveSineMovement = {};
        moved.SetPosition(playerPosition ? playerPosition->Position() : kFarPoint);
    }
    if (const auto animation = PlayerControllerZephyro::Animation()) animation->PlayIdleAnimation();
    QY::Trace("Paintshop", "CHANGED PLANE TO: {}", code);
}

// The map panel -------------------------------------------------------------------------------------------------------

void PaintshopControllerZephyro::OpenMap() {
    if (mapCanvasBackground) {
        // The groups take no input while the panel slides; the completion of the move below gives
        // it back.
        SetCanvasGroupsInteractable(false);
        mapCanvasBackground->color.a = 0;
        Tweens::Fade(mapCanvasBackground, m_alphaTarget, mapTweenTime);
    }
    openMapSound.Play();
    if (mapCanvasRectParent) {
        // The ease runs slightly past the target and returns, so the panel settles into its place.
        Tweens::MoveAnchoredY(mapCanvasRectParent, 0, mapTweenTime).Easing(Ease::OutBack).OnComplete(this, [this] {
            SetCanvasGroupsInteractable(true);
        });
    }
    if (mapCanvas) mapCanvas->Owner().SetActive(true);
}

void PaintshopControllerZephyro::CloseMap(std::function<void()> onComplete) {
    // Without a panel nothing is closed and onComplete is not called.
    if (!mapCanvasRectParent) return;
    SetCanvasGroupsInteractable(false);
    if (mapCanvasBackground) Tweens::Fade(mapCanvasBackground, 0, mapTweenTime);
    closeMapSound.Play();
    // The callback is copied into the completion, since it runs mapTweenTime after this method has
    // returned. By then the canvas is already off, so what follows starts with the map gone.
    Tweens::MoveAnchoredY(mapCanvasRectParent, kPanelHiddenY, mapTweenTime)
        .Easing(Ease::InBack)
        .OnComplete(this, [this, onComplete] {
            SetCanvasGroupsInteractable(true);
            if (mapCanvas) mapCanvas->Owner().SetActive(false);
            if (onComplete) onComplete();
        });
}

void PaintshopControllerZephyro::SelectSceneToLoadName(const std::string& sceneName, const std::string& /*sceneId*/) {
    // Only stored here; LoadSelectedScene uses it once the plane is chosen and any tutorial is
    // over.
    m_sceneToLoadName = sceneName;
    if (!useVehicleSelectionMultiple && zephyroNoSwitchRectTransformForTween && zephyroNoSwitchCanvasRT) {
        // The drop is measured on the canvas as scaled: a height of 1000 at a scale of 0.5 gives
        // 1.2 * 1000 * 0.5 = 600 units. The panel is lowered by this before its canvas is switched
        // on, so it does not flash up in its final place.
        const float below =
            kNoSwitchPanelDrop * zephyroNoSwitchCanvasRT->Size().y * zephyroNoSwitchCanvasRT->LocalScale().y;
        const Vec2 at = zephyroNoSwitchRectTransformForTween->AnchoredPosition();
        zephyroNoSwitchRectTransformForTween->SetAnchoredPosition3D({at.x, at.y - below, 0});
        if (zephyroNoSwitchBackgroundCanvasGroup) {
            zephyroNoSwitchBackgroundCanvasGroup->alpha = 0;
            Tweens::Fade(zephyroNoSwitchBackgroundCanvasGroup, 1, mapTweenTime).Easing(Ease::InOutSine);
        }
        zephyroNoSwitchCanvasRT->Owner().SetActive(true);
    }
    // The vehicle selection waits for the map to be gone, so the two panels do not cross.
    CloseMap([this] { StartVehicleSelection(); });
}

void PaintshopControllerZephyro::TweenColors(const MapColors& colors) {
    if (!setMapColors) return Log::Warning("Setting map colors disabled");
    const auto blend = [this](const AssetRef<QY::Modular::ColorVariable>& variable,
                              const AssetRef<QY::Modular::ColorVariable>& to) {
        // A colour missing on either side is skipped and the others still blend. The goal is read
        // now, so a later change to that variable does not affect a blend already started.
        if (!variable || !to) return;
        TweenQYExtensions::DOColor(variable, to->RuntimeValue(), kColorBlendSeconds)
            .Delay(kColorBlendDelay)
            .Easing(Ease::InOutSine)
            .WithTarget(this);
    };
    blend(topColor, colors.topColor);
    blend(centerColor, colors.centerColor);
    blend(bottomColor, colors.bottomColor);
    if (seaRenderer) {
        Tweens::Tint(seaRenderer, colors.seaColor, kColorBlendSeconds)
            .Delay(kColorBlendDelay)
            .Easing(Ease::InOutSine)
            .WithTarget(this);
    }
    // The clouds blend through their own component, but with the same time and delay as the sky
    // and the sea, so that the whole scene changes together.
    if (nearClouds)
        nearClouds->TweenColors(colors.nearCloudsTopColor, colors.nearCloudsBottomColor, kColorBlendSeconds,
                                kColorBlendDelay);
    if (middleClouds)
        middleClouds->TweenColors(colors.middleCloudsTopColor, colors.middleCloudsBottomColor, kColorBlendSeconds,
                                  kColorBlendDelay);
    if (farAwayClouds)
        farAwayClouds->TweenColors(colors.farAwayCloudsTopColor, colors.farAwayCloudsBottomColor, kColorBlendSeconds,
                                   kColorBlendDelay);
}

// Choosing the vehicle ------------------------------------------------------------------------------------------------

void PaintshopControllerZephyro::StartVehicleSelection() {
    // Here the two ways of choosing part: without multiple selection the panel rises and the plane
    // comes in only when the tutorial begins.
    if (!useVehicleSelectionMultiple) return OpenVehicleSelectionCanvasNoSwitch();
    for (const auto& selector : m_vehicleSelectors) {
        Vec3 scale = selector->GetTransform().LocalScale();
        if (const auto placer = selector->GetComponent<ScaleAndPlaceInScreenSpace>()) {
            // The placer works out position and scale for this screen once and is then kept from
            // updating by itself, because it would fight the scale tween below.
            placer->updateWhenEnabled = false;
            placer->autoUpdate = false;
            placer->UpdatePosition();
            scale = placer->GetScale();
        }
        // Selectors hidden at the start have a scale of 0. Taken as the goal, that would tween
        // them from 0 to 0 and leave them invisible.
        if (scale == Vec3(0)) scale = Vec3(1);
        selector->GetTransform().SetLocalScale(0);
        selector->Owner().SetActive(true);
        // The shared id lets OnGameSelectionComplete stop the pops that are still running or
        // waiting when a plane is confirmed early.
        Tweens::Scale(selector->GetTransform(), scale, kSelectorsPopSeconds)
            .Easing(Ease::OutBack)
            .Delay(kSelectorsPopDelay)
            .WithId(std::to_string(kSelectorsTweenId));
    }
    PlacePlayerToStartPosition();
}

void PaintshopControllerZephyro::PlacePlayerToStartPosition() {
    if (tweenPlayerToStartPositionFromLeft && m_playerGO) {
        // The confirm button stays away while the plane flies in. It comes back on arrival only in
        // multiple selection and only if the choice has not been made meanwhile.
        ShowButton(selectThisPlaneButton, false);
        Tweens::Move(m_playerGO->GetTransform(), StartPoint(), kPlaneEntrySeconds)
            .Easing(Ease::OutCirc)
            .Delay(kPlaneEntryDelay)
            .OnComplete(this, [this] {
                ShowButton(selectThisPlaneButton, useVehicleSelectionMultiple && !m_selectionComplete);
            });
    } else {
        ShowButton(selectThisPlaneButton, useVehicleSelectionMultiple && !m_selectionComplete);
    }
    if (selectPlaneArrowRend) {
        // Made transparent before it is switched on, so the arrow does not appear at full strength
        // during the delay of its fade.
        SetAlpha(selectPlaneArrowRend, 0);
        selectPlaneArrowRend->Owner().SetActive(true);
        Tweens::Fade(selectPlaneArrowRend, 1, kArrowFadeInSeconds).Easing(Ease::InOutSine).Delay(kArrowFadeInDelay);
        // This sway has no end of its own; its id is what LaunchTutorial uses to stop it.
        Tweens::MoveLocalX(selectPlaneArrowRend->GetTransform(), kArrowSwayX, kArrowSwaySeconds)
            .Easing(Ease::InOutSine)
            .PingPong()
            .WithId(kSelectArrowTween);
    }
}

void PaintshopControllerZephyro::OpenVehicleSelectionCanvasNoSwitch() {
    if (zephyroNoSwitchRectTransformForTween)
        Tweens::MoveAnchoredY(zephyroNoSwitchRectTransformForTween, 0, mapTweenTime)
            .Easing(Ease::OutBack)
            .Delay(kPanelDelay);
    for (size_t i = 0; i < m_vehicleSelectors.size(); ++i) {
        const auto& selector = m_vehicleSelectors[i];
        selector->Owner().SetActive(true);
        // The delays make the selectors appear in turn: with a mapTweenTime of 1 second the first
        // starts after 0.8 seconds and the third after 0.8 + 2 * 0.14 = 1.08 seconds.
        Tweens::Scale(selector->GetTransform(), 1, kSelectorPopSeconds)
            .Easing(Ease::OutBack, kSelectorPopOvershoot)
            .Delay(mapTweenTime * kSelectorsAfterPanel + kSelectorStagger * float(i));
    }
}

void PaintshopControllerZephyro::CloseVehicleSelectionCanvas() {
    ShowButton(selectThisPlaneButton, false);
    for (const auto& selector : m_vehicleSelectors) {
        if (selector) Tweens::Scale(selector->GetTransform(), 0, kSelectorShrinkSeconds).Easing(Ease::InSine);
    }
    if (zephyroNoSwitchBackgroundCanvasGroup)
        Tweens::Fade(zephyroNoSwitchBackgroundCanvasGroup, 0, mapTweenTime).Easing(Ease::InSine);
    if (zephyroNoSwitchRectTransformForTween) {
        Tweens::MoveAnchoredY(zephyroNoSwitchRectTransformForTween, kPanelHiddenY, mapTweenTime)
            .Easing(Ease::InBack)
            .Delay(kPanelDelay)
            .OnComplete(this, [this] {
                // Switched off only when the panel has reached its hidden height, or its way out
                // would not be seen.
                if (zephyroNoSwitchCanvasRT) zephyroNoSwitchCanvasRT->Owner().SetActive(false);
            });
    }
}

void PaintshopControllerZephyro::OnVehicleSelectorClicked(Ref<SelectPlaneOnButtonClicked> selector, bool) {
    QY::Trace("Paintshop", "selecting: {}", selector ? selector->Owner().Name() : std::string());
    for (const auto& each : m_vehicleSelectors) {
        // The others lose their mark first. A null selector therefore just clears the marks and
        // leaves the plane as it is.
        if (each == selector) continue;
        if (each->outlineImage && notSelectedColorVar) each->outlineImage->color = notSelectedColorVar->RuntimeValue();
    }
    if (!selector) return;
    m_currentSelectedVehicleSelector = selector;
    if (useVehicleSelectionMultiple && selector->outlineImage && selectedColorVar)
        selector->outlineImage->color = selectedColorVar->RuntimeValue();
    // The two planes change places: with A in use, a click on the selector showing B makes B
    // current and leaves A on the selector, so A can be chosen again. The copy is taken before
    // AssingInfo hands the selector its new plane.
    const SelectPlaneOnButtonClicked::Info former = selector->info;
    selector->AssingInfo(m_currentInfo);
    m_currentInfo = former;
}

void PaintshopControllerZephyro::CompleteGameSelection() {
    // This is the confirmation with wink and sounds; OnGameSelectionComplete does the actual work
    // and can also be called on its own, without them.
    if (m_buttonsBlocked) return;
    ShowButton(selectThisPlaneButton, false);
    if (const auto animation = PlayerControllerZephyro::Animation()) animation->PlayWinkAnimation();
    for (const auto& sound : onPlaneConfirmedSounds) sound.Play();
    OnGameSelectionComplete();
}

void PaintshopControllerZephyro::OnGameSelectionComplete() {
    // However it is reached, the choice is confirmed once: its button goes, and the selectors with it.
    if (m_selectionComplete) return;
    // PlacePlayerToStartPosition reads this too: its glide may end after the choice, and must not
    // bring the button back.
    m_selectionComplete = true;
    ShowButton(selectThisPlaneButton, false);

    Analytics::SendEvent_GameSelectionComplete();
    // The pulse has to stop before the plane is eased to its normal size, since both write the
    // same scale.
    m_planeBumpTween.Kill();
    if (const auto movement = PlayerControllerZephyro::MovementController()) {
        if (movement->spritesParent)
            Tweens::Scale(movement->spritesParent, 1, kPlaneSettleSeconds).Easing(Ease::OutSine);
    }
    // The swaying would go on moving the plane during the take-off, so it is removed before the
    // tutorial starts.
    if (m_waveSineMovement) Destroy(m_waveSineMovement);
    m_waveSineMovement = {};

    if (!useVehicleSelectionMultiple) {
        if (!playTutorial) return LoadSelectedScene();
        CloseVehicleSelectionCanvas();
        // The pause gives the selectors time to shrink, which takes 0.33 seconds, before the plane
        // comes in.
        return LaunchTutorialAfterTimeAsync(kTutorialAfterClosing);
    }
    // A selector still waiting for its delayed pop would otherwise grow while it fades out.
    Tweens::Kill(std::to_string(kSelectorsTweenId));
    for (const auto& selector : m_vehicleSelectors) {
        if (!selector) continue;
        // A selector that is fading away can no longer be pressed.
        if (selector->collider2d) selector->collider2d->SetEnabled(false);
        if (selector->planeIconRenderer) {
            Tweens::Fade(selector->planeIconRenderer, 0, kSelectorFadeSeconds)
                .Easing(Ease::InSine)
                .OnComplete(this, [selector] {
                    // The reference is tested again, because the object may be gone by the time
                    // the fade has finished.
                    if (selector) Destroy(selector->Owner());
                });
        }
        for (const auto& renderer : selector->fadeoutRenderers) {
            if (renderer) Tweens::Fade(renderer, 0, kSelectorFadeSeconds).Easing(Ease::InSine);
        }
    }
    if (playTutorial) return LaunchTutorial();
    LoadSelectedScene();
}

// Leaving -------------------------------------------------------------------------------------------------------------

void PaintshopControllerZephyro::LoadSelectedScene() {
    // The level counts as complete at the moment of leaving, before the fade to the next scene
    // begins.
    QY::EngineAnalyticsManager::SendEvent_LevelComplete();
    if (const auto scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadScene(m_sceneToLoadName, true, false, true, true);
}

void PaintshopControllerZephyro::OnGoToLastMapButtonClicked() {
    if (!lastMapSceneName) return;
    const auto manager = GameManagerZephyro::Instance();
    // Without a game manager to ask, the scene is taken to be addressable.
    const bool remote = !manager || manager->FirstSceneIsAddressable();
    if (const auto scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadScene(lastMapSceneName->text(), remote, false, true, true);
}

void PaintshopControllerZephyro::BlockPlayerTouch() {
    // Besides the touch this stops the tweens tied to this controller, colour blends that are
    // still running among them.
    Tweens::Kill(this);
    if (PlayerModules) SetFlag(PlayerModules->AllowTouch, false);
}

void PaintshopControllerZephyro::PlayIdleMotorSound() {
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->PlayIdleMotorSound();
}

// The first flight ----------------------------------------------------------------------------------------------------

void PaintshopControllerZephyro::LaunchTutorialAfterTimeAsync(float seconds) { StartRoutine(TutorialAfter(seconds)); }

Routine PaintshopControllerZephyro::TutorialAfter(float seconds) {
    co_await Seconds(seconds);
    LaunchTutorial();
}

void PaintshopControllerZephyro::LaunchTutorial() {
    // One run per visit. A second would save the values already altered for the take-off as if
    // they were the plane's own, and restoring would then keep them.
    if (m_inTutorial) return;
    m_inTutorial = true;
    // Without multiple selection the plane has been waiting outside until now; otherwise
    // StartVehicleSelection has already brought it in.
    if (!useVehicleSelectionMultiple) PlacePlayerToStartPosition();

    // The values are given back to this same data, whichever plane is on when the visit ends.
    m_tutorialMovement = CurrentMovement();
    // The movement data is shared, so what the take-off changes is saved here first. Only the
    // curve is replaced at once; the other values stay until MovePlayerTutorial.
    if (m_tutorialMovement) {
        m_savedAccelerationTimeMultiplier = m_tutorialMovement->accelerationTimeMultiplier;
        m_savedTargetRotationSpeed = m_tutorialMovement->targetRotationSpeed;
        m_savedAccelerationCurve = m_tutorialMovement->accelerationCurve;
        // Kept for two uses: Update eases the idle speed up to it, and RestoreTutorialMovement
        // writes it back.
        m_targetIdleMoveSpeed = m_tutorialMovement->constantSpeedWhenNoTouchRelative;
        m_tutorialMovement->accelerationCurve = planeTutorialAccelerationCurve;
    }

    if (MapZephyroController::Instance() && playTutorial && CameraModules) {
        // The slower times are set together with the new goals, so the camera drifts to the second
        // framing instead of moving there at its normal pace.
        if (CameraModules->SmoothMovementTime) CameraModules->SmoothMovementTime->SetRuntimeValue(smoothTimeToZoomOut);
        if (CameraModules->SmoothSizeTime) CameraModules->SmoothSizeTime->SetRuntimeValue(smoothTimeToZoomOut);
        if (CameraModules->TargetSize) CameraModules->TargetSize->SetRuntimeValue(ScreenCameraSize(false));
        const auto target = ScreenCameraTarget(false);
        if (target && CameraModules->CustomTargetPosition) CameraModules->CustomTargetPosition->Set(target->Position());
    }

    const std::string code = m_currentInfo.GetPlaneCode();
    // These planes may be touched and moved straight away, while the others wait for
    // MovePlayerTutorial. The test is for parts of the code in lower case.
    if ((Contains(code, "helicopter") || Contains(code, "ufo")) && PlayerModules) {
        SetFlag(PlayerModules->AllowTouch, true);
        SetFlag(PlayerModules->AllowMovement, true);
    }

    if (highlightOnVehicleSelected) {
        // The strength laid out in the scene is the peak of the flash, so it has to be read before
        // it is set to 0.
        const float sceneAlpha = highlightOnVehicleSelected->color.a;
        SetAlpha(highlightOnVehicleSelected, 0);
        highlightOnVehicleSelected->Owner().SetActive(true);
        Transform& flash = highlightOnVehicleSelected->GetTransform();
        // Fading in, staying lit and fading out take 0.25 + 0.5 + 0.25 = 1 second, just as long as
        // the turn that starts with them.
        Tweens::NewSequence(this)
            .Append(Tweens::Fade(highlightOnVehicleSelected, sceneAlpha, kHighlightFadeSeconds).Easing(Ease::InSine))
            .Wait(kHighlightLitSeconds)
            .Append(Tweens::Fade(highlightOnVehicleSelected, 0, kHighlightFadeSeconds).Easing(Ease::OutSine))
            .Insert(0, Tweens::Rotate(flash, kHighlightTurn, kHighlightTurnSeconds))
            .Insert(0, Tweens::Scale(flash, flash.LocalScale() * kHighlightSwell, kHighlightSwellSeconds)
                           .Easing(Ease::InOutCirc)
                           .PingPong(1));
    }

    if (tutorialArrowGroup) {
        tutorialArrowGroup->alpha = 0;
        tutorialArrowGroup->Owner().SetActive(true);
        Tweens::Fade(tutorialArrowGroup, 1, kHintFadeSeconds).Delay(kHintDelay).OnComplete(this, [this] {
            // Touches count only once the hint has fully appeared, 1.5 seconds after the start
            // with its delay. The flag prevents a second registration and tells OnDestroy whether
            // there is one to remove.
            if (m_listeningToTouch) return;
            m_listeningToTouch = true;
            QY::TouchManager::AddTouchListener(this);
        });
        for (const auto& picture : tutorialArrowGroup->Owner().GetComponentsInChildren<Image>()) {
            picture->color.a = 0;
            Tweens::Fade(picture, 1, kHintFadeSeconds).Easing(Ease::InOutSine).Delay(kHintDelay);
        }
        Transform& group = tutorialArrowGroup->GetTransform();
        // The hint shrinks to three quarters of its size and back, over and over, like a finger
        // pressing down.
        Tweens::Scale(group, group.LocalScale() * kHintPulse, kHintPulseSeconds).Easing(Ease::InOutSine).PingPong();
    }

    if (selectPlaneArrowRend) {
        const auto arrow = selectPlaneArrowRend;
        // The arrow's fade does not reach its children, so the first one is faded along with it.
        if (arrow->GetTransform().ChildCount() > 0) {
            if (const auto first = arrow->GetTransform().Child(0)->Owner().GetComponent<SpriteRenderer>())
                Tweens::Fade(first, 0, kArrowFadeOutSeconds).Easing(Ease::InSine);
        }
        Tweens::Fade(arrow, 0, kArrowFadeOutSeconds).Easing(Ease::InSine).OnComplete(this, [arrow] {
            if (!arrow) return;
            const auto parent = arrow->GetTransform().Parent();
            // If the arrow hangs under an object that places it on the screen, that parent is
            // switched off, and the arrow goes with it.
            const bool placed = parent && parent->Owner().GetComponent<ScaleAndPlaceInScreenSpace>();
            (placed ? parent->Owner() : arrow->Owner()).SetActive(false);
            // The endless sway is stopped only after the fade, so the arrow does not freeze while
            // it can still be seen.
            Tweens::Kill(kSelectArrowTween);
        });
    }

    if (lineRenderersParent && !m_lineSpriteRends.empty()) {
        // The sequence is tied to this controller, so the endless loop ends when OnDestroy kills
        // its tweens.
        auto path = Tweens::NewSequence(this);
        for (size_t i = 0; i < m_lineSpriteRends.size(); ++i) {
            const auto& dot = m_lineSpriteRends[i];
            dot->color = m_linesStartColor;
            // The dot at index 3 flashes at 0.45 seconds and begins to swell at 0.35. For the
            // first dot the lead would give -0.1, so its swell is held at 0.
            const float at = kDotStagger * float(i);
            path = path.Insert(
                std::max(0.f, at - kDotSwellLead),
                Tweens::Scale(dot->GetTransform(), dot->GetTransform().LocalScale() * kDotSwell, kDotSwellSeconds)
                    .PingPong(1));
            path = path.Insert(at, Tweens::Tint(dot, kStrongOrange, kDotFlashSeconds).Easing(Ease::Linear).PingPong(1));
        }
        path.Loops(kForever);
    }
}

void PaintshopControllerZephyro::OnTouchBegan(Vec3) {
    // Each touch counts from zero, so several short taps do not add up to one long press.
    m_touchTime = 0;
    if (!tutorialArrowGroup) return;
    Tweens::Kill(*tutorialArrowGroup);
    // The hint stays for as long as the press is still too short to start the plane. Letting go
    // earlier kills this waiting fade through FadeTutorialHintIn.
    Tweens::Fade(tutorialArrowGroup, 0, kHintFadeOutSeconds).Easing(Ease::InSine).Delay(minTimeToStartMovingPlayer);
}

void PaintshopControllerZephyro::OnTouchUpdated(Vec3 worldPos) {
    // Once the plane has taken off, this listener has nothing more to do with a moving finger.
    if (m_playerMoved) return;
    m_touchTime += Time::Delta();
    if (m_touchTime <= minTimeToStartMovingPlayer) return;
    // A press whose place across the screen lies below this limit does not start the plane; the
    // finger has to come down again further along.
    if (QY::Functions::ScreenInfo::GetVectorXScreenPositionInPorcentage(Vec2(worldPos)) < kTakeOffFromScreenX) {
        // A forced end tells no listener: the hint comes back here, or the child would wait without one.
        if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
        FadeTutorialHintIn();
        return;
    }
    MovePlayerTutorial();
    // The finger went down before the plane was released, so its movement is told of the touch as
    // if it began now. This has to follow MovePlayerTutorial, which first allows touch and
    // movement.
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->OnTouchBegan(worldPos);
}

void PaintshopControllerZephyro::OnTouchEnded(Vec3, float, float) { FadeTutorialHintIn(); }

void PaintshopControllerZephyro::FadeTutorialHintIn() {
    if (!tutorialArrowGroup) return;
    // A fade-out that is running or still waiting would go on to hide the hint again, so it is
    // killed first.
    Tweens::Kill(*tutorialArrowGroup);
    Tweens::Fade(tutorialArrowGroup, 1, kHintFadeSeconds).Easing(Ease::OutSine);
}

void PaintshopControllerZephyro::MovePlayerTutorial() {
    QY::EngineAnalyticsManager::SendEvent_ActionComplete(kFirstMoveAction, false);
    // Starts the clock in Update and stops OnTouchUpdated from releasing the plane a second time.
    m_playerMoved = true;
    if (m_tutorialMovement) {
        PlayerMovementData& data = *m_tutorialMovement;
        // The value jumps first and the tween then eases from there: from 4 back to the plane's
        // own multiplier within 1.5 seconds.
        data.accelerationTimeMultiplier = kTakeOffAcceleration;
        Tweens::Field(this, data.accelerationTimeMultiplier, m_savedAccelerationTimeMultiplier,
                      kTakeOffAccelerationSeconds)
            .Easing(Ease::InSine);
        // Turning starts at 0.1 and takes 2.25 seconds to get back to normal, longer than the
        // acceleration, so the plane first speeds up fairly straight.
        data.targetRotationSpeed = kTakeOffTurnSpeed;
        Tweens::Field(this, data.targetRotationSpeed, m_savedTargetRotationSpeed, kTakeOffTurnSeconds)
            .Easing(Ease::InSine);
        // Without a finger the plane gets no speed of its own until Update sees it in the air.
        data.constantSpeedWhenNoTouchRelative = 0;
    }
    if (CameraModules) {
        // The normal smoothing times return before the camera starts to follow, otherwise it would
        // trail the plane at the slow pace of the zoom.
        if (CameraModules->SmoothMovementTime)
            CameraModules->SmoothMovementTime->SetRuntimeValue(m_initialSmoothMovementTime);
        if (CameraModules->SmoothSizeTime) CameraModules->SmoothSizeTime->SetRuntimeValue(m_initialSmoothSizeTime);
    }
    if (const auto map = MapZephyroController::Instance()) {
        if (map->cameraController) map->cameraController->FollowPlayer();
    }
    if (PlayerModules) {
        SetFlag(PlayerModules->AllowTouch, true);
        SetFlag(PlayerModules->AllowMovement, true);
    }
}

void PaintshopControllerZephyro::Update() {
    // The time therefore runs from the take-off, not from the moment the hint appears.
    if (!playTutorial || !m_inTutorial || !m_playerMoved) return;
    m_tutorialTime += Time::Delta();
    if (m_tutorialTime >= maxTimeAllowedInTutorial) {
        LoadSelectedScene();
        // At -100000 the clock would need more than 27 hours to reach the limit again, so the
        // scene is asked for once although Update keeps running during the fade.
        m_tutorialTime = kTutorialOver;
    }
    // With a start height of 2 and a threshold of 1.5, the plane counts as flying above 3.5. The
    // flag lets the easing begin a single time, even if the plane comes down and rises again.
    if (!m_tweenedIdleSpeed && m_playerGO && m_tutorialMovement &&
        m_playerGO->GetTransform().Position().y > m_startY + yThresholdToBeOnAir) {
        m_tweenedIdleSpeed = true;
        m_tutorialMovement->constantSpeedWhenNoTouchRelative = 0;
        Tweens::Field(this, m_tutorialMovement->constantSpeedWhenNoTouchRelative, m_targetIdleMoveSpeed,
                      kIdleSpeedSeconds)
            .Easing(Ease::InSine);
    }
}

void PaintshopControllerZephyro::RestoreTutorialMovement() {
    // Empty when no tutorial has run or no plane data was found; there is nothing to give back
    // then.
    if (!m_tutorialMovement) return;
    // These are the four values the take-off changes. They go back at full strength whether or not
    // their easing had finished.
    m_tutorialMovement->accelerationCurve = m_savedAccelerationCurve;
    m_tutorialMovement->targetRotationSpeed = m_savedTargetRotationSpeed;
    m_tutorialMovement->accelerationTimeMultiplier = m_savedAccelerationTimeMultiplier;
    m_tutorialMovement->constantSpeedWhenNoTouchRelative = m_targetIdleMoveSpeed;
}

void PaintshopControllerZephyro::OnDestroy() {
    if (m_waveSineMovement) Destroy(m_waveSineMovement);
    // The player object is not this screen's own, so the pulse is ended and the plane's scale put
    // back to 1 before the screen goes.
    m_planeBumpTween.Kill();
    if (const auto movement = PlayerControllerZephyro::MovementController()) {
        if (movement->spritesParent) movement->spritesParent->SetLocalScale(1);
    }
    // Puts the remembered plane back, unless a minigame is being loaded or none was remembered.
    if (!m_loadMinigame && !m_lastVehicleSelected.empty()) PlayerControllerZephyro::ChangePlane(m_lastVehicleSelected);
    if (m_inTutorial) {
        if (m_listeningToTouch) QY::TouchManager::RemoveTouchListener(this);
        // The tweens must be killed before the values are restored, since one still running would
        // write over them.
        Tweens::Kill(this);
        RestoreTutorialMovement();
    }
    if (CameraModules) SetFlag(CameraModules->IsFollowingPlayer, true);
    // What is still running for this controller jumps to its end, so a colour blend cut short
    // leaves its final colours in the shared variables. After a tutorial those tweens have already
    // been killed above.
    Tweens::Complete(this);
}

}  // namespace ZEPHYRO
