#include "app_shell/tools/spare_popups.h"

#include "app_shell/ui/ui_manager.h"

using namespace Engine;
using QY::UIManager;

void SparePopups::Describe(Type<SparePopups>& type) {
    type.Operation("OpenTimer", &SparePopups::OpenTimer);
    type.Operation("OpenLanguageChoice", &SparePopups::OpenLanguageChoice);
    type.Operation("OpenGetNewVersion", &SparePopups::OpenGetNewVersion);
}
ENGINE_REGISTER(SparePopups);

void SparePopups::OpenTimer() {
    UIManager::PopupTools()->OpenTimerPanel({this, [](int minutes) { Log::Info("Timer set to {} minutes", minutes); }});
}

void SparePopups::OpenLanguageChoice() { UIManager::PopupTools()->OpenLanguageChoice({}); }

void SparePopups::OpenGetNewVersion() { UIManager::PopupTools()->OpenGetNewVersionPanel(); }
