/*
 * Ties one button to one symbol code: the code is shown as the button's text, and a press selects
 * it in the game manager and then fades to the game scene. The selection comes before the scene
 * load, so the choice is already in place when the game opens.
 */
#include "worlds/ambrel/menu/ambrel_select_symbol_and_load_game.h"

#include "engine/core/log.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/ambrel/constants.h"
#include "worlds/ambrel/game_manager_app_ambrel.h"

using namespace Engine;

namespace VBAMBREL {

void AmbrelSelectSymbolAndLoadGame::Describe(Type<AmbrelSelectSymbolAndLoadGame>& type) {
    using Self = AmbrelSelectSymbolAndLoadGame;
    type.Field("letterOrNumberCode", &Self::letterOrNumberCode).Required();
    type.Field("onButtonClickedSound", &Self::onButtonClickedSound);
    type.Field("m_text", &Self::m_text);
    type.Operation("OnButtonClicked", &Self::OnButtonClicked);
}
ENGINE_REGISTER(AmbrelSelectSymbolAndLoadGame);

void AmbrelSelectSymbolAndLoadGame::Wake() {
    // A text set in the data wins; otherwise the children are searched, inactive ones too.
    if (!m_text) m_text = GetComponentInChildren<Text>(Inactive::Include);
    if (!m_text) {
        Log::Error("Text null for go {}", Owner().Name());
        return;
    }
    m_text->SetText(letterOrNumberCode);
}

void AmbrelSelectSymbolAndLoadGame::Start() {
    m_button = GetComponent<Button>();
    // The button may sit on this object or below it, and the object's own one is preferred.
    if (!m_button) m_button = GetComponentInChildren<Button>(Inactive::Include);
    if (!m_button) {
        Log::Error("missing button");
        return;
    }
    m_button->onClick.Add(this, &AmbrelSelectSymbolAndLoadGame::OnButtonClicked);
}

void AmbrelSelectSymbolAndLoadGame::OnButtonClicked() {
    if (!onButtonClickedSound.empty()) QY::SoundManager::PlaySound(onButtonClickedSound);
    // When the selection reports false, the child stays on this screen and no scene is loaded.
    if (!GameManagerAppAmbrel::AssignSymbolByCode(letterOrNumberCode)) {
        Log::Error("the button has assigned a wrong code!");
        return;
    }
    // Without a scenes manager the symbol stays selected but the scene does not change.
    if (const auto scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadSceneAddressable(Constants::SceneNames::Game);
}

}  // namespace VBAMBREL
