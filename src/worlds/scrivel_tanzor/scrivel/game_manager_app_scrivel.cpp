/*
 * Takes the colouring world from its opening to its unloading and holds the page chosen in it.
 * InitializeGame reports the opening, drops any earlier selection and loads the catalogue after a
 * short delay; the initialized event follows when that load has ended, well or badly.
 */
#include "worlds/scrivel_tanzor/scrivel/game_manager_app_scrivel.h"

using namespace Engine;

namespace VBSCRIVEL {

ENGINE_REGISTER(GameManagerAppScrivel);

void GameManagerAppScrivel::InitializeGame() {
    constexpr float kLoadDelay = 0.1f;  // seconds
    BeginWorld();
    LetGoOfPages();
    CallAfter(kLoadDelay, [this] { LoadScrivelData(); });
}

void GameManagerAppScrivel::UnloadGame() {
    // Has to come before the base's unloading, which sets the catalogue's instance to null: the
    // pages are reached through it to release their outlines.
    LetGoOfPages();
    WorldManager::UnloadGame();
}

void GameManagerAppScrivel::LoadScrivelData() {
    ScrivelDataAsset::LoadInstance(ScrivelDataAsset::kAddress, {this, &GameManagerAppScrivel::AssignScrivelAndInit});
}

void GameManagerAppScrivel::AssignScrivelAndInit(AssetRef<ScrivelDataAsset>, bool succeed) {
    if (!succeed) Log::Error("Could not retrieve ScrivelData addressable!");
    OnGameInitializedAction();
}

void GameManagerAppScrivel::CreateScrivelSavedSprite() {
    if (SelectedScrivel && SelectedScrivel->savedScrivelTexture2D)
        SelectedScrivel->savedScrivelSprite = Sprite::Create(SelectedScrivel->savedScrivelTexture2D);
}

std::optional<PageToColour> GameManagerAppScrivel::SelectedPage() {
    if (!SelectedScrivel) return std::nullopt;
    CreateScrivelSavedSprite();
    return PageToColour{SelectedScrivel->svgAsset, SelectedScrivel->savedScrivelSprite,
                        SelectedScrivel->scaleIsVertical, SelectedScrivel->SavedFilename()};
}

void GameManagerAppScrivel::LetGoOfPages() {
    // Cleared before the test below, so that no pointer into a catalogue outlives it.
    CurrentCategory = nullptr;
    SelectedScrivel = nullptr;
    if (!ScrivelData()) return;
    for (CategoryScrivelData* category : ScrivelData()->Categories()) {
        for (ScrivelElementData& page : category->elements) page.ReleaseOutline();
    }
}

}  // namespace VBSCRIVEL
