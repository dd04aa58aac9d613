/*
 * Takes the player from the road back to the garage. At the start a routine waits for the shared
 * data, then either hooks up the click or hides the object. A click first asks the scene manager
 * whether a load is allowed, then locks the button, closes the analytics level and mode with one
 * outcome, and starts the fade. Hiding and showing slide the button between its first x and a
 * place off the screen.
 */
#include "worlds/dunmarrow/driving/road/garage_ui_button.h"

#include "engine/ui/rect_transform.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/camera/end_game_animation_controller.h"
#include "worlds/dunmarrow/driving/road/map_generator2.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;
using Managers::GaManagerDunmarrow;

// Counted in frames, not seconds: at 60 frames a second the wait ends after about 4.2 seconds,
// with an error in the log.
constexpr int kMaxWaitFrames = 250;
constexpr float kHiddenX = -200;
constexpr float kSlideSeconds = 1;

}  // namespace

void GarageUIButton::Describe(Type<GarageUIButton>& type) {
    type.Field("isCityButton", &GarageUIButton::isCityButton);
    type.Field("sound", &GarageUIButton::sound);
    type.Field("endingController", &GarageUIButton::endingController);
}
ENGINE_REGISTER(GarageUIButton);

void GarageUIButton::Wake() {
    button = GetComponent<Button>();
    // Read before any slide, because SlideTo changes this same value and ShowButton needs the
    // place to return to.
    startAnchoredXPos = RectTransform::Of(*this)->AnchoredPosition().x;
}

void GarageUIButton::OnDestroy() {
    if (button) button->onClick.Clear();
}

Routine GarageUIButton::ShowIfItBelongs() {
    for (int frame = 0; frame < kMaxWaitFrames && !DataDunmarrow::Instance(); ++frame) co_await NextFrame();
    const Ref<DataDunmarrow> data = DataDunmarrow::Instance();
    if (!data) co_return Log::Error("Could not initialized save params");

    // Both flags have to agree: a city button on a road compares true with false, gets no click
    // handler and is switched off.
    const bool belongs = isCityButton == data->isMinigameMap;
    if (belongs) button->onClick.Add(this, &GarageUIButton::ButtonClicked);
    SetActive(belongs);
}

void GarageUIButton::ButtonClicked() {
    const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance();
    if (!scenes->LoadSceneIsAllowed()) return;
    sound.Play();
    button->interactable = false;
    DataDunmarrow::RestartSaveParams();

    CloudAnalytics::currentCloudScreen() = "secondMenu";
    const LogEventCallback outcome = RoadWasFinished() ? LogEventCallback::Finished : LogEventCallback::Return;
    GaManagerDunmarrow::SetCurrentScreen(Constants::Cloud::kScreenMenu, ScreenTypeDunmarrow::Menu);
    GaManagerDunmarrow::EndRoadLevel(outcome);
    GaManagerDunmarrow::EndRoadMode(outcome);

    DataDunmarrow::Instance()->isMinigameMap = false;
    scenes->FadeAndLoadSceneAddressable(Constants::Scenes::Garage);
}

bool GarageUIButton::RoadWasFinished() const {
    const Ref<MapGenerator2> generator = FindComponent<MapGenerator2>();
    // An ending assigned to the button wins over the generator's, which is set only when a block
    // with an ending is placed. With neither, the road counts as unfinished.
    const auto ending = endingController || !generator ? endingController : generator->endingController;
    return ending && ending->isInEnding;
}

void GarageUIButton::HideButton() {
    button->interactable = false;
    SlideTo(kHiddenX);
}

void GarageUIButton::ShowButton() {
    button->interactable = true;
    SlideTo(startAnchoredXPos);
}

void GarageUIButton::SlideTo(float anchoredX) {
    QY::Tween::Launch(
        Tweens::MoveAnchoredX(RectTransform::Of(*this), anchoredX, kSlideSeconds).Easing(Ease::InOutSine));
}

}  // namespace DM
