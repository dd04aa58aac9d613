/*
 * Opens popups through `UIManager::PopupTools` and acts on what they report back. The timer is the
 * part with state: the panel's choice reaches `SetTimer`, the running counter rewrites the caption
 * as it ticks, and its end puts the caption back and opens the panel for turning it off. `Start`
 * must have run before any of this, since it saves the caption's resting words and attaches the
 * listeners.
 */
#include "app_shell/tools/spare_popups.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/text/localization.h"
#include "framework/utilities/time_utility.h"

using namespace Engine;
using QY::UIManager;

namespace {

void SelectByName(const std::string& name) {
    const std::vector<Language> languages = Localization::Supported();
    // Compares the name with `LanguageName` of each supported language. An unknown name leaves the
    // language as it is, though the line below is logged all the same.
    const auto chosen = std::ranges::find(languages, name, &LanguageName);
    if (chosen != languages.end()) Localization::Select(*chosen);
    Log::Info("Language chosen: {}", name);
}

}  // namespace

void SparePopups::Describe(Type<SparePopups>& type) {
    type.Operation("OpenTimer", &SparePopups::OpenTimer);
    type.Operation("OpenLanguageChoice", &SparePopups::OpenLanguageChoice);
    type.Operation("OpenGetNewVersion", &SparePopups::OpenGetNewVersion);
    type.Operation("OpenDisableTimer", &SparePopups::OpenDisableTimer);
    type.Operation("OpenWelcome", &SparePopups::OpenWelcome);
    type.Operation("CloseWaitingOzzimarAfter", &SparePopups::CloseWaitingOzzimarAfter);
    type.Field("welcome", &SparePopups::welcome).Required();
    type.Field("timer", &SparePopups::timer).Required();
    type.Field("timerCaption", &SparePopups::timerCaption).Required();
}
ENGINE_REGISTER(SparePopups);

void SparePopups::Start() {
    // Saved before the listeners are attached, because each tick overwrites the caption and these
    // words could not be recovered later.
    m_timerWords = timerCaption->GetText();
    timer->AddOnSecondsUpdateListener(
        {this, [this](int left) { timerCaption->SetText(QY::Functions::TimeUtility::SecondsToString(left)); }});
    const auto timeIsUp = [this] {
        timerCaption->SetText(m_timerWords);
        // The counter has already ended by now; the panel's callback still goes through
        // `StopTimer`, which sets the same words again.
        OpenDisableTimer();
    };
    timer->AddOnEndCounterListener({this, timeIsUp});
}

void SparePopups::OpenTimer() { UIManager::PopupTools()->OpenTimerPanel({this, &SparePopups::SetTimer}); }

void SparePopups::SetTimer(int minutes) {
    Log::Info("Timer set to {} minutes", minutes);
    // A running counter is stopped first, so a new choice replaces the old time. Zero or fewer
    // minutes therefore means no timer at all, with the caption back at its resting words.
    StopTimer();
    if (minutes > 0) timer->StartCounter(minutes);
}

void SparePopups::StopTimer() {
    // Stopped before the caption is restored, so that no further tick writes over the resting
    // words.
    timer->StopCounter();
    timerCaption->SetText(m_timerWords);
}

void SparePopups::OpenLanguageChoice() { UIManager::PopupTools()->OpenLanguageChoice({this, &SelectByName}); }

void SparePopups::OpenDisableTimer() {
    // Runs only when the panel calls it; opening the panel does not stop the timer by itself.
    const auto lift = [this] {
        StopTimer();
        Log::Info("Timer turned off");
    };
    UIManager::PopupTools()->OpenDisableTimerPanel(false, {this, lift});
}

void SparePopups::OpenGetNewVersion() { UIManager::PopupTools()->OpenGetNewVersionPanel(); }

void SparePopups::OpenWelcome(WelcomeQuestionsController::QuestionEndingAnimationType ending) {
    const Ref<SceneObject> questions = Instantiate(welcome);
    questions->GetTransform().SetAsLastSibling();
    // Set on the new copy, not on `welcome`, so each call can choose its own ending. The prefab
    // must carry the controller on its root object, where it is looked up.
    questions->GetComponent<WelcomeQuestionsController>()->endingAnimation = ending;
}

void SparePopups::CloseWaitingOzzimarAfter(float seconds) {
    // The popup tools are looked up when the time is up, not when the wait begins, and the
    // callback captures nothing.
    CallAfter(seconds, [] { UIManager::PopupTools()->CloseWaitingOzzimar({}); });
}
