/*
 * Builds and switches between two strips of tiles: the categories, and the pages of one category.
 * Start waits for the catalogue to be compared with local data and then opens the first menu;
 * after that, category tiles and the go-back button ask for changes. Each change runs as one
 * routine held in animationRoutine: it moves the old tiles out, builds or reuses the new ones, and
 * ends in ShowMenu, which settles what is active. The category in view lives in
 * GameManagerAppScrivel and is shared with the tiles.
 */
#include "worlds/scrivel_tanzor/scrivel/scrivel_game_selector_controller.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/scrivel_tanzor/scrivel/game_manager_app_scrivel.h"

using namespace Engine;

namespace VBSCRIVEL {
namespace {

using Self = ScrivelGameSelectorController;
using PageTile = ScrivelSelectPaintingAndLoadGameScene;

// Seconds.
constexpr float kFadeSeconds = 0.25f, kShrinkHeadStart = 0.1f, kCategoriesLeaveSeconds = 0.4725f;
constexpr float kLoadingScreenDelay = 0.5f;

// Dereferences the instance untested, so it must exist before a menu opens. NullifyCategory can
// run earlier and tests for it first.
GameManagerAppScrivel& World() { return *GameManagerAppScrivel::Instance(); }
ScrivelDataAsset& Catalogue() { return *GameManagerAppScrivel::ScrivelData(); }

template <class Picture>
void FadeEvery(const SceneObject& background, float from, float to) {
    // Inactive children are included, so a part that is switched on later does not appear with the
    // alpha of an earlier fade.
    for (const Ref<Picture>& part : background.GetComponentsInChildren<Picture>(Inactive::Include)) {
        part->color.a = from;
        Tweens::Fade(part, to, kFadeSeconds).Easing(Ease::InOutSine);
    }
}

// Sprites and vector pictures are separate component types, so a background that mixes them needs
// both passes to fade as a whole.
void FadeBackground(const SceneObject& background, float from, float to) {
    FadeEvery<SpriteRenderer>(background, from, to);
    FadeEvery<VectorRenderer>(background, from, to);
}

void RemoveTiles(const UIScrollLooper& scroller) {
    // Destroyed at once, so that the old tiles are out of the content before new ones are added
    // and the strip is measured.
    for (const Ref<Transform>& tile : scroller.Content()->Children()) DestroyImmediate(tile->Owner());
}

/// It stays unseen until the tiles pop in.
template <class Tile>
Ref<Tile> AddTile(const AssetRef<Template>& model, const UIScrollLooper& scroller) {
    const Ref<SceneObject> tile = Instantiate(model, {.parent = scroller.Content()});
    tile->GetTransform().SetLocalScale(0);
    return tile->GetComponent<Tile>();
}

}  // namespace

void Self::Describe(Type<Self>& type) {
    type.Field("canvas", &Self::canvas).Required();
    type.Field("categorySelectorCanvas", &Self::categorySelectorCanvas).Required();
    type.Field("categoryBackground", &Self::categoryBackground).Required();
    type.Field("categorySelectorScroller", &Self::categorySelectorScroller).Required();
    type.Field("categorySelectorElementTemplate", &Self::categorySelectorElementTemplate).Required();
    type.Field("scrivelOfTheWeekTemplate", &Self::scrivelOfTheWeekTemplate).Required();
    type.Field("scrivelSelectorCanvas", &Self::scrivelSelectorCanvas).Required();
    type.Field("scrivelBackground", &Self::scrivelBackground).Required();
    type.Field("scrivelSelectorScroller", &Self::scrivelSelectorScroller).Required();
    type.Field("scrivelSelectorElementTemplate", &Self::scrivelSelectorElementTemplate).Required();
    type.Field("mainMenuButton", &Self::mainMenuButton).Required();
    type.Field("goBackButton", &Self::goBackButton).Required();
    type.Field("onCategoryClickedSound", &Self::onCategoryClickedSound);
    type.Operation("NullifyCategory", &Self::NullifyCategory);
}
ENGINE_REGISTER(ScrivelGameSelectorController);

void Self::OnCreated() {
    canvas->mode = CanvasMode::Camera;
    canvas->SetCamera(Camera::Main());
}

void Self::Start() {
    QY::ScenesManager::Instance()->ForceStartLoadingAnimation(false);
    NullifyCategory();
    mainMenuButton->SetActive(true);
    goBackButton->SetActive(false);
    // The name is overloaded, so a lambda picks the form without an argument, which clears the
    // current category before it opens the menu with its sound.
    goBackButton->onClick.Add(this, [this] { OpenCategoryMenu(); });
    StartRoutine(CheckDataAssetAndOpenProperMenu());
}

Routine Self::CheckDataAssetAndOpenProperMenu() {
    if (!co_await Catalogues::RequireCatalogue<ScrivelDataAsset>()) co_return;
    // The listener has to be in place before the comparison starts, or a signal raised during it
    // would be missed and no menu would open.
    Catalogue().OnCategoriesComparedWithLocal.Add(this, &Self::OpenFirstMenu);
    co_await Catalogue().CompareCategoriesSetNewAndSaveToLocalCR();
}

void Self::OpenFirstMenu() {
    if (World().CurrentCategory) return OpenScrivelMenu(false);
    // With the pages' canvas already off, OpenCategoryMenuCR finds no pages to leave and skips the
    // shrinking and the background fade.
    scrivelSelectorCanvas->SetActive(false);
    scrivelBackground->SetActive(false);
    OpenCategoryMenu(false);
}

void Self::NullifyCategory() {
    if (GameManagerAppScrivel::Instance()) World().CurrentCategory = nullptr;
}

void Self::OpenCategoryMenu() {
    NullifyCategory();
    OpenCategoryMenu(true);
}

void Self::OpenCategoryMenu(bool playSound) {
    if (!IsChangingMenus()) animationRoutine = StartRoutine(OpenCategoryMenuCR(playSound));
}

void Self::OpenScrivelMenu(bool playSound) {
    if (!IsChangingMenus()) animationRoutine = StartRoutine(OpenScrivelMenuCR(playSound));
}

Routine Self::OpenCategoryMenuCR(bool playSound) {
    if (playSound) QY::SoundManager::Settings()->PlayGoBackButtonSound();
    co_await NextFrame{};
    ReleasePagesOfCurrentCategory();
    // Read once, before anything is switched, because the fade further down depends on the same
    // answer.
    const bool leavesPages = scrivelSelectorCanvas->ActiveSelf();
    if (leavesPages) {
        Catalogues::ShrinkTiles(*scrivelSelectorScroller->Content(), kFadeSeconds);
        co_await Seconds(kShrinkHeadStart);
    }

    categorySelectorCanvas->SetActive(true);
    // The canvas must be active for its strip to be measured, so it is kept transparent until the
    // old background has gone.
    categorySelectorCanvas->alpha = 0;
    // The flag is set before the wait, and the category tiles are built once in the controller's
    // life. Later visits reuse them and only put the strip back to its start.
    if (!std::exchange(m_categoryInitialized, true)) co_await InitCategorySelectors();
    if (categorySelectorScroller->scrollerPrepared) {
        categorySelectorScroller->ResetStartPositionValues();
    } else {
        co_await categorySelectorScroller->InitScrollerCR();
    }

    if (leavesPages) {
        FadeBackground(*scrivelBackground, 1, 0);
        co_await Seconds(kFadeSeconds);
    }
    FadeBackground(*categoryBackground, 0, 1);
    categorySelectorCanvas->alpha = 1;
    ShowMenu(true);
}

// Filling the strip runs alongside the departure of the categories, so loading time is partly
// hidden by the animation. ShowMenu must wait for both, or it would pop in an incomplete strip.
Routine Self::OpenScrivelMenuCR(bool playSound) {
    if (playSound) onCategoryClickedSound.Play();
    // Falls back to the first category when none was chosen, which needs a catalogue that is not
    // empty.
    if (!World().CurrentCategory) World().CurrentCategory = Catalogue().Categories().front();
    CategoryScrivelData* category = World().CurrentCategory;
    RoutineHandle filling;
    // The exchange stores the new id and compares the old one. Going from "null" to a category "a"
    // builds tiles; asking for "a" again leaves the handle empty and reuses them.
    if (std::exchange(m_lastCategoryId, category->id) != category->id)
        filling = StartRoutine(InitScrivelSelectors(category));

    if (categorySelectorScroller->ActiveInHierarchy()) {
        QY::Trace("Debug", "Fading out category!");
        FadeBackground(*categoryBackground, 1, 0);
        Catalogues::ShrinkTiles(*categorySelectorScroller->Content(), kFadeSeconds, kFadeSeconds);
        co_await Seconds(kCategoriesLeaveSeconds);
    }
    scrivelBackground->SetActive(true);
    FadeBackground(*scrivelBackground, 0, 1);
    co_await Seconds(kFadeSeconds);

    if (filling.IsRunning()) QY::Trace("Debug", "waiting for scrivel loaded!");
    co_await filling;
    QY::Trace("Debug", "scrivel finished loading! We can tween elements in!");
    ShowMenu(false);
}

// Switches both menus in opposite directions, so just one is active afterwards whatever the
// routines had turned on for measuring or fading. The tiles, created at scale 0, are grown only
// now that their canvas is active.
void Self::ShowMenu(bool ofCategories) {
    categorySelectorCanvas->SetActive(ofCategories);
    categoryBackground->SetActive(ofCategories);
    mainMenuButton->SetActive(ofCategories);
    scrivelSelectorCanvas->SetActive(!ofCategories);
    scrivelBackground->SetActive(!ofCategories);
    goBackButton->SetActive(!ofCategories);
    Catalogues::GrowTiles(*(ofCategories ? categorySelectorScroller : scrivelSelectorScroller)->Content());
    // Only the first menu to appear ends the loading screen; the exchange makes later calls skip
    // it.
    if (std::exchange(m_isFirstSceneOpen, false)) FadeOutLoadingScreen();
}

void Self::FadeOutLoadingScreen() {
    CallAfter(kLoadingScreenDelay, [] { QY::ScenesManager::Instance()->StopLoadingAnimation(); });
}

Routine Self::InitCategorySelectors() {
    RemoveTiles(*categorySelectorScroller);
    // The page of the week is added and awaited before the categories, which puts it first in the
    // strip. Without one, the strip holds categories alone.
    if (ScrivelElementData* weekly = Catalogue().GetScrivelOfTheWeek()) {
        const auto tile = AddTile<PageTile>(scrivelOfTheWeekTemplate, *categorySelectorScroller);
        co_await tile->Initialize(weekly);
        tile->AssignSavedScrivel();
    }
    for (CategoryScrivelData* category : Catalogue().Categories())
        AddTile<CategoryScrivelSelector>(categorySelectorElementTemplate, *categorySelectorScroller)->Init(*category);
}

Routine Self::InitScrivelSelectors(CategoryScrivelData* category) {
    QY::Trace("Debug", "Started loading new scrivel menu!");
    RemoveTiles(*scrivelSelectorScroller);
    // Pages load one after another, and each Initialize waits at least a frame, so 12 pages take
    // 12 frames or more. The tiles keep pointers into this list, so its elements must stay where
    // they are while the tiles exist.
    for (ScrivelElementData& page : category->elements) {
        const auto tile = AddTile<PageTile>(scrivelSelectorElementTemplate, *scrivelSelectorScroller);
        tile->Owner().SetName(page.id);
        co_await tile->Initialize(&page);
    }
    scrivelSelectorCanvas->SetActive(true);  // a strip can only be measured while it is active
    co_await scrivelSelectorScroller->InitScrollerCR();
    QY::Trace("Debug", "Complete loading new scrivel menu!");
}

void Self::ReleasePagesOfCurrentCategory() {
    const ScrivelElementData* weekly = Catalogue().GetScrivelOfTheWeek();
    if (!World().CurrentCategory || !weekly) return;
    for (ScrivelElementData& page : World().CurrentCategory->elements) {
        // Compared by address, because the tile of the week outlives this menu and still needs its
        // outline if the same page is also in the category.
        if (page.svgAssetAddress != weekly->svgAssetAddress) page.ReleaseOutline();
    }
    m_lastCategoryId = Catalogues::kNoId;  // its tiles have to load them again
}

}  // namespace VBSCRIVEL
