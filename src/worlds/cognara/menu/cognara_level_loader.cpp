/*
 * Turns a list of buttons into a working selection screen. Start whitens the buttons, schedules
 * their animations and binds to each a recognizer that carries its button, so that the one
 * handler, OnTap, knows which was touched. OnTap then makes the button jump, sends the completion
 * event that answers the start event sent by Start, and asks the scenes manager to fade to the
 * button's scene.
 */
#include "worlds/cognara/menu/cognara_level_loader.h"

#include "app_shell/ui/ui_manager.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;
using QY::EngineAnalyticsManager;
using QY::ScenesManager;

namespace Cognara {
namespace {

constexpr char kMenuLevelName[] = "cg_selection_menu";
constexpr float kJumpUnitSeconds = 0.285f;
constexpr float kJumpForce = 0.67f;

}  // namespace

void CognaraLevelLoader::Describe(Type<CognaraLevelLoader>& type) {
    type.Field("levelsList", &CognaraLevelLoader::levelsList);
    type.Field("levelSelectedSound", &CognaraLevelLoader::levelSelectedSound);
}
ENGINE_REGISTER(CognaraLevelLoader);

void CognaraLevelLoader::Start() {
    // The level that the child has just left is done with: the menu is what she is on now.
    EngineAnalyticsManager::SendEvent_LevelStart(kMenuLevelName, true, false);
    for (const Ref<LevelModel>& level : levelsList) {
        if (!level) continue;
        // LevelModel::Wake replaces the material with a copy, so this has to come after it for the
        // colour to stay on this button.
        if (level->material) level->material->SetColor("_Color", Color(1, 1, 1, 1));
        StartRoutine(DisableAnimationOnEndOfFrame(level));
        const auto tap = Gestures::Add<LevelTapGestureRecognizer>({this, &CognaraLevelLoader::OnTap});
        tap->Level = level;
        tap->BindTo(*level);
    }
}

// The reference is held by value and tested after the wait, because the button may be gone by
// then.
Routine CognaraLevelLoader::DisableAnimationOnEndOfFrame(Ref<LevelModel> level) {
    co_await EndOfFrame{};
    if (level && level->skeletonAnimation) level->skeletonAnimation->SetEnabled(true);
}

void CognaraLevelLoader::OnTap(LevelTapGestureRecognizer& gesture) {
    const Ref<ScenesManager> scenes = ScenesManager::Instance();
    // Taps during a fade are dropped, so a second button cannot ask for another scene meanwhile.
    if ((scenes && scenes->IsFading()) || gesture.State() != GestureState::Ended || QY::UIManager::IsAnyMenuOpened())
        return;
    const Ref<LevelModel> level = gesture.Level;
    if (!level) return;
    TweenQYExtensions::DOJumpSequence(level->GetTransform(), kJumpUnitSeconds, kJumpForce);
    EngineAnalyticsManager::SendEvent_LevelComplete();
    const std::string scene = level->SceneName();
    // With no manager or an empty scene name nothing loads, though the jump and the sound still
    // play.
    if (scenes && !scene.empty()) scenes->FadeAndLoadScene(scene, true, false, true, true);
    levelSelectedSound.Play();
}

}  // namespace Cognara
