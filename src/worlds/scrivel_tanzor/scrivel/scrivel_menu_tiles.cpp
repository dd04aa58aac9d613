/*
 * Connects the menu tiles to their data and to what a tap does. The controller creates a tile and
 * initialises it once, which stores a pointer to the catalogue's entry, sets the picture and binds
 * the button. A tap on a category records it in GameManagerAppScrivel and asks the controller for
 * its pages; a tap on a page records the page and loads the game scene.
 */
#include "worlds/scrivel_tanzor/scrivel/scrivel_menu_tiles.h"

#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/scrivel_tanzor/scrivel/game_manager_app_scrivel.h"
#include "worlds/scrivel_tanzor/scrivel/scrivel_game_selector_controller.h"

using namespace Engine;

namespace VBSCRIVEL {

using PageTile = ScrivelSelectPaintingAndLoadGameScene;

void ScrivelMenuTile::Describe(Type<ScrivelMenuTile>& type) {
    type.Field("button", &ScrivelMenuTile::button);
    type.Field("tweenParent", &ScrivelMenuTile::tweenParent);
}

// Adds a listener on every call, so a tile initialised twice would answer each tap twice.
void ScrivelMenuTile::BindButton(Callback<> onClick) {
    if (!button) button = GetComponent<Button>();
    button->onClick.Add(std::move(onClick));
}

// Without a tweenParent the tile needs at least one child.
void ScrivelMenuTile::Bounce() { Swell(tweenParent ? tweenParent : GetTransform().Child(0)); }

void CategoryScrivelSelector::Describe(Type<CategoryScrivelSelector>& type) {
    using Self = CategoryScrivelSelector;
    type.Base<ScrivelMenuTile>();
    type.Field("imageRenderer", &Self::imageRenderer).Required();
    type.Field("newScrivelSpecialSceneObjects", &Self::newScrivelSpecialSceneObjects);
}
ENGINE_REGISTER(CategoryScrivelSelector);

void CategoryScrivelSelector::Init(CategoryScrivelData& category) {
    // The tile points at the catalogue's own entry, so clearing isNew later changes what is saved.
    data = &category;
    imageRenderer->sprite = category.categorySVGAsset;
    Owner().SetName("category_" + category.id);
    BindButton({this, &CategoryScrivelSelector::OpenCategory});
    UpdateIsNewUI();
}

void CategoryScrivelSelector::UpdateIsNewUI() {
    for (const Ref<SceneObject>& mark : newScrivelSpecialSceneObjects) {
        QY::Trace("Player", "updating ui for element: {}. Is new: {}", data->id, data->isNew ? "True" : "False");
        mark->SetActive(data->isNew);
    }
}

void CategoryScrivelSelector::OpenCategory() {
    const auto world = GameManagerAppScrivel::Instance();
    const auto menu = ScrivelGameSelectorController::Instance();
    // The first tap sets CurrentCategory, so a second tap, on this tile or another, is ignored
    // until the category is cleared.
    if (world->CurrentCategory || menu->IsChangingMenus()) return;
    Bounce();
    // Must come before OpenScrivelMenu, which reads the current category and would otherwise fall
    // back to the first one.
    world->CurrentCategory = data;
    menu->OpenScrivelMenu();
    // Only the first opening of a new category goes on to hide its marks and write the file.
    if (!std::exchange(data->isNew, false)) return;
    UpdateIsNewUI();
    GameManagerAppScrivel::ScrivelData()->SaveCategoriesToJson();
}

void PageTile::Describe(Type<PageTile>& type) {
    using Self = PageTile;
    type.Base<ScrivelMenuTile>();
    type.Field("image", &Self::image);
    type.Field("maskForSavedScrivel", &Self::maskForSavedScrivel);
    type.Field("savedScrivelRawImage", &Self::savedScrivelRawImage);
    type.Field("isScrivelOfTheWeek", &Self::isScrivelOfTheWeek);
    type.Field("onClickedSound", &Self::onClickedSound);
}
ENGINE_REGISTER(ScrivelSelectPaintingAndLoadGameScene);

Routine PageTile::Initialize(ScrivelElementData* page) {
    co_await NextFrame{};
    scrivelElementData = page;
    if (!image) image = GetComponent<VectorImage>();
    BindButton({this, &PageTile::LoadMainGame});
    // Shows whatever the page holds now; the load below sets the picture again through
    // SetScrivelTexture when it delivers.
    SetScrivelTexture(page->svgAsset);
    co_await AssignScrivelAsset();
    // The raw image is switched off by itself only if there is no mask.
    if (maskForSavedScrivel) {
        maskForSavedScrivel->SetActive(false);
    } else if (savedScrivelRawImage) {
        savedScrivelRawImage->SetActive(false);
    }
}

Routine PageTile::AssignScrivelAsset() {
    return scrivelElementData->LoadSVGAssetFromAddressables({this, &PageTile::SetScrivelTexture});
}

void PageTile::AssignSavedScrivel() const { QY::Trace("NotImplemented", "Scrivel saved in local data!"); }

void PageTile::LoadMainGame() {
    const auto world = GameManagerAppScrivel::Instance();
    Bounce();
    // The page of the week is opened outside any category.
    if (isScrivelOfTheWeek) world->CurrentCategory = nullptr;
    onClickedSound.Play();
    world->SelectedScrivel = scrivelElementData;
    QY::ScenesManager::Instance()->FadeAndLoadSceneAddressable(Constants::SceneNames::Game);
}

}  // namespace VBSCRIVEL
