/*
 * Runs the picture selection scene as routines that swap three panes: categories, jigsaws, then
 * difficulty and game mode. Once the catalogue is there and has been compared with the local file,
 * InitUI builds the category buttons and opens the first pane. Openings go through Open, which
 * stops the one before. A switch shrinks the other panes, waits on m_scaleTweenersIsZero,
 * activates the new pane with its back button, grows its tiles and fades the backdrops.
 * CurrentCategory and the game manager's CurrentCategoryID decide which pane comes first and
 * whether the thumbnails must be filled again.
 */
#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_selection_menu_controller.h"

#include "app_shell/widgets/ui_scroll_looper.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::ScenesManager;
using QY::SoundManager;

namespace VBTANZOR::Managers {
namespace {

// Seconds.
constexpr float kShrinkDelay = 0.1f, kShrinkSeconds = 0.33f;
constexpr float kFirstGrowDelay = 0.01f;
constexpr float kDecorationFadeSeconds = 0.5f;

constexpr Vec3 kModelParking{-1000, -99999, 0};

// Kept apart from the controller, so that a later visit to the scene finds m_firstSelection
// already false.
struct RunState {
    bool m_firstSelection = true;
};

void FadeTo(const Ref<SpriteRenderer>& renderer, bool shown) {
    if (renderer) Tweens::Fade(renderer, shown ? 1 : 0, kDecorationFadeSeconds).Easing(Ease::InOutSine);
}

// Inactive children are included, so a decoration that is switched off still follows the fades of
// its pane.
void FadeAllTo(const Ref<SceneObject>& details, bool shown) {
    for (const auto& renderer : details->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        FadeTo(renderer, shown);
}

// Takes the model out of the tile strip without destroying it, since the jigsaw model is copied
// again at each fill.
void Park(Transform& model) {
    model.SetParent({}, Keep::Local);
    model.SetPosition(kModelParking);
}

}  // namespace

void TanzorSelectionMenuController::Describe(Type<TanzorSelectionMenuController>& type) {
    using Self = TanzorSelectionMenuController;
    // Optional, so the Medium from the header stands when data leaves it out. The references below
    // are required: OnCreated already uses the buttons and two of the panes without a null check.
    type.Field("defaultDifficulty", &Self::defaultDifficulty);
    type.Field("loadMenuButton", &Self::loadMenuButton).Required();
    type.Field("goToCategorySelectionMenu", &Self::goToCategorySelectionMenu).Required();
    type.Field("goToTanzorSelectionMenu", &Self::goToTanzorSelectionMenu).Required();
    type.Field("categorySelectorMenu", &Self::categorySelectorMenu).Required();
    type.Field("categorySelectorBackground", &Self::categorySelectorBackground).Required();
    type.Field("categorySelectorDetails", &Self::categorySelectorDetails).Required();
    type.Field("categorySelectorElement", &Self::categorySelectorElement).Required();
    type.Field("categorySelectorScroller", &Self::categorySelectorScroller).Required();
    type.Field("tanzorOfTheWeekSelector", &Self::tanzorOfTheWeekSelector).Required();
    type.Field("tanzorSelectorMenu", &Self::tanzorSelectorMenu).Required();
    type.Field("tanzorSelectorDetails", &Self::tanzorSelectorDetails).Required();
    type.Field("TanzorSelectorElement", &Self::TanzorSelectorElement).Required();
    type.Field("tanzorSelectorScroller", &Self::tanzorSelectorScroller).Required();
    type.Field("gameModeSelectorMenu", &Self::gameModeSelectorMenu).Required();
    type.Field("easyDifficultySelector", &Self::easyDifficultySelector).Required();
    type.Field("mediumDifficultySelector", &Self::mediumDifficultySelector).Required();
    type.Field("hardDifficultySelector", &Self::hardDifficultySelector).Required();
    type.Field("gameModeSelectorsParent", &Self::gameModeSelectorsParent).Required();
    type.Field("gameModeSelectorBackground", &Self::gameModeSelectorBackground).Required();
    type.Field("gameModeSelectorDetails", &Self::gameModeSelectorDetails).Required();
}
ENGINE_REGISTER(TanzorSelectionMenuController);

void TanzorSelectionMenuController::OnCreated() {
    loadMenuButton->onClick.Add(this, &TanzorSelectionMenuController::LoadMainMenuScene);
    goToCategorySelectionMenu->onClick.Add(this, &TanzorSelectionMenuController::OpenSelectCategoryMenuWithSound);
    // A lambda, because a click passes no argument and a bare member pointer would lose the
    // default playSound = true.
    goToTanzorSelectionMenu->onClick.Add(this, [this] { OpenSelectTanzorMenuWithoutLoadingCategory(); });
    loadMenuButton->SetActive(true);
    gameModeSelectorMenu->SetActive(false);
    tanzorSelectorMenu->SetActive(false);
    StartRoutine(CompareWithCategoryFile());
}

Routine TanzorSelectionMenuController::CompareWithCategoryFile() {
    // Without a catalogue the routine ends here and InitUI is not reached. loadMenuButton still
    // works, as OnCreated hooked it up beforehand.
    if (!co_await Catalogues::RequireCatalogue<TanzorDataAsset>()) co_return;
    m_catalogue = GameManagerAppTanzor::TanzorData();
    // Subscribed before the comparison starts, so that its event cannot fire unheard.
    m_catalogue->OnCategoriesComparedWithLocal.Add(this, &TanzorSelectionMenuController::InitUI);
    co_await m_catalogue->CompareCategoriesSetNewAndSaveToLocalCR();
}

void TanzorSelectionMenuController::InitUI() {
    // std::exchange hands back the old flag and clears it: the first call gets true and applies
    // defaultDifficulty, later calls get false and keep the player's choice.
    if (std::exchange(State<RunState>().m_firstSelection, false))
        GameManagerAppTanzor::Instance()->CurrentDifficulty = defaultDifficulty;
    categorySelectorScroller->SetActive(true);
    Open(InitCategorySelectorsAndOpenFirstMenu());
}

// Stopping the old opening does not cancel a shrink that ClosePane has begun: its timer is
// separate from m_opening and still hides the pane and resets the flag.
void TanzorSelectionMenuController::Open(Routine opening) {
    m_opening.Stop();
    m_opening = StartRoutine(std::move(opening));
}

Routine TanzorSelectionMenuController::InitCategorySelectorsAndOpenFirstMenu() {
    co_await NextFrame{};
    ShowTanzorOfTheWeek();
    QY::Trace("Debug", "started initizializing categories UI. Categories Count = {0}", m_catalogue->categories.size());
    for (CategoryTanzorData* category : m_catalogue->Categories()) {
        // One button a frame, so eight categories spread their cost over eight frames.
        co_await NextFrame{};
        const auto button = Instantiate(categorySelectorElement, {.parent = categorySelectorScroller->Content()});
        button->Owner().SetName(category->id);
        button->Initialize(*category);
    }
    // Parked before InitScrollerCR, so that a model lying in the strip is not laid out as one of
    // the tiles.
    Park(categorySelectorElement->GetTransform());

    // A remembered id brings the player straight back to the jigsaws of that category. Without a
    // match the category pane opens.
    CurrentCategory = m_catalogue->FindCategory(GameManagerAppTanzor::Instance()->CurrentCategoryID);
    categorySelectorMenu->SetActive(true);
    ScenesManager::Instance()->StopLoadingAnimation();
    co_await categorySelectorScroller->InitScrollerCR();
    // Both branches end in Open, which stops the very routine this line runs in, so nothing may
    // follow it.
    CurrentCategory ? OpenSelectTanzorMenuWithoutTweeningCategoryOut() : OpenSelectCategoryMenu();
}

// With no weekly jigsaw the tile is removed altogether. Otherwise its picture loads in a routine
// outside m_opening, so a slow load holds up neither the category buttons nor the taps.
void TanzorSelectionMenuController::ShowTanzorOfTheWeek() {
    TanzorElementData* weekly = m_catalogue->GetTanzorOfTheWeek();
    if (!weekly) return Destroy(tanzorOfTheWeekSelector->Owner());
    tanzorOfTheWeekSelector->Owner().SetName(weekly->id);
    StartRoutine(tanzorOfTheWeekSelector->Initialize(weekly));
}

// Going back from category A and tapping A again matches on the id and reuses its thumbnails;
// tapping B clears A's textures and fills the pane anew. The first case passes false because
// AnswerTap has already played a sound for the tap.
void TanzorSelectionMenuController::OpenCategory(CategoryTanzorData& category) {
    if (CurrentCategory && CurrentCategory->id == category.id) return OpenSelectTanzorMenuWithoutLoadingCategory(false);
    // Must come before CurrentCategory changes, as it clears the textures of the category that
    // CurrentCategory still points to.
    UnloadAddressableTextures();
    CurrentCategory = &category;
    GameManagerAppTanzor::Instance()->CurrentCategoryID = category.id;
    OpenSelectTanzorMenuLoadingCategory();
}

void TanzorSelectionMenuController::OpenSelectCategoryMenuWithSound() {
    SoundManager::Settings()->PlayGoBackButtonSound();
    OpenSelectCategoryMenu();
}

Routine TanzorSelectionMenuController::OpenSelectCategoryMenuCR() {
    CloseSelectTanzorMenu();
    CloseSelectGameModeMenu();
    co_await PanesHaveClosed();
    loadMenuButton->SetActive(true);
    categorySelectorMenu->SetActive(true);
    ScenesManager::Instance()->StopLoadingAnimation();
    Catalogues::RewindStrip(*categorySelectorScroller);
    Catalogues::GrowTiles(*categorySelectorScroller->Content(), kFirstGrowDelay);
    TweenBackgroundAndProps(false, false, true);
}

void TanzorSelectionMenuController::OpenSelectTanzorMenuWithoutLoadingCategory(bool playSound) {
    // CurrentCategory is null after a tap on the jigsaw of the week, so going back from the game
    // modes then leads to the categories.
    if (!CurrentCategory) return OpenSelectCategoryMenu();
    if (playSound) SoundManager::Settings()->PlayGoBackButtonSound();
    Open(OpenSelectTanzorMenuWithoutLoadingCategoryCR());
}

// The thumbnails of the last fill are still in the strip, shrunk by ClosePane, so rewinding and
// growing them is enough.
Routine TanzorSelectionMenuController::OpenSelectTanzorMenuWithoutLoadingCategoryCR() {
    CloseSelectGameModeMenu();
    CloseSelectCategoryMenu();
    co_await NextFrame{};
    co_await PanesHaveClosed();
    tanzorSelectorMenu->SetActive(true);
    goToCategorySelectionMenu->SetActive(true);
    Catalogues::RewindStrip(*tanzorSelectorScroller);
    TweenTanzorElementsScaleToOne();
}

// Hiding the pane first makes ClosePane return early for it, so the jigsaws need not wait out its
// shrink.
void TanzorSelectionMenuController::OpenSelectTanzorMenuWithoutTweeningCategoryOut() {
    categorySelectorMenu->SetActive(false);
    OpenSelectTanzorMenuLoadingCategory();
}

Routine TanzorSelectionMenuController::AssignAddressableTanzorCR() {
    const Ref<Transform> content = tanzorSelectorScroller->Content();
    // Moved out first, or a model lying in the strip would be destroyed with the old thumbnails.
    Park(TanzorSelectorElement->GetTransform());
    // Done at once and before the fill: an old thumbnail's OnDestroy clears its element's texture,
    // which must not happen after a new thumbnail of the same element has loaded.
    for (const Ref<Transform>& old : content->Children()) DestroyImmediate(old->Owner());
    CloseSelectGameModeMenu();
    CloseSelectCategoryMenu();

    // Pictures load one after another while the old pane shrinks. The element references live
    // across these waits, which works because the catalogue does not move its elements while
    // loaded.
    for (TanzorElementData& jigsaw : CurrentCategory->elements) {
        const auto thumbnail = Instantiate(TanzorSelectorElement, {.parent = content});
        // Stays at zero until the whole strip is laid out and TweenTanzorElementsScaleToOne grows
        // the tiles together.
        thumbnail->GetTransform().SetLocalScale(0);
        co_await thumbnail->Initialize(&jigsaw);
        thumbnail->Owner().SetName(jigsaw.id);
    }

    co_await PanesHaveClosed();
    ScenesManager::Instance()->StopLoadingAnimation();
    tanzorSelectorMenu->SetActive(true);
    goToCategorySelectionMenu->SetActive(true);
    co_await tanzorSelectorScroller->InitScrollerCR();
    TweenTanzorElementsScaleToOne();
}

void TanzorSelectionMenuController::TweenTanzorElementsScaleToOne() {
    Catalogues::GrowTiles(*tanzorSelectorScroller->Content(), kFirstGrowDelay);
    TweenBackgroundAndProps(false, true, false);
}

Routine TanzorSelectionMenuController::OpenSelectGameModeMenuCR() {
    CloseSelectTanzorMenu();
    CloseSelectCategoryMenu();
    co_await PanesHaveClosed();
    const GameDifficulty difficulty = GameManagerAppTanzor::Instance()->CurrentDifficulty;
    // Relies on Easy and Medium coming before Hard in the enum. Easy picks the easy button and
    // Medium the medium one; Hard also yields the medium one here, but the next test fails and
    // takes the hard button instead.
    const auto easyOrMedium = difficulty == GameDifficulty::Easy ? easyDifficultySelector : mediumDifficultySelector;
    (difficulty <= GameDifficulty::Medium ? easyOrMedium : hardDifficultySelector)->SelectDifficulty();
    gameModeSelectorMenu->SetActive(true);
    goToTanzorSelectionMenu->SetActive(true);
    Catalogues::GrowTiles(*gameModeSelectorsParent, kFirstGrowDelay);
    TweenBackgroundAndProps(true, false, false);
}

void TanzorSelectionMenuController::CloseSelectCategoryMenu() {
    ClosePane(categorySelectorMenu, categorySelectorScroller->Content());
}
void TanzorSelectionMenuController::CloseSelectTanzorMenu() {
    ClosePane(tanzorSelectorMenu, tanzorSelectorScroller->Content());
}

// Hides the back buttons even when the pane is already inactive, so each opening has to switch its
// own button on again after its closing calls.
void TanzorSelectionMenuController::ClosePane(Ref<Transform> pane, Ref<Transform> content) {
    SetMainMenuButtonsActive(false);
    if (!pane->ActiveSelf()) return;
    // Nothing to shrink, so the pane goes at once and the flag stays true.
    if (content->ChildCount() == 0) return pane->SetActive(false);

    // Lowered before returning, so that an opening which then awaits PanesHaveClosed really waits.
    m_scaleTweenersIsZero = false;
    Catalogues::ShrinkTiles(*content, kShrinkSeconds, kShrinkDelay);
    // Fires after 0.1 + 0.33 = 0.43 seconds, when the shrink has had its full time; hiding the
    // pane sooner would cut it short. The pane is captured by value because the parameter is gone
    // by then.
    CallAfter(kShrinkDelay + kShrinkSeconds, [this, pane] {
        pane->SetActive(false);
        m_scaleTweenersIsZero = true;
    });
}

Until TanzorSelectionMenuController::PanesHaveClosed() const {
    return Until([this] { return m_scaleTweenersIsZero; });
}

void TanzorSelectionMenuController::TweenBackgroundAndProps(bool inGameMode, bool inTanzor, bool inCategory) {
    FadeTo(gameModeSelectorBackground, inGameMode);
    FadeAllTo(gameModeSelectorDetails, inGameMode);
    // Shared by two panes, so going from the categories to the jigsaws keeps this backdrop shown
    // and only swaps the details.
    FadeTo(categorySelectorBackground, inTanzor || inCategory);
    FadeAllTo(tanzorSelectorDetails, inTanzor);
    FadeAllTo(categorySelectorDetails, inCategory);
}

void TanzorSelectionMenuController::SetMainMenuButtonsActive(bool active) {
    for (const auto& button : {loadMenuButton, goToCategorySelectionMenu, goToTanzorSelectionMenu})
        button->SetActive(active);
}

// Drops the elements' references only; a thumbnail keeps its own in tanzorTexture.
void TanzorSelectionMenuController::UnloadAddressableTextures() {
    if (!CurrentCategory) return;
    for (TanzorElementData& jigsaw : CurrentCategory->elements) jigsaw.texture = nullptr;
}

void TanzorSelectionMenuController::LoadMainMenuScene() {
    SoundManager::Settings()->PlayGoBackButtonSound();
    // Forgotten on leaving, so that the next visit starts with the categories.
    GameManagerAppTanzor::Instance()->CurrentCategoryID.clear();
    constexpr bool kInHub = QY::Constants::Apps::IsKestrova;
    ScenesManager::Instance()->FadeAndLoadScene(kInHub ? QuilloryData::App::MainMenuSceneName : SceneNames::TitleMenu,
                                                false, kInHub);
}

}  // namespace VBTANZOR::Managers
