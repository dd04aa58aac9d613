#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/sound/sound_loader.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/selectors.h"

class FollowBezierCurveBasic;

namespace Engine {
class Button;
class ParticleSystem;
}  // namespace Engine

namespace DM {

/// Runs the garage. The child picks a truck from four panels and a map from three televisions; Hexley floats up, turns
/// into that truck, and rides the lift to the road. Four quick taps skip the show.
///
/// It stores world positions, so the main camera must stand still. Its sources are split into the choices, the
/// `_staging` of panels, televisions and buttons, and the `_transformation`.
class SecondMenuCarSelector : public Engine::Behaviour, public Interfaces::IInteractable, public ISoundLoader {
public:
    static void Describe(Engine::Type<SecondMenuCarSelector>& type);

    void OnTouchBegan() override;
    void OnTouchEnded() override;

    // For the scene's buttons.
    void GoToMinigamesCity();
    /// To the city too, without clearing the stage first.
    void LoadDefaultHexley(Engine::Ref<Engine::Button> button);
    void GoBackToPanelChoice();
    /// The transformation, without its first sound, for the garage's sprite button: Hexley stays himself and drives
    /// into the city. A choice on its way is dropped and the stage cleared as for the city; once a way out has been
    /// taken it does nothing.
    void LiftHexley();
    /// The road is asked for three seconds later.
    void LiftPlatformUp();

    void CancelTweens();
    void SetGoBackButton(bool interactable, float tweenTime, float delay);
    void SetMainMenuButton(bool interactable, float tweenTime, float delay);
    void ShowCityButton();
    void HideCityButton();

    SoundString onPanelTouchedSound;
    std::vector<SoundString> onPanelsMovingSound;
    SoundString onHexleyLiftingSound;
    SoundString onHexleyTransformedSound;
    SoundString onHexleyTouchesGroundSound;
    SoundString onPlatformAscendsSound;

    // A positioning time is that of one move, and a waiting time the pause before the next, in seconds.
    PanelSelector p_foreuse, p_bulldozer, p_pelleteuse, p_grue;
    float panelsPositioningTime = 1;
    float panelsWaitingTime = 0.25f;
    float panelsComebackPositioningTime = 1;
    float panelsComebackWaitingTime = 0.25f;
    Engine::Ref<Engine::ParticleSystem> particlesWhenPanelSelected;

    TelevisionSelector televisionLeft, televisionMiddle, televisionRight;
    float televisionsPositioningTime = 1;
    float televisionsWaitingTime = 0.25f;
    float televisionsComebackPositioningTime = 0.5f;
    float televisionsComebackWaitingTime = 0.25f;

    Engine::Ref<Engine::SceneObject> hexley;
    Engine::Ref<Engine::SceneObject> defaultVehicle;  ///< Hexley's own look
    Engine::Ref<Engine::Transform> centerPosition;    ///< where Hexley floats
    Engine::Ref<Engine::Transform> hexleyColorMasker;
    float colorMaskerTargetScale = 30;
    float colorMaskerTime = 2;
    Engine::Ref<Engine::ParticleSystem> hexleyTransformationParticles;
    Engine::Ref<FollowBezierCurveBasic> lightningFollowCurve;  ///< with a disabled trail renderer
    float curveSpeed = 2;                                      ///< laps a second
    Engine::Ref<Engine::SceneObject> platformParent;
    Engine::Ref<Engine::Transform> platformNotInteractable;  ///< scenery that rises with it

    Engine::Ref<Engine::Button> cityButton;    ///< optional
    Engine::Ref<Engine::Button> goBackButton;  ///< starts off screen, at minus the main menu button's x
    Engine::Ref<Engine::Button> mainMenuButton;

    std::string panelSelectedName = "null";
    std::string modeVehicleEventName;

private:
    void Start() override;
    void Update() override;

    std::array<PanelSelector*, 4> Panels() { return {&p_foreuse, &p_bulldozer, &p_pelleteuse, &p_grue}; }
    /// In the order in which they come and go.
    std::array<TelevisionSelector*, 3> Televisions() { return {&televisionMiddle, &televisionRight, &televisionLeft}; }
    void ChoosePanel(PanelSelector& panel);
    void ChooseTelevision(TelevisionSelector& television);
    void WatchQuickSkip();
    void LoadRoad();

    /// For `CancelTweens`.
    Engine::Tween Register(Engine::Tween tween);
    void SlideTopButton(Engine::Button& button, bool shown, float seconds, float delay);
    /// The city button is locked by whatever interrupts the televisions' entry.
    bool IsInterrupted() const;
    void SetTelevisionStart(TelevisionSelector& television);
    void MoveTelevision(const TelevisionSelector& television, bool insideScreen, float positioningTime, bool playSound);
    void MovePanel(const PanelSelector& panel, float localY, float seconds);
    void CelebratePanel(const PanelSelector& panel);
    /// All but `chosen`, which may be null.
    Engine::Routine MovePanelsDown(const PanelSelector* chosen, float waitSeconds);
    Engine::Routine MovePanelsToStartPosition();
    Engine::Routine ShowTelevisions();
    /// `last` leaves after the other two.
    Engine::Routine HideTelevisions(const TelevisionSelector* last, float positioningTime, float waitingTime);
    Engine::Routine GoOnToMaps();
    Engine::Routine GoOnToRoad();
    Engine::Routine GoBackToPanels();

    Engine::Routine LiftCar(bool withSound);
    void HexleyOnAir();
    void RunLightning();
    Engine::Routine FillHexleyWithColor();
    void ChangeHexleyOnAir();
    void ReturnHexleyToGround();
    Engine::Routine RaisePlatform();

    PanelSelector* m_panelSelected = nullptr;
    TelevisionSelector* m_televisionSelected = nullptr;
    bool m_isLoadingScene = false;
    bool m_isLeaving = false;  ///< a map, the city or the sprite button has been chosen
    std::vector<Engine::Tween> tweensToCancel;
    float m_topButtonsXPosition = 0;
    float m_startingXCityButton = 0;
    Engine::Vec3 m_hexleyStartPosition{0};
    bool m_renderTrail = false;

    int m_numUpdates = 0;
    int m_numberOfTouches = 0;  ///< towards the quick skip
    float m_skipSceneTimer = 0;
    Engine::Vec3 m_lastTouchPos{0};
};

}  // namespace DM
