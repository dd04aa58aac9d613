/*
 * Keeps running timers for the game mode, the road, the minigame and the work sites, and turns
 * them into cloud events that carry whole seconds. The static methods work on the one instance:
 * those that start something make it if need be, while EndRoadLevel, EndRoadMode and
 * EndDeletableEvents do nothing without it. Update advances the timers frame by frame, and End
 * reports and clears one of the three current events. A timer without a name sends no report.
 */
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

#include "engine/math/scalar.h"
#include "engine/text/localization.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace DM::Managers {
namespace {

using namespace Constants::Cloud;

constexpr char kLogFilter[] = "GoogleAnalytics";

void LegacyHook() { QY::Trace("NotImplemented", "GA Analytics desactivated for the moment"); }

// Rounds before the cast, which alone would cut the fraction off: 12.6 seconds are reported as 13,
// not 12.
int WholeSeconds(const EventWithTimer& event) { return static_cast<int>(Round(event.GetTime())); }

void TraceStart(const std::string& name) { QY::Trace(kLogFilter, "Event: {}_{}", name, kParamStarted); }

void TraceEnd(const EventWithTimer& event) {
    QY::Trace(kLogFilter, "Event: {}_Time_{}", event.eventName, WholeSeconds(event));
}

void ReportTime(const EventWithTimer& event) {
    CloudAnalytics::LogEvent(event.eventName, kParamTime, WholeSeconds(event));
    LegacyHook();
}

// As a number the outcome is the enum's own value, 1 for Finished and 0 for Return. Exit_Game
// shares the value 0, so neither form can tell it from Return.
Parameter Outcome(LogEventCallback outcome, bool asNumber) {
    if (asNumber) return {kFinishEvent, static_cast<double>(outcome)};
    return {kFinishEvent, outcome == LogEventCallback::Finished ? kParamFinished : kParamReturn};
}

// The event is cleared even if it has no name and so was not reported. A second call for the same
// event therefore sends nothing.
void End(std::optional<EventWithTimer>& event, LogEventCallback outcome, bool asNumber) {
    if (event && !event->eventName.empty()) {
        const Parameter time(kParamTime, WholeSeconds(*event));
        CloudAnalytics::LogEvent(event->eventName, {time, Outcome(outcome, asNumber)});
        LegacyHook();
        TraceEnd(*event);
    }
    event.reset();
}

}  // namespace

ENGINE_REGISTER(GaManagerDunmarrow);

GaManagerDunmarrow& GaManagerDunmarrow::Ensure() {
    Init();
    return *Instance();
}

void GaManagerDunmarrow::Start() {
    Localization::Register({this, [] { LogSystemLanguage(); }});
    UserData* user = QY::DataManager::UserInfo();
    if (!user) return;
    const auto logUser = [] {
        LogAgeFromUserInfo();
        LogGenderFromUserInfo();
    };
    // The user's details are logged once they are known: now if the questions have been answered,
    // otherwise when OnAnswered fires.
    if (user->Answered) return logUser();
    user->OnAnswered.Add(this, logUser);
}

void GaManagerDunmarrow::Update() {
    for (auto* event : {&currentRoadLevelEvent, &currentGameModeEvent, &currentMinigameEvent}) {
        if (*event && !(*event)->eventName.empty()) (*event)->UpdateTimer(Time::Delta());
    }
    for (const auto& event : deletableTimers) event->UpdateTimer(Time::Delta());
}

void GaManagerDunmarrow::OnPause(bool paused) {
    if (currentRoadLevelEvent) currentRoadLevelEvent->SetPaused(paused);
    if (currentGameModeEvent) currentGameModeEvent->SetPaused(paused);
    for (const auto& event : deletableTimers) event->SetPaused(paused);
}

void GaManagerDunmarrow::OnDestroy() {
    // A duplicate that is being destroyed must not end the timers of the real instance, which the
    // static methods below would reach.
    if (Instance() != this) return;
    // EndRoadMode also empties the work sites' list, so EndRoadLevel finds nothing left there to
    // report twice.
    EndRoadMode(LogEventCallback::Return);
    EndRoadLevel(LogEventCallback::Return);
    End(currentMinigameEvent, LogEventCallback::Return, false);
}

void GaManagerDunmarrow::StartRoadLevel(const std::string& nameOfNewLevel, LogEventCallback callbackLog) {
    GaManagerDunmarrow& self = Ensure();
    // The old road has to be reported before the assignment below, which would overwrite its
    // timer.
    EndRoadLevel(callbackLog);
    self.currentRoadLevelEvent = EventWithTimer{nameOfNewLevel};
}

void GaManagerDunmarrow::EndRoadLevel(LogEventCallback callbackLog, bool logAsInt) {
    EndDeletableEvents();
    if (Instance()) End(Instance()->currentRoadLevelEvent, callbackLog, logAsInt);
}

// Ends the mode before and the work sites' timers, but leaves the road's own timer running.
void GaManagerDunmarrow::StartRoadMode(bool isCity, LogEventCallback callbackLog) {
    GaManagerDunmarrow& self = Ensure();
    EndRoadMode(callbackLog);
    self.currentGameModeEvent = EventWithTimer{isCity ? "game_mode_city" : "game_mode_road"};
    TraceStart(self.currentGameModeEvent->eventName);
}

void GaManagerDunmarrow::EndRoadMode(LogEventCallback callbackLog, bool logAsInt) {
    EndDeletableEvents();
    if (Instance()) End(Instance()->currentGameModeEvent, callbackLog, logAsInt);
}

void GaManagerDunmarrow::StartMinigameLevel(const std::string& minigameName, bool pauseRoadLevel) {
    GaManagerDunmarrow& self = Ensure();
    self.currentMinigameEvent = EventWithTimer{minigameName};
    TraceStart(minigameName);
    if (pauseRoadLevel && self.currentRoadLevelEvent) self.currentRoadLevelEvent->SetPaused(true);
}

void GaManagerDunmarrow::EndMinigameLevel(LogEventCallback callbackType, bool logAsInt) {
    GaManagerDunmarrow& self = Ensure();
    // Without a minigame the road's timer must stay as it is, so this returns before the line that
    // resumes it.
    if (!self.currentMinigameEvent) return;
    End(self.currentMinigameEvent, callbackType, logAsInt);
    if (self.currentRoadLevelEvent) self.currentRoadLevelEvent->SetPaused(false);
}

// The caller and the list share the timer. One kept off the list is also not paused by OnPause,
// nor found by EndEventInRoad.
std::shared_ptr<EventWithTimer> GaManagerDunmarrow::StartEventInRoad(const std::string& name, bool addToDeletableList) {
    GaManagerDunmarrow& self = Ensure();
    const auto event = std::make_shared<EventWithTimer>(name);
    if (addToDeletableList) self.deletableTimers.push_back(event);
    TraceStart(name);
    return event;
}

// Of several timers with the same name, the one started first is ended, as new ones join at the
// back. With removeFromList off the timer keeps counting, and EndDeletableEvents reports it again
// later with its longer time.
void GaManagerDunmarrow::EndEventInRoad(const std::string& name, bool removeFromList) {
    auto& timers = Ensure().deletableTimers;
    const auto found = std::ranges::find(timers, name, &EventWithTimer::eventName);
    if (found == timers.end()) return Log::Warning("Event name not found, returning null");
    if (name.empty()) return;
    QY::Trace(kLogFilter, "Event: timer for event is {}", WholeSeconds(**found));
    ReportTime(**found);
    if (removeFromList) timers.erase(found);
}

void GaManagerDunmarrow::EndDeletableEvents() {
    if (!Instance()) return;
    // The list is emptied before the reports go out, so each timer is reported here once however
    // often the ends of modes and roads follow each other.
    for (const auto& event : std::exchange(Instance()->deletableTimers, {})) {
        if (event->eventName.empty()) continue;
        ReportTime(*event);
        TraceEnd(*event);
    }
}

// Only the object's name is sent; the scene's name is ignored.
void GaManagerDunmarrow::LogSelectedObject(std::string_view, std::string_view objectName) {
    CloudAnalytics::LogEvent("selected_object", "object", objectName);
    LegacyHook();
}

void GaManagerDunmarrow::SetCurrentScreen(std::string_view, ScreenTypeDunmarrow) { LegacyHook(); }
void GaManagerDunmarrow::LogGoogleAnalytics(std::string_view, std::string_view, int) { LegacyHook(); }
void GaManagerDunmarrow::LogSystemLanguage() { LegacyHook(); }
void GaManagerDunmarrow::LogAgeFromUserInfo() { LegacyHook(); }
void GaManagerDunmarrow::LogGenderFromUserInfo() { LegacyHook(); }

}  // namespace DM::Managers
