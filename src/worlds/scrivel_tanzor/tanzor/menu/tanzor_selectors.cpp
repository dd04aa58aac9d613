/*
 * Turns taps on the tiles of the selection scene into changes of pane. The controller gives each
 * new tile a pointer into the catalogue, and the tile holds the catalogue so that the pointer
 * stays good. A tap must first pass AnswerTap; then a category tile asks the controller for its
 * jigsaws, while a thumbnail hands its texture to the game manager and opens the game mode pane.
 */
#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_selectors.h"

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/vector_image.h"
#include "framework/sound/sound_manager.h"
#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_selection_menu_controller.h"

using namespace Engine;

namespace VBTANZOR {

using Managers::GameManagerAppTanzor;
using Menu = Managers::TanzorSelectionMenuController;

// Callers must stop on false. A fill awaits its pictures, so taps stay refused until the last
// thumbnail is done.
bool TanzorMenuTile::AnswerTap(Ref<Transform> swelling) {
    if (Menu::Instance()->IsChangingPanes()) return false;
    Swell(swelling);
    QY::SoundManager::Settings()->PlayOpenPositivePopupSound();
    return true;
}

void TanzorCategorySelectorUI::Describe(Type<TanzorCategorySelectorUI>& type) {
    using Self = TanzorCategorySelectorUI;
    type.Field("categorySVGImage", &Self::categorySVGImage);
    type.Field("tweenParent", &Self::tweenParent);
    type.Field("newScrivelSpecialSceneObjects", &Self::newScrivelSpecialSceneObjects);
    type.Field("openCategoryButton", &Self::openCategoryButton);
    type.Field("boxImage", &Self::boxImage);
}
ENGINE_REGISTER(TanzorCategorySelectorUI);

void TanzorCategorySelectorUI::Initialize(CategoryTanzorData& category) {
    m_catalogue = GameManagerAppTanzor::TanzorData();
    categoryData = &category;
    // Parts left unset in data are looked up among the children. The button must be found one way
    // or the other, while the two images may be missing.
    if (!categorySVGImage) categorySVGImage = GetComponentInChildren<VectorImage>();
    if (!openCategoryButton) openCategoryButton = GetComponentInChildren<Button>();
    if (!boxImage && FindChild("Box_Image")) boxImage = FindChild("Box_Image")->GetComponent<Image>();

    if (categorySVGImage) {
        categorySVGImage->sprite = category.categorySVGAssetImage;
        categorySVGImage->color = Colors::kWhite;
    } else {
        Log::Error("Category SVG Image not found");
    }
    if (boxImage) boxImage->color = Colors::kWhite;
    openCategoryButton->onClick.Add(this, &TanzorCategorySelectorUI::OpenTanzorMenu);
    UpdateIsNewUI();
}

void TanzorCategorySelectorUI::UpdateIsNewUI() {
    for (const auto& mark : newScrivelSpecialSceneObjects) mark->SetActive(categoryData && categoryData->isNew);
}

void TanzorCategorySelectorUI::OpenTanzorMenu() {
    // The data is tested first, so a tile without a category neither swells nor plays a sound.
    if (!categoryData || !AnswerTap(tweenParent)) return;
    Menu::Instance()->OpenCategory(*categoryData);
    // On the first tap isNew goes from true to false, the marks vanish and the file is saved. On a
    // second tap the old value is false, so nothing is written.
    if (!std::exchange(categoryData->isNew, false)) return;
    UpdateIsNewUI();
    m_catalogue->SaveCategoriesToJson();
}

void TanzorSelectionImageSelector::Describe(Type<TanzorSelectionImageSelector>& type) {
    using Self = TanzorSelectionImageSelector;
    type.Field("isTanzorOfTheWeek", &Self::isTanzorOfTheWeek);
    type.Field("button", &Self::button);
    type.Field("parentTween", &Self::parentTween);
    type.Field("image", &Self::image).Required();
    type.Field("frameImage", &Self::frameImage).Required();
}
ENGINE_REGISTER(TanzorSelectionImageSelector);

Routine TanzorSelectionImageSelector::Initialize(TanzorElementData* jigsaw) {
    m_catalogue = GameManagerAppTanzor::TanzorData();
    tanzorData = jigsaw;
    if (!button) button = GetComponent<Button>();
    button->onClick.Add(this, &TanzorSelectionImageSelector::OnTanzorClicked);
    frameImage->color = m_catalogue->frameColor;
    image->color = Colors::kWhite;
    co_await jigsaw->LoadTextureFromRemote({this, &TanzorSelectionImageSelector::SetTanzorTexture});
}

// The tile keeps its own reference for OnTanzorClicked, because the element's texture may be
// cleared in the meantime.
void TanzorSelectionImageSelector::SetTanzorTexture(AssetRef<Texture> texture) {
    image->texture = tanzorTexture = std::move(texture);
}

void TanzorSelectionImageSelector::OnTanzorClicked() {
    if (!AnswerTap(parentTween)) return;
    GameManagerAppTanzor::Instance()->SelectedTanzorTexture = tanzorTexture;
    Menu::Instance()->OpenSelectGameModeMenu();
    // The weekly jigsaw is not reached through a category, and the null sends the back button to
    // the category pane.
    if (isTanzorOfTheWeek) Menu::Instance()->CurrentCategory = nullptr;
}

void TanzorSelectionImageSelector::OnDestroy() {
    // tanzorData is null in a tile that was never initialized, such as the weekly one removed for
    // want of a jigsaw.
    if (tanzorData) tanzorData->texture = nullptr;
}

}  // namespace VBTANZOR
