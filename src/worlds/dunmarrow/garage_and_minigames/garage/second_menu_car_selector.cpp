/*
 * Turns touches into a truck, then a map, and starts the show that leads to the road or to the
 * city. Each choice closes isInteractable, writes its id to the shared data and starts a routine;
 * m_panelSelected and m_televisionSelected tell which step a touch belongs to. Once both are set,
 * touches only count towards skipping the show, which Update watches. The ways into the city set
 * both ids to -1 and stop the running routines before they start anything of their own, and
 * m_isLeaving keeps LiftHexley from starting once a way out is taken.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_car_selector.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/input/blocking_canvas_dunmarrow_manager.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

using Blocking = Managers::BlockingCanvasDunmarrowManager;
using Garage = SecondMenuCarSelector;
using Managers::DataDunmarrow;
using Managers::GaManagerDunmarrow;
namespace VBTouchInfo = Interfaces::VBTouchInfo;

constexpr int kSettlingFrames = 8;
constexpr int kTapsToSkip = 4;
constexpr float kSkipSeconds = 5;
constexpr float kMaxTouchDistanceToSkip = 5;

constexpr float kTelevisionSquash = 0.8f;
constexpr float kTelevisionSquashSeconds = 0.25f;

// Seconds, of clearing the stage for the city.
constexpr float kCityButtonsOut = 0.5f;
constexpr float kCityPanelsWait = 0.2f;
constexpr float kCityTelevisionsOut = 0.7f;
constexpr float kCityTelevisionsWait = 0.15f;
constexpr float kCityLiftDelay = 0.75f;

/// The last, not the foremost, of the colliders there that belong to a picture.
Ref<Collider> PictureColliderAt(Vec2 point) {
    // Colliders without a picture are passed over, so a bare touch area lying over a panel cannot
    // take its touch. The renderer must sit on the same object as the collider. Null when no
    // picture is there.
    Ref<Collider> found;
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(point)) {
        if (collider->GetComponent<SpriteRenderer>() || collider->GetComponent<VectorRenderer>()) found = collider;
    }
    return found;
}

// The city has neither truck nor map, so this also wipes the carID that a panel may have written
// before.
void ChooseCity() { DataDunmarrow::Instance()->carID = DataDunmarrow::Instance()->mapID = -1; }

}  // namespace

void Garage::Describe(Type<Garage>& type) {
    type.Field("onPanelTouchedSound", &Garage::onPanelTouchedSound);
    type.Field("onPanelsMovingSound", &Garage::onPanelsMovingSound);
    type.Field("onHexleyLiftingSound", &Garage::onHexleyLiftingSound);
    type.Field("onHexleyTransformedSound", &Garage::onHexleyTransformedSound);
    type.Field("onHexleyTouchesGroundSound", &Garage::onHexleyTouchesGroundSound);
    type.Field("onPlatformAscendsSound", &Garage::onPlatformAscendsSound);

    type.Field("p_foreuse", &Garage::p_foreuse);
    type.Field("p_bulldozer", &Garage::p_bulldozer);
    type.Field("p_pelleteuse", &Garage::p_pelleteuse);
    type.Field("p_grue", &Garage::p_grue);
    type.Field("panelsPositioningTime", &Garage::panelsPositioningTime);
    type.Field("panelsWaitingTime", &Garage::panelsWaitingTime);
    type.Field("panelsComebackPositioningTime", &Garage::panelsComebackPositioningTime);
    type.Field("panelsComebackWaitingTime", &Garage::panelsComebackWaitingTime);
    type.Field("particlesWhenPanelSelected", &Garage::particlesWhenPanelSelected);
    type.Field("panelSelectedName", &Garage::panelSelectedName);

    type.Field("televisionLeft", &Garage::televisionLeft);
    type.Field("televisionMiddle", &Garage::televisionMiddle);
    type.Field("televisionRight", &Garage::televisionRight);
    type.Field("televisionsPositioningTime", &Garage::televisionsPositioningTime);
    type.Field("televisionsWaitingTime", &Garage::televisionsWaitingTime);
    type.Field("televisionsComebackPositioningTime", &Garage::televisionsComebackPositioningTime);
    type.Field("televisionsComebackWaitingTime", &Garage::televisionsComebackWaitingTime);
    type.Field("modeVehicleEventName", &Garage::modeVehicleEventName);

    // Start uses hexley, the colour masker and the main menu button without a null test, so they
    // have to be set. cityButton is optional and is tested before it is read.
    type.Field("hexley", &Garage::hexley).Required();
    type.Field("defaultVehicle", &Garage::defaultVehicle).Required();
    type.Field("centerPosition", &Garage::centerPosition).Required();
    type.Field("hexleyColorMasker", &Garage::hexleyColorMasker).Required();
    type.Field("colorMaskerTargetScale", &Garage::colorMaskerTargetScale);
    type.Field("colorMaskerTime", &Garage::colorMaskerTime);
    type.Field("hexleyTransformationParticles", &Garage::hexleyTransformationParticles);
    type.Field("lightningFollowCurve", &Garage::lightningFollowCurve);
    type.Field("curveSpeed", &Garage::curveSpeed);
    type.Field("platformParent", &Garage::platformParent).Required();
    type.Field("platformNotInteractable", &Garage::platformNotInteractable).Required();

    type.Field("cityButton", &Garage::cityButton);
    type.Field("goBackButton", &Garage::goBackButton).Required();
    type.Field("mainMenuButton", &Garage::mainMenuButton).Required();
    type.Field("isInteractable", &Garage::isInteractable);

    type.Operation("GoToMinigamesCity", &Garage::GoToMinigamesCity);
    type.Operation("LoadDefaultHexley", &Garage::LoadDefaultHexley);
    type.Operation("GoBackToPanelChoice", &Garage::GoBackToPanelChoice);
    type.Operation("LiftHexley", &Garage::LiftHexley);
    type.Operation("LiftPlatformUp", &Garage::LiftPlatformUp);
}
ENGINE_REGISTER(Garage);

void Garage::Start() {
    // The scene can start without the shared data, but a choice cannot be made without it.
    if (const auto data = DataDunmarrow::Instance()) {
        data->pnjIndex = -1;
        data->ResetCamAndPlayerPos();
    }
    isInteractable = true;
    // The buttons' places on screen are read here, before anything slides, as a later reading
    // could catch them on their way.
    m_topButtonsXPosition = RectTransform::Of(*mainMenuButton)->AnchoredPosition().x;
    if (cityButton) m_startingXCityButton = RectTransform::Of(*cityButton)->AnchoredPosition().x;
    m_hexleyStartPosition = hexley->GetTransform().Position();
    // With no size the spell shows nothing, but Hexley's other paint would still be drawn under it.
    hexleyColorMasker->SetLocalScale(0);
    hexleyColorMasker->SetActive(false);
    for (PanelSelector* panel : Panels()) panel->Init();
    for (TelevisionSelector* television : Televisions()) SetTelevisionStart(*television);
}

void Garage::Update() {
    // The first eight updates only count. Skipping and the lightning work from the ninth on.
    if (m_numUpdates < kSettlingFrames) {
        ++m_numUpdates;
        return;
    }
    WatchQuickSkip();
    if (m_renderTrail) RunLightning();
}

void Garage::OnTouchBegan() {
    // Taps count only when both choices are made, and only those of touch 0, so further fingers
    // add nothing. LiftHexley clears both choices, so its show cannot be skipped this way.
    if (!m_panelSelected || !m_televisionSelected || VBTouchInfo::GetCurrentTouchID(*this) != 0) return;
    if (!Blocking::ColliderIsAllowed()) {
        Log::Warning("Collider blocked!");
        // A touch on a blocked collider is ended here and leaves the count as it was.
        VBTouchInfo::ForceTouchEnd(*this, false);
        return;
    }
    const Vec3 point = VBTouchInfo::GetCurrentTouchPosition(*this);
    // A tap must land less than 5 units from the one before. One farther off sets the count to 0,
    // not 1, but becomes the new point to measure from: taps 1, 2 and then 7 units apart take a
    // count of 0 to 1, 2 and 0.
    const bool counts = !m_isLoadingScene && Distance(point, m_lastTouchPos) < kMaxTouchDistanceToSkip;
    m_numberOfTouches = counts ? m_numberOfTouches + 1 : 0;
    m_lastTouchPos = point;
}

void Garage::WatchQuickSkip() {
    // The timer stands still while no tap is counted, so the time before the first one does not
    // matter.
    if (m_numberOfTouches == 0) return;
    m_skipSceneTimer += Time::Delta();
    // Tested before the number of taps, so a fourth tap seen only in the frame that passes 5
    // seconds is too late, and the count starts over.
    if (m_skipSceneTimer > kSkipSeconds) {
        m_skipSceneTimer = 0;
        m_numberOfTouches = 0;
    } else if (m_numberOfTouches >= kTapsToSkip && !m_isLoadingScene) {
        LoadRoad();
    }
}

void Garage::OnTouchEnded() {
    // After a map has been chosen, lifting a finger does nothing more here; taps are then counted
    // in OnTouchBegan.
    if (!isInteractable || m_televisionSelected || !Blocking::ColliderIsAllowed()) return;
    const Ref<Collider> touched = PictureColliderAt(VBTouchInfo::GetCurrentTouchPosition(*this));
    if (!touched) return QY::Trace("Touch", "No collider touched");
    // Only the pictures of the present step are compared. Touching a television before a panel is
    // chosen, or a panel afterwards, matches nothing and leaves isInteractable open.
    if (!m_panelSelected) {
        for (PanelSelector* panel : Panels()) {
            if (panel->col == touched) return ChoosePanel(*panel);
        }
    } else {
        for (TelevisionSelector* television : Televisions()) {
            if (television->col == touched) return ChooseTelevision(*television);
        }
    }
}

void Garage::ChoosePanel(PanelSelector& panel) {
    // Closed first, so that a second touch cannot choose again while the routine runs. It must be
    // opened again before a television can be picked.
    isInteractable = false;
    m_panelSelected = &panel;
    panelSelectedName = panel.panel->Name();
    const auto data = DataDunmarrow::Instance();
    data->carID = panel.carID;
    // Filled only while it is -1. If truck 2 is picked and, after going back, truck 3, carID
    // becomes 3 but this method leaves lastCarID at 2.
    if (data->lastCarID == -1) data->lastCarID = panel.carID;
    onPanelTouchedSound.Play();
    StartRoutine(GoOnToMaps());
}

void Garage::ChooseTelevision(TelevisionSelector& television) {
    isInteractable = false;
    // From here on LiftHexley returns at once, so the sprite button cannot break off the ride to
    // the road.
    m_isLeaving = true;
    m_televisionSelected = &television;
    const auto data = DataDunmarrow::Instance();
    // Relies on the carID that ChoosePanel wrote; the television needs an event name for every
    // truck that can be chosen.
    modeVehicleEventName = television.cloudCarEventsNames.at(data->carID);
    data->mapID = television.mapID;
    // Kept like lastCarID: a map already noted is not replaced.
    if (data->lastMapID == -1) data->lastMapID = television.mapID;
    QY::DataManager::RestartRandomSeed();

    // Whatever still moves this television is ended before its scale is read, so the squash is
    // worked out from a settled value: 1 goes to 0.8.
    Tweens::Kill(television.television);
    const Vec3 squashed = television.television->GetTransform().LocalScale() * kTelevisionSquash;
    // Registered so that CancelTweens can end the squash too.
    Register(
        Tweens::Scale(television.television, squashed, kTelevisionSquashSeconds).Easing(Ease::InOutSine).PingPong(1));
    onPanelTouchedSound.Play();

    GaManagerDunmarrow::StartRoadLevel(modeVehicleEventName, LogEventCallback::Finished);
    GaManagerDunmarrow::StartRoadMode(false, LogEventCallback::Finished);
    GaManagerDunmarrow::SetCurrentScreen(Constants::Cloud::kScreenRoad, ScreenTypeDunmarrow::Game);
    CloudAnalytics::currentCloudScreen() = Constants::Cloud::kScreenCity;
    StartRoutine(GoOnToRoad());
}

void Garage::GoToMinigamesCity() {
    ChooseCity();
    m_isLeaving = true;
    isInteractable = false;
    CloudAnalytics::currentCloudScreen() = Constants::Cloud::kScreenCity;
    GaManagerDunmarrow::StartRoadMode(true, LogEventCallback::Finished);
    GaManagerDunmarrow::SetCurrentScreen(Constants::Cloud::kScreenCity, ScreenTypeDunmarrow::Game);

    // Both must come before the new slides and routines below, which they would otherwise stop as
    // well. An entry still under way is cut short here, so that it does not pull against the exit.
    CancelTweens();
    StopAllRoutines();
    SetGoBackButton(false, kCityButtonsOut, 0);
    SetMainMenuButton(false, kCityButtonsOut, 0);
    HideCityButton();
    // Null spares no panel, so a truck chosen earlier leaves with the rest.
    StartRoutine(MovePanelsDown(nullptr, kCityPanelsWait));
    StartRoutine(HideTelevisions(&televisionLeft, kCityTelevisionsOut, kCityTelevisionsWait));
    // The lift does not wait for the routines above to finish; only this delay sets them apart, so
    // a change to their times may call for a change here.
    CallAfter(kCityLiftDelay, [this] { LiftPlatformUp(); });
}

void Garage::LoadDefaultHexley(Ref<Button> button) {
    const auto scenes = QY::ScenesManager::Instance();
    // Refused before anything is changed, so the button stays usable and can be pressed again
    // after the fade.
    if (!scenes || scenes->IsFading()) return;
    button->interactable = false;
    ChooseCity();
    m_isLeaving = true;
    // Nothing is hidden, but a choice made from here on would mix with the city's.
    StopAllRoutines();
    isInteractable = goBackButton->interactable = false;
    LiftPlatformUp();
}

void Garage::LiftHexley() {
    const auto scenes = QY::ScenesManager::Instance();
    // A missing scenes manager counts as a refusal, because there would be no way to leave the
    // garage.
    if (m_isLeaving || !scenes || scenes->IsFading()) return;
    m_isLeaving = true;
    ChooseCity();
    // Must be worked out before the lines below clear the fields it reads. It is true only while
    // the panels wait for a touch, and they are then not sent away here. With the televisions
    // waiting, isInteractable is true too, but m_panelSelected is set, so it is false and
    // everything leaves.
    const bool choosingVehicle = isInteractable && !m_panelSelected && !m_televisionSelected;
    m_panelSelected = nullptr;  // so that he keeps his own look
    m_televisionSelected = nullptr;
    isInteractable = false;
    // Comes before the routines started below, which it would stop too. It also ends a choice's
    // own routine, which could otherwise go on to the maps while Hexley is lifted.
    StopAllRoutines();
    CancelTweens();
    SetMainMenuButton(false, kCityButtonsOut, 0);
    SetGoBackButton(false, kCityButtonsOut, 0);
    HideCityButton();
    if (!choosingVehicle) {  // the panels and televisions are on their way somewhere: all of them go, as for the city
        StartRoutine(MovePanelsDown(nullptr, kCityPanelsWait));
        StartRoutine(HideTelevisions(&televisionLeft, kCityTelevisionsOut, kCityTelevisionsWait));
    }
    StartRoutine(LiftCar(false));
}

void Garage::GoBackToPanelChoice() {
    SoundString("SFX/UI/UI_Return_02.wav").Play();
    // The panels can be chosen again only when m_panelSelected is null and isInteractable is true,
    // as OnTouchEnded tests both.
    StartRoutine(GoBackToPanels());
}

// carID and mapID must be written by now. For the quick skip they are, since taps count only after
// ChooseTelevision has set them.
void Garage::LoadRoad() {
    QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::Scenes::Road, true, false, true, /*fadeOut*/ false);
    // WatchQuickSkip still sees four taps in the next frame, and without this flag it would ask
    // for the road again. It also makes later taps set the count to 0.
    m_isLoadingScene = true;
}

}  // namespace DM
