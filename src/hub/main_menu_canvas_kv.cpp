/*
 * Sets its button pulsing at the start, and a click on it fades over to the game selection scene.
 */
#include "hub/main_menu_canvas_kv.h"

#include "engine/tween/tweens.h"
#include "framework/scenes/scenes_manager.h"
#include "hub/constants.h"

using namespace Engine;

namespace KV {
namespace {

constexpr float kPulseScale = 0.75f;
constexpr float kPulseSeconds = 0.8f;

}  // namespace

void MainMenuCanvasKV::Describe(Type<MainMenuCanvasKV>& type) {
    // Start uses the button without a check, so it has to be assigned.
    type.Field("playButton", &MainMenuCanvasKV::playButton).Required();
}
ENGINE_REGISTER(MainMenuCanvasKV);

void MainMenuCanvasKV::Start() {
    // The target is relative to the button's own scale: one laid out at 1.2 swings between 1.2 and
    // 0.9.
    Tweens::Scale(playButton, playButton->GetTransform().LocalScale() * kPulseScale, kPulseSeconds)
        .Easing(Ease::InOutSine)
        .PingPong();
    playButton->onClick.Add(this, &MainMenuCanvasKV::OnPlayButtonClicked);
}

void MainMenuCanvasKV::OnPlayButtonClicked() {
    QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::SceneNames::GameSelectionMenu, false, false,
                                                    /*fadeIn=*/true, /*fadeOut=*/false);
}

}  // namespace KV
