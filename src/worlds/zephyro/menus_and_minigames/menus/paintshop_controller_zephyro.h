#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/flight/world/game_zephyro_state.h"
#include "worlds/zephyro/menus_and_minigames/menus/select_plane_on_button_clicked.h"

class WaveSineMovement;

namespace ZEPHYRO {

class PlayerMovementData;
class ZephyroSetCloudsColors;

/// The hangar by the sea where the child chooses, before each flight, the map and then the vehicle. A map's button
/// blends the sky, the sea and the clouds into its colours; the selectors round the plane swap vehicles with it (or,
/// on a single panel, choose one); after the confirmation a short first flight begins when the child holds on the
/// right, and the chosen map opens a few seconds later.
class PaintshopControllerZephyro : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    /// The colours of one map: its sky from three variables, then the sea and each cloud layer's top and bottom.
    struct MapColors {
        static void Describe(Engine::Type<MapColors>& type);

        Engine::AssetRef<QY::Modular::ColorVariable> topColor;
        Engine::AssetRef<QY::Modular::ColorVariable> centerColor;
        Engine::AssetRef<QY::Modular::ColorVariable> bottomColor;
        Engine::Color seaColor;
        Engine::Color nearCloudsTopColor, nearCloudsBottomColor;
        Engine::Color middleCloudsTopColor, middleCloudsBottomColor;
        Engine::Color farAwayCloudsTopColor, farAwayCloudsBottomColor;
    };

    static constexpr int kSelectorsTweenId = 394785;

    static void Describe(Engine::Type<PaintshopControllerZephyro>& type);

    // The map panel.
    void OpenMap();
    void CloseMap(std::function<void()> onComplete = {});
    void SelectSceneToLoadName(const std::string& sceneName, const std::string& sceneId);
    void TweenToFantasyColors() { TweenColors(fantasyColors); }
    void TweenToFutureColors() { TweenColors(futureColors); }
    void TweenToPrehistoricColors() { TweenColors(prehistoricColors); }
    void TweenColors(const MapColors& colors);

    // Choosing the vehicle.
    void StartVehicleSelection();
    void PlacePlayerToStartPosition();
    void OpenVehicleSelectionCanvasNoSwitch();
    void CloseVehicleSelectionCanvas();
    void OnVehicleSelectorClicked(Engine::Ref<SelectPlaneOnButtonClicked> selector, bool playChangePlaneAnimation);
    void UpdateBumpTween();
    void OnPlaneChangedAction();
    void CompleteGameSelection();
    void OnGameSelectionComplete();
    void InstantiatePlayer();

    // Leaving.
    void LoadSelectedScene();
    void OnGoToLastMapButtonClicked();
    void SetLoadingMinigame(bool loadMinigame) { m_loadMinigame = loadMinigame; }

    // The first flight.
    void LaunchTutorial();
    void LaunchTutorialAfterTimeAsync(float seconds);
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    bool ComesFromMainMenu() const { return m_fromMainMenu; }
    bool ButtonsBlocked() const { return m_buttonsBlocked; }
    void SetButtonsBlocked(bool blocked) { m_buttonsBlocked = blocked; }
    void BlockPaintshopCanvases(bool blocked) { m_buttonsBlocked = blocked; }
    void BlockPlayerTouch();
    void PlayIdleMotorSound();

    const std::string& SceneToLoadName() const { return m_sceneToLoadName; }
    const SelectPlaneOnButtonClicked::Info& CurrentInfo() const { return m_currentInfo; }
    const std::vector<Engine::Ref<SelectPlaneOnButtonClicked>>& VehicleSelectors() const { return m_vehicleSelectors; }
    bool InTutorial() const { return m_inTutorial; }
    bool PlayerMoved() const { return m_playerMoved; }
    bool SelectionComplete() const { return m_selectionComplete; }

    Engine::AssetRef<GameZephyroState> zephyroGameState;
    Engine::AssetRef<PlayerZephyroModularData> PlayerModules;
    Engine::AssetRef<CameraZephyroData> CameraModules;
    Engine::Ref<Engine::Transform> playerPosition;
    Engine::Ref<Engine::Transform> specialBalloonPosition;
    Engine::Ref<Engine::ParticleSystem> onPlaneChangedParticles;
    Engine::AssetRef<QY::Modular::BoolVariable> firstVehicleSelected;
    Engine::AssetRef<QY::Modular::BoolVariable> showPlayerTrail;
    Engine::Ref<Engine::Button> selectThisPlaneButton;
    Engine::Ref<Engine::Button> loadLastMapButton;
    Engine::Ref<Engine::Button> loadMainMenuButton;
    Engine::AssetRef<QY::Modular::StringVariable> lastMapSceneName;
    Engine::Ref<Engine::SpriteRenderer> selectPlaneArrowRend;
    bool tweenPlayerToStartPositionFromLeft = false;
    bool hideButtonsOnStart = true;
    SoundString openMapSound, closeMapSound;
    std::vector<SoundString> onPlaneConfirmedSounds;
    SelectPlaneOnButtonClicked::Info defaultPlaneInfo;
    float mapTweenTime = 1;  ///< seconds of each panel's move and fade
    Engine::Ref<Engine::Canvas> mapCanvas;
    Engine::Ref<Engine::Graphic> mapCanvasBackground;
    Engine::Ref<Engine::RectTransform> mapCanvasRectParent;
    Engine::Ref<SelectPlaneOnButtonClicked> vehicleSelector;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_canvasGroups;
    Engine::AssetRef<QY::Modular::ColorVariable> selectedColorVar, notSelectedColorVar;
    bool useVehicleSelectionMultiple = true;
    Engine::Ref<Engine::RectTransform> zephyroNoSwitchCanvasRT;
    Engine::Ref<Engine::RectTransform> zephyroNoSwitchRectTransformForTween;
    Engine::Ref<Engine::CanvasGroup> zephyroNoSwitchBackgroundCanvasGroup;
    bool playTutorial = true;
    float maxTimeAllowedInTutorial = 5;  ///< seconds of flight after the first move
    float minTimeToStartMovingPlayer = 0.33f;
    float smoothTimeToZoomOut = 1.5f;
    float yThresholdToBeOnAir = 0.25f;  ///< units above the start
    Engine::Ref<Engine::Transform> cameraTargetFirstPositionBigRatio, cameraTargetFirstPositionSmallRatio;
    float bigRatioFirstPosSize = 4, smallRatioFirstPosSize = 5;
    Engine::Ref<Engine::Transform> cameraTargetSecondPositionBigRatio, cameraTargetSecondPositionSmallRatio;
    float bigRatioSeconPosSize = 7, smallRatioSecondPosSize = 8.4f;
    Engine::Ref<Engine::Transform> lineRenderersParent;
    Engine::Ref<Engine::CanvasGroup> tutorialArrowGroup;
    Engine::Ref<Engine::SpriteRenderer> highlightOnVehicleSelected;
    Engine::Curve planeTutorialAccelerationCurve;
    Engine::Ref<Engine::SkeletonAnimation> rabbitAnimation;
    std::string rabbitIdleAnim, rabbitAction1Anim, rabbitAction2Anim;
    bool setMapColors = true;
    Engine::AssetRef<QY::Modular::ColorVariable> topColor, centerColor, bottomColor;
    Engine::Ref<Engine::SpriteRenderer> seaRenderer;
    Engine::Ref<ZephyroSetCloudsColors> nearClouds, middleClouds, farAwayClouds;
    MapColors fantasyColors, futureColors, prehistoricColors;

    /// The code of the vehicle that the child tapped last.
    std::string m_lastVehicleSelected;

private:
    // The map panel waits this far below the screen, in canvas units.
    static constexpr float kPanelHiddenY = -2000;
    // Map colours blend in after a short pause.
    static constexpr float kColorBlendSeconds = 2.5f, kColorBlendDelay = 0.5f;
    static constexpr float kSelectorsPopSeconds = 0.5f, kSelectorsPopDelay = 1.4f;
    static constexpr float kPlayerEntryFromLeft = 15;  ///< units
    static constexpr float kBumpScale = 0.9f, kBumpSeconds = 0.5f;
    // Where a touch must be, in percent of the screen's width from the left, to take off.
    static constexpr float kTakeOffFromScreenX = 66;

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Routine Begin();
    Engine::Routine HideTrailSoon();
    Engine::Routine TutorialAfter(float seconds);
    void PlacePlayer();
    void MovePlayerTutorial();
    void SetCanvasGroupsInteractable(bool interactable);
    void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown);
    Engine::Vec3 StartPoint() const;
    Engine::Ref<Engine::Transform> ScreenCameraTarget(bool first) const;
    float ScreenCameraSize(bool first) const;
    std::string CurrentPlaneCode() const;
    Engine::AssetRef<PlayerMovementData> CurrentMovement() const;
    void RestoreTutorialMovement();
    void FadeTutorialHintIn();

    std::string m_sceneToLoadName;
    std::vector<Engine::Ref<SelectPlaneOnButtonClicked>> m_vehicleSelectors;
    Engine::Ref<SelectPlaneOnButtonClicked> m_currentSelectedVehicleSelector;
    SelectPlaneOnButtonClicked::Info m_currentInfo;
    bool m_fromMainMenu = true;
    bool m_inTutorial = false;
    bool m_tweenedIdleSpeed = false;
    bool m_buttonsBlocked = false;
    bool m_playerMoved = false;
    bool m_selectionComplete = false;
    bool m_listeningToTouch = false;
    float m_alphaTarget = 1;
    float m_touchTime = 0;
    float m_tutorialTime = 0;
    float m_startY = 0;
    // What the first flight changes on the movement data it started with, to be given back to that same data.
    Engine::AssetRef<PlayerMovementData> m_tutorialMovement;
    float m_savedAccelerationTimeMultiplier = 0;
    float m_savedTargetRotationSpeed = 0;
    Engine::Curve m_savedAccelerationCurve;
    float m_targetIdleMoveSpeed = 0;
    float m_initialSmoothMovementTime = 0, m_initialSmoothSizeTime = 0;
    Engine::Color m_linesStartColor;
    Engine::Tween m_planeBumpTween;
    Engine::Ref<Engine::SceneObject> m_playerGO;
    Engine::Ref<WaveSineMovement> m_waveSineMovement;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_lineSpriteRends;
    bool m_loadMinigame = false;
};

}  // namespace ZEPHYRO
