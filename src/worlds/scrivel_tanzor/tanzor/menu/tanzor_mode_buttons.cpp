/*
 * Lets the player choose a difficulty and a game mode, and opens the game with them. Both kinds of
 * button write to the world's manager, from which the game's controller reads the choices when its
 * scene starts. Selecting a difficulty also recolours every mode button and switches its
 * difficulty marks, so those always follow the manager's value.
 */
#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_mode_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace VBTANZOR {

using Managers::GameManagerAppTanzor;

void TanzorSelectGameModeButton::Describe(Type<TanzorSelectGameModeButton>& type) {
    using Self = TanzorSelectGameModeButton;
    type.Field("gameMode", &Self::gameMode);
    type.Field("tanzorImage", &Self::tanzorImage);
    type.Field("frameImage", &Self::frameImage).Required();
    type.Field("easy", &Self::easy).Required();
    type.Field("medium", &Self::medium).Required();
    type.Field("hard", &Self::hard).Required();
    type.Field("onClickSound", &Self::onClickSound);
}
ENGINE_REGISTER(TanzorSelectGameModeButton);

void TanzorSelectGameModeButton::Start() {
    GetComponent<Button>()->onClick.Add(this, &TanzorSelectGameModeButton::LoadMainGame);
}

void TanzorSelectGameModeButton::OnEnable() {
    // An image assigned by hand wins; otherwise the first one found among the children is kept for
    // later calls.
    if (!tanzorImage) tanzorImage = GetComponentInChildren<RawImage>();
    if (!tanzorImage) return Log::Error("Please assign tanzor image for piece: {}", Name());
    const auto manager = GameManagerAppTanzor::Instance();
    // Done on enabling and not just at the start, so a button that is shown again picks up a newly
    // chosen picture.
    if (manager && manager->SelectedTanzorTexture) tanzorImage->texture = manager->SelectedTanzorTexture;
}

void TanzorSelectGameModeButton::SetDifficultyFeedback(Color color) {
    frameImage->color = color;
    // The marks are read from the manager, so the new difficulty has to be stored there before
    // this is called, as SelectDifficulty does.
    SetDifficultyFeedback();
}

void TanzorSelectGameModeButton::SetDifficultyFeedback() {
    const GameDifficulty current = GameManagerAppTanzor::Instance()->CurrentDifficulty;
    easy->SetActive(current == GameDifficulty::Easy);
    medium->SetActive(current == GameDifficulty::Medium);
    hard->SetActive(current == GameDifficulty::Hard);
}

void TanzorSelectGameModeButton::LoadMainGame() {
    // The mode is stored before the scene is asked for, because the game's controller copies it
    // when it starts and does not look again.
    GameManagerAppTanzor::Instance()->CurrentGameMode = gameMode;
    QY::ScenesManager::Instance()->FadeAndLoadSceneAddressable(SceneNames::Game);
    QY::SoundManager::PlaySound(onClickSound);
}

void TanzorSelectGameDifficultyButton::Describe(Type<TanzorSelectGameDifficultyButton>& type) {
    using Self = TanzorSelectGameDifficultyButton;
    type.Field("difficulty", &Self::difficulty);
    type.Field("difficultySelectedScale", &Self::difficultySelectedScale);
    type.Field("difficultyColor", &Self::difficultyColor);
    type.Field("selectedBackground", &Self::selectedBackground).Required();
    type.Field("onClickSound", &Self::onClickSound);
    type.Field("onClickPitch", &Self::onClickPitch);
    type.Field("otherButtons", &Self::otherButtons);
    type.Field("gameModeSelectors", &Self::gameModeSelectors);
}
ENGINE_REGISTER(TanzorSelectGameDifficultyButton);

void TanzorSelectGameDifficultyButton::Start() {
    // The manager keeps the difficulty from earlier games, so the button that matches it shows as
    // chosen when the menu opens.
    difficulty == GameManagerAppTanzor::Instance()->CurrentDifficulty ? SelectDifficulty() : SetNotSelected();
    GetComponent<Button>()->onClick.Add(this, &TanzorSelectGameDifficultyButton::OnButtonClicked);
}

void TanzorSelectGameDifficultyButton::OnButtonClicked() {
    QY::SoundManager::PlaySound(onClickSound)->SetPitch(onClickPitch);
    // The others are cleared before this one is chosen, so it ends up selected even if it is in
    // its own list.
    for (const auto& other : otherButtons) other->SetNotSelected();
    SelectDifficulty();
}

void TanzorSelectGameDifficultyButton::SelectDifficulty() {
    GameManagerAppTanzor::Instance()->CurrentDifficulty = difficulty;
    selectedBackground->SetActive(true);
    GetTransform().SetLocalScale(difficultySelectedScale);
    // Searched for only while the list is empty, and then kept. Hidden mode buttons are included,
    // so they already have the right colour when they are shown.
    if (gameModeSelectors.empty()) gameModeSelectors = FindComponents<TanzorSelectGameModeButton>(Inactive::Include);
    for (const auto& mode : gameModeSelectors) mode->SetDifficultyFeedback(difficultyColor);
    // The chosen button goes last among its siblings. SetNotSelected does not put it back, so
    // their order depends on the choices made so far.
    GetTransform().SetAsLastSibling();
}

void TanzorSelectGameDifficultyButton::SetNotSelected() {
    selectedBackground->SetActive(false);
    GetTransform().SetLocalScale(1);
}

}  // namespace VBTANZOR
