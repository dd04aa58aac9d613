/*
 * Passes button clicks, scene starts and calls from data on to the analytics. The two button
 * components subscribe in `Start` and need a `Button` on the same object.
 */
#include "worlds/dunmarrow/driving/road/cloud_reporters.h"

#include "engine/ui/button.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {

void LogCloudClick::Describe(Type<LogCloudClick>& type) { type.Field("message", &LogCloudClick::message); }
ENGINE_REGISTER(LogCloudClick);

// `message` is read at the click, so a later change to it still takes effect.
void LogCloudClick::Start() { GetComponent<Button>()->onClick.Add(this, &LogCloudClick::OnButtonClicked); }

void LogOtherGamesCloudClick::Describe(Type<LogOtherGamesCloudClick>& type) {
    type.Operation("LogCloudClick", &LogOtherGamesCloudClick::LogCloudClick);
}
ENGINE_REGISTER(LogOtherGamesCloudClick);

void SetCloudScene::Describe(Type<SetCloudScene>& type) {
    type.Field("screenName", &SetCloudScene::screenName);
    type.Field("screenType", &SetCloudScene::screenType);
}
ENGINE_REGISTER(SetCloudScene);

// Reported at the start of the scene, whereas `SetPopupPanelTargetScreen` changes the current
// screen's name at the click.
void SetCloudScene::Start() { Managers::GaManagerDunmarrow::SetCurrentScreen(screenName, screenType); }

void SetPopupPanelTargetScreen::Describe(Type<SetPopupPanelTargetScreen>& type) {
    type.Field("newScreenName", &SetPopupPanelTargetScreen::newScreenName);
}
ENGINE_REGISTER(SetPopupPanelTargetScreen);

void SetPopupPanelTargetScreen::Start() {
    GetComponent<Button>()->onClick.Add(this, &SetPopupPanelTargetScreen::OnButtonClicked);
}

}  // namespace DM
