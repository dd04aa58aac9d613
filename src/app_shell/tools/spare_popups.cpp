#include "app_shell/tools/spare_popups.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/text/localization.h"

using namespace Engine;
using QY::UIManager;

namespace {

void SelectByName(const std::string& name) {
    const std::vector<Language> languages = Localization::Supported();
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
}
ENGINE_REGISTER(SparePopups);

void SparePopups::OpenTimer() {
    UIManager::PopupTools()->OpenTimerPanel({this, [](int minutes) { Log::Info("Timer set to {} minutes", minutes); }});
}

void SparePopups::OpenLanguageChoice() { UIManager::PopupTools()->OpenLanguageChoice({this, &SelectByName}); }

void SparePopups::OpenDisableTimer() {
    UIManager::PopupTools()->OpenDisableTimerPanel(false, {this, [] { Log::Info("Timer turned off"); }});
}

void SparePopups::OpenGetNewVersion() { UIManager::PopupTools()->OpenGetNewVersionPanel(); }

void SparePopups::OpenWelcome(WelcomeQuestionsController::QuestionEndingAnimationType ending) {
    const Ref<SceneObject> questions = Instantiate(welcome);
    questions->GetTransform().SetAsLastSibling();
    questions->GetComponent<WelcomeQuestionsController>()->endingAnimation = ending;
}

void SparePopups::CloseWaitingOzzimarAfter(float seconds) {
    CallAfter(seconds, [] { UIManager::PopupTools()->CloseWaitingOzzimar({}); });
}
