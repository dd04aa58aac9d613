/*
 * Remembers which map was left and leads back to it. AssignMapScene listens for scenes about to
 * unload and turns the name into an enum value; LoadLastMapScene turns that value back into a name
 * and fades to it. The listener lives from Start to OnDestroy.
 */
#include "worlds/marisel/map/world/scene_info_submarine.h"

#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace WX::Manager {

using Constants::SceneNames::SceneName;

void SceneInfoSubmarine::Describe(Type<SceneInfoSubmarine>& type) {
    type.Field("lastMapScene", &SceneInfoSubmarine::lastMapScene);
    type.Operation("LoadLastMapScene", &SceneInfoSubmarine::LoadLastMapScene);
}
ENGINE_REGISTER(SceneInfoSubmarine);

// Start overwrites whatever value the lastMapScene field was given in data.
void SceneInfoSubmarine::Start() {
    lastMapScene = SceneName::MainMenu;
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &SceneInfoSubmarine::AssignMapScene);
}

void SceneInfoSubmarine::OnDestroy() { QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this); }

// Without a scenes manager the tap only makes its sound, and that too depends on the sound
// settings being there.
void SceneInfoSubmarine::LoadLastMapScene() {
    if (const auto settings = QY::SoundManager::Settings()) settings->PlayGoBackButtonSound();
    if (const auto scenes = QY::ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(Constants::SceneNames::GetSceneFromEnum(lastMapScene), true, false, true, true);
    }
}

void SceneInfoSubmarine::AssignMapScene(const std::string& sceneName) {
    namespace Names = Constants::SceneNames;
    struct Row {
        const char* name;
        SceneName scene;
    };
    static constexpr Row kRows[] = {
        {Names::MainMenu, SceneName::MainMenu},   {Names::SummerMap, SceneName::SummerMap},
        {Names::WinterMap, SceneName::WinterMap}, {Names::NightMap, SceneName::NightMap},
        {Names::AlienMap, SceneName::AlienMap},
    };
    // Set before the search, so a name with no row replaces the older map instead of keeping it:
    // leaving Marisel_Paintshop stores MainMenu, even if SummerMap was stored before.
    lastMapScene = SceneName::MainMenu;
    for (const Row& row : kRows) {
        if (sceneName == row.name) lastMapScene = row.scene;
    }
}

}  // namespace WX::Manager
