/*
 * Runs the wash rounds as a state machine polled in Update, while callbacks from other classes
 * carry it over the long waits. RequestVehicle draws a name and loads its template, the load
 * callback rolls the instance in, and the arrival callback hands it to the roller. The roller's
 * EndTool sets placeShower, the shower works until the roller counts no visible bubbles, and the
 * leaving vehicle sets instantiate again. Drawn names move from objectsToClean to
 * objectsAlreadyCleaned and return once the first list is empty; names that fail are struck from
 * both.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_minigame_controller_v2.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/component_utility.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_object_to_clean_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_rollcleaner_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_shower_controller_v2.h"

using namespace Engine;

namespace {

using Controller = ZevivoduvMinigameControllerV2;
using QY::EngineAnalyticsManager;

constexpr char kDefaultLevelName[] = "zevivoduv";
constexpr char kTemplateSuffix[] = ".prefab";
constexpr int kMostRedraws = 100;
constexpr int kFramesBetweenLooks = 3;

// A reference that is already set is kept. The wider FindComponent search runs only when the
// search from the given node finds nothing, so a tool related to that node wins.
template <class Tool>
void FindUnlessSet(Ref<Tool>& tool, const Node& from) {
    if (!tool) tool = QY::Functions::ComponentUtility::GetComponentInAll<Tool>(from);
    if (!tool) tool = FindComponent<Tool>();
}

}  // namespace

void Controller::Describe(Type<Controller>& type) {
    type.Field("useCurrentPlayerObjectToClean", &Controller::useCurrentPlayerObjectToClean);
    type.Field("addressableTemplatesSharedPath", &Controller::addressableTemplatesSharedPath);
    type.Field("currentPlayerObjectToClean", &Controller::currentPlayerObjectToClean);
    type.Field("objectsToClean", &Controller::objectsToClean);
    type.Field("showerController", &Controller::showerController);
    type.Field("rollCleanerController", &Controller::rollCleanerController);
    type.Field("objectToCleanTargetPosition", &Controller::objectToCleanTargetPosition).Required();
    type.Field("objectToCleanStartOutsidePosition", &Controller::objectToCleanStartOutsidePosition).Required();
    type.Field("objectToCleanEndOutsidePosition", &Controller::objectToCleanEndOutsidePosition).Required();
    type.Field("rollCleanerTakeoutSpeed", &Controller::rollCleanerTakeoutSpeed);
    type.Field("showerStartPlacingSpeed", &Controller::showerStartPlacingSpeed);
    type.Field("showerLeavingPlacingSpeed", &Controller::showerLeavingPlacingSpeed);
    type.Field("checkRollerDistanceFromLimit", &Controller::checkRollerDistanceFromLimit);
    type.Field("showerSound", &Controller::showerSound);
    type.Field("showerSoundVolume", &Controller::showerSoundVolume);
    type.Field("analyticsLevelName", &Controller::analyticsLevelName);
    type.Field("objectsAlreadyCleaned", &Controller::objectsAlreadyCleaned);
    type.Field("currentState", &Controller::currentState);
    type.Field("currentCleaningObject", &Controller::currentCleaningObject);
    type.Field("m_roundsPlayed", &Controller::m_roundsPlayed);
    type.Field("m_lastObjectAddress", &Controller::m_lastObjectAddress);
}
ENGINE_REGISTER(Controller);

void Controller::Wake() {
    QY::Functions::ScreenInfo::Calculate();
    AssignComponents();
    m_roundsPlayed = 0;
}

void Controller::AssignComponents() {
    FindUnlessSet(showerController, *this);
    FindUnlessSet(rollCleanerController, *this);
}

std::string Controller::LevelName() const {
    return analyticsLevelName ? analyticsLevelName->text() : std::string(kDefaultLevelName);
}

void Controller::Update() {
    switch (currentState) {
        case State::instantiate:
            RequestVehicle();
            break;
        // Nothing to poll here: the roller's EndTool sets placeShower when the stroke is finished.
        case State::soaking:
            break;
        // Lasts a single frame. The running action is completed before the next one starts,
        // because the complete call names no action and acts on the current one.
        case State::placeShower:
            showerController->TweenToStartPosition();
            showerController->AddTouchListener();
            EngineAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
            EngineAnalyticsManager::StartActionWithTime("showering");
            currentState = State::showering;
            break;
        case State::showering:
            // m_tick reaches 1 and 2 without a look; on the third frame the bubbles are counted
            // and the tick starts over at 0.
            if (++m_tick < kFramesBetweenLooks) break;
            m_tick = 0;
            if (rollCleanerController->GetVisibleBubblesCount() > 0) break;
            showerController->EndTool();
            EngineAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
            EngineAnalyticsManager::StartActionWithTime("play_ending");
            currentState = State::playEnding;
            break;
        case State::playEnding:
            if (currentCleaningObject) {
                currentCleaningObject->PlayEndingAnimation(this, objectToCleanEndOutsidePosition->Position());
            }
            // The vehicle's OnLeft sets instantiate about two seconds later, which begins the next
            // round.
            currentState = State::waiting;
            break;
        case State::waiting:
            break;
    }
}

// Returns the text of the chosen entry, or an empty string when none could be drawn. The player's
// own vehicle is returned without touching either list, so the pool may still offer it in a later
// round.
std::string Controller::ChooseName() {
    if (useCurrentPlayerObjectToClean && currentPlayerObjectToClean) {
        // An empty name here would be asked for again on every frame; the pool serves instead.
        if (!currentPlayerObjectToClean->text().empty()) return currentPlayerObjectToClean->text();
        useCurrentPlayerObjectToClean = false;
    }
    // Once all pool entries have been drawn, the used ones come back and a new cycle begins.
    if (objectsToClean.empty()) {
        objectsToClean.insert(objectsToClean.end(), objectsAlreadyCleaned.begin(), objectsAlreadyCleaned.end());
        objectsAlreadyCleaned.clear();
    }
    if (objectsToClean.empty()) return {};
    size_t index = Random::Index(objectsToClean.size());
    // Redraws while the entry is null or repeats the last vehicle. With A and B, where B closed
    // the previous cycle, the refilled pool is redrawn until it gives A. The cap ends the loop
    // when the last vehicle is the only one there, and it is then washed again.
    for (int redraw = 0;
         redraw < kMostRedraws && (!objectsToClean[index] || objectsToClean[index]->text() == m_lastObjectAddress);
         ++redraw) {
        index = Random::Index(objectsToClean.size());
    }
    // Copied out before the erase, after which the index would point at another entry or past the
    // end.
    const AssetRef<QY::Modular::StringVariable> drawn = objectsToClean[index];
    if (!drawn) return {};
    objectsToClean.erase(objectsToClean.begin() + static_cast<std::ptrdiff_t>(index));
    objectsAlreadyCleaned.push_back(drawn);
    return drawn->text();
}

// The early return for an empty name leaves currentState at instantiate, so Update calls this
// again on the next frame.
void Controller::RequestVehicle() {
    if (m_outOfVehicles) return;
    rollCleanerController->ResetToInitialState();
    showerController->ResetToInitialState();

    std::string name = ChooseName();
    if (name.empty()) {
        // An empty name alone does not prove that the pool is spent, since the draws may have hit
        // null entries. While either list holds a real entry, the next frame simply tries again.
        const bool anyLeft =
            std::ranges::any_of(objectsToClean, [](const auto& entry) { return static_cast<bool>(entry); }) ||
            std::ranges::any_of(objectsAlreadyCleaned, [](const auto& entry) { return static_cast<bool>(entry); });
        if (!anyLeft) m_outOfVehicles = true;  // nothing can ever be washed: say so once, and rest
        Log::Error("Could not find an object to clean!");
        return;
    }
    // Stored before the suffix is added, because ChooseName and Drop compare it with the text of
    // the list entries. A text of "bus" is loaded as "bus.prefab", and one that already ends in
    // the suffix stays as it is.
    m_lastObjectAddress = name;
    if (!name.ends_with(kTemplateSuffix)) name += kTemplateSuffix;
    // The failure callback carries its own copy of the chosen name, because Drop needs the text
    // used in the lists and not the full address with path and suffix.
    QY::AddressablesManager::LoadAssetAsync<Template>(
        addressableTemplatesSharedPath + name, {this, &Controller::OnObjectToCleanLoaded},
        {this, [this, drawn = m_lastObjectAddress](const std::string& address) {
             Log::Error("{}: Could not load instance!", address);
             OnObjectToCleanFailed(drawn);
         }});

    // The player's own vehicle is requested once; later rounds draw from the pool.
    useCurrentPlayerObjectToClean = false;
    ++m_roundsPlayed;
    EngineAnalyticsManager::SendEvent_LevelStart(LevelName());
    EngineAnalyticsManager::StartActionWithTime("soaking");
    currentState = State::waiting;
}

// Going back to instantiate makes the next Update ask for another vehicle.
void Controller::OnObjectToCleanFailed(const std::string& name) {
    currentState = State::instantiate;
    useCurrentPlayerObjectToClean = false;
    Drop(name);
}

void Controller::Drop(const std::string& name) {
    // A vehicle that cannot come now will not come later in the visit either; asking again would only spin.
    m_failed.insert(name);
    const auto failed = [&](const AssetRef<QY::Modular::StringVariable>& entry) {
        return entry && m_failed.contains(entry->text());
    };
    // Both lists are purged: a drawn name already sits in objectsAlreadyCleaned, and the next
    // refill would otherwise bring it back.
    std::erase_if(objectsToClean, failed);
    std::erase_if(objectsAlreadyCleaned, failed);
}

// Places the new vehicle off screen and rolls it in. An instance without the vehicle component is
// destroyed and its name dropped, so that the next request has to pick another.
void Controller::OnObjectToCleanLoaded(AssetRef<Template> loaded) {
    const Ref<SceneObject> instance = Instantiate(loaded, {.position = objectToCleanStartOutsidePosition->Position()});
    instance->SetName(loaded->Root().Name());
    const auto vehicle = instance->GetComponent<ZevivoduvObjectToCleanV2>();
    if (!vehicle) {
        Log::Error("Instantiated an object without proper components!");
        currentState = State::instantiate;
        useCurrentPlayerObjectToClean = false;
        Destroy(instance);
        Drop(m_lastObjectAddress);
        return;
    }
    currentCleaningObject = vehicle;
    vehicle->PlayStartAnimation(objectToCleanTargetPosition->Position())
        .OnComplete(this, &Controller::StartRollCleanerState);
}

// Runs when the arrival tween completes. Init comes first because it gives the roller its vehicle,
// bubbles and limit. Strokes are refused until the roller has glided in and set canUseTool.
void Controller::StartRollCleanerState() {
    rollCleanerController->Init(this, currentCleaningObject);
    currentState = State::soaking;
    rollCleanerController->AddTouchListener();
}

void Controller::OnDestroy() {
    // Rounds to hundredths of a second: 12.3456 becomes 1234.56, then 1235, then 12.35.
    const float seconds = std::nearbyint(Time::SinceSceneLoad() * 100) / 100;
    EngineAnalyticsManager::SendEvent_LevelRoundsPlayed(LevelName(), m_roundsPlayed, seconds);
}
