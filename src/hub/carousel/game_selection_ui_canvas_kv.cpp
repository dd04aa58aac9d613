/*
 * Builds the hub's planet menu and steers it afterwards. Once the hub manager exists and its game
 * is initialized, a task loads the planet templates, creates the menus, fills the carousel and
 * scrolls to the starting planet before the loading animation stops. Each record's Index is its
 * position in gameListData, and the hidden template cells are added in that same order, so one
 * index serves both lists. The menuActive flag is false while the planets are flown out, which
 * keeps the keyboard from moving the selection.
 */
#include "hub/carousel/game_selection_ui_canvas_kv.h"

#include "app_shell/news/message_notifications_manager.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/frame_share.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "hub/game_manager_kv.h"
#include "hub/loading/game_loader_kv.h"

using namespace Engine;

namespace KV::Managers {
namespace {

using Self = GameSelectionUICanvasKV;
using Cell = GameSelectionScrollViewCell;

constexpr int kFirstVisitIndex = 2;
constexpr float kNotificationDelaySeconds = 2.5f;
constexpr float kScrollDelaySeconds = 0.2f;
constexpr float kRevealDelaySeconds = 0.45f;
// Counts from the call of GoToElementAfterTime2Async.
constexpr float kReselectDelaySeconds = 0.33f;

// The planets' flight out of the screen and back.
constexpr float kAwayY = 1600;  ///< canvas units
constexpr float kFlightSeconds = 1;
constexpr float kReturnScrollAtSeconds = 0.1f;
constexpr float kReturnAtSeconds = 1;
constexpr float kActionLagSeconds = 0.2f;
constexpr float kOddCellLagSeconds = 0.33f;
constexpr float kLagScatterSeconds = 0.1f;

// Even cells get a lag from -0.1 to 0.1 seconds and odd ones from 0.23 to 0.43, so neighbours
// leave apart. The result may be negative, which callers must allow for before using it as a time
// in a sequence.
float FlightLag(size_t cell) {
    return (cell % 2 == 1 ? kOddCellLagSeconds : 0) + Random::Range(-kLagScatterSeconds, kLagScatterSeconds);
}

/// The order comes from a server, and may name any template at all.
bool IsPlanet(const AssetRef<Template>& loaded) {
    // Both the cell and its record are required here because AddWorlds reads them without a
    // further test.
    return loaded && loaded->GetComponent<Cell>() && loaded->GetComponent<Cell>()->GameData;
}

}  // namespace

void GameSelectionUICanvasKV::Describe(Type<GameSelectionUICanvasKV>& type) {
    type.Field("planetsAreAddressable", &Self::planetsAreAddressable);
    type.Field("resourcesPath", &Self::resourcesPath);
    type.Field("menuActive", &Self::menuActive).Required();
    type.Field("templatesInterfaceParent", &Self::templatesInterfaceParent).Required();
    type.Field("scrollViewTemplate", &Self::scrollViewTemplate).Required();
    type.Field("playButton", &Self::playButton);
    type.Field("leftArrow", &Self::leftArrow);
    type.Field("rightArrow", &Self::rightArrow);
    type.Field("useBottomMenu", &Self::useBottomMenu);
    type.Field("bottomMenuTemplate", &Self::bottomMenuTemplate);
    type.Field("isFillMaterial", &Self::isFillMaterial);
    type.Field("planetsFillColor", &Self::planetsFillColor);
    type.Field("planetImageMaterial", &Self::planetImageMaterial).Required();
    type.Field("planetSkeletonMaterial", &Self::planetSkeletonMaterial).Required();
    type.Operation("GoToPlanetCell", &Self::GoToPlanetCell);
    type.Operation("OnPlayButtonClicked", &Self::OnPlayButtonClicked);
    type.Operation("TweenPlanetsOutsideScreenAndDesactivate", &Self::TweenPlanetsOutsideScreenAndDesactivate);
    type.Operation("TweenPlanetsToPosition", &Self::TweenPlanetsToPosition);
    type.Operation("SetCellsActive", &Self::SetCellsActive);
    type.Operation("GoToElementAfterTime2Async", &Self::GoToElementAfterTime2Async);
    type.Operation("ActivateCells", [](Self& self) { self.SetCellsActive(true); });
    type.Operation("DesactivateCells", [](Self& self) { self.SetCellsActive(false); });
}
ENGINE_REGISTER(GameSelectionUICanvasKV);

void GameSelectionUICanvasKV::OnCreated() {
    menuActive->SetTrue();
    // There are two things to wait for: the manager's existence here, and its finished
    // initialization in the next method. Whichever has already happened is not waited for, as its
    // event may not come again.
    if (GameManagerKV::Instance()) return InitializeWithHubManager();
    GameManagerKV::OnInitializedSingleton().Add(this, &Self::InitializeWithHubManager);
}

void GameSelectionUICanvasKV::InitializeWithHubManager() {
    GameManagerKV& hub = *GameManagerKV::Instance();
    if (hub.GameInitialized) return InitializeGameSelector();
    hub.OnAfterGameInitializedAction.Add(this, &Self::InitializeGameSelector);
}

void GameSelectionUICanvasKV::InitializeGameSelector() {
    QY::SoundManager::StopAmbiance();
    GameManagerKV::UnloadLocalGame();
    QY::GameManager::SetLocalApp(QY::Constants::Apps::CurrentAppName::Kestrova);
    if (playButton) playButton->onClick.Add(this, &Self::OnPlayButtonClicked);
    QY::MessageNotificationsManager::ShowNextNotificationIfFoundAfterTime(kNotificationDelaySeconds);
    StartTask(LoadPlanetsAndBuild());
}

// The hub is held by a Ref across the waits. The order of the steps matters: the menus must exist
// before ShowWorlds uses them, and AddWorlds must fill gameListData before it is shown.
Routine GameSelectionUICanvasKV::LoadPlanetsAndBuild() {
    const Ref<GameManagerKV> hub = GameManagerKV::Instance();
    Templates planets = co_await LoadPlanets(hub->planetsInOrder);
    // The built-in order is tried once, and not at all if it was the one that has just failed. A
    // single valid planet is enough to keep the order that came.
    if (planets.empty() && hub->planetsInOrder != hub->BuiltInOrder()) {
        // What came was no order at all: a network's login page, say.
        hub->planetsInOrder = hub->BuiltInOrder();
        planets = co_await LoadPlanets(hub->planetsInOrder);
    }

    hub->LetGoOfPlanetsReadAhead();
    // Taken before the menus are built, so that the time spent building counts towards the wait in
    // ScrollToStart.
    const double began = Time::PreciseNow();
    CreateMenus();
    const Templates shown = AddWorlds(planets);
    ShowWorlds();
    // The hidden cells that carry the records: a few a frame behind the loading planet, within the wait before the
    // scroll, so that the frame that shows the planets does not make them all.
    for (const AssetRef<Template>& planet : shown) {
        // Each wakes, and is switched off.
        co_await FrameShare::Wait(2 * CountComponents(planet->Root()));
        AddTemplateCell(planet);
    }
    co_await ScrollToStart(began);
}

// The addresses are taken by value because the coroutine goes on after its first wait, when a
// caller's list might have changed; LoadPlanetsAndBuild passes the hub's own list, which it may
// replace.
Task<Self::Templates> GameSelectionUICanvasKV::LoadPlanets(std::vector<std::string> addresses) {
    if (planetsAreAddressable) co_return co_await LoadPlanetsByAddress(std::move(addresses));
    co_await NextFrame{};
    co_return LoadPlanetsFromResources(addresses);
}

// Starts the loads before waiting for the first, so they overlap. The results are collected in the
// order of the addresses and not of arrival, which keeps the planets in sequence however long each
// one takes.
Task<Self::Templates> GameSelectionUICanvasKV::LoadPlanetsByAddress(std::vector<std::string> addresses) {
    std::vector<std::pair<std::string, AssetHandle<Template>>> loads;
    for (const std::string& address : addresses) {
        if (address.empty()) {
            Log::Error("App is null or empty");
            continue;
        }
        QY::Trace("Addressables", "Starting handle for: {}", address);
        loads.emplace_back(address, QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(address));
    }

    Templates planets;
    for (const auto& [address, load] : loads) {
        co_await load;
        // The result itself is examined, so a load that succeeds but brings something other than a
        // planet is dropped as well, and the rest still go on.
        if (IsPlanet(load.Result())) {
            planets.push_back(load.Result());
        } else {
            Log::Error("{}: Could not add planet to list. Status: {}", address, StatusName(load.Status()));
        }
        // Released whether or not it was a planet. Planets that passed are held by the references
        // in the list by now.
        QY::AddressablesManager::ReleaseOperation(load);
    }
    QY::Trace("Addressables", "Finished loading planets tasks");
    co_return planets;
}

Self::Templates GameSelectionUICanvasKV::LoadPlanetsFromResources(const std::vector<std::string>& addresses) const {
    Templates planets;
    for (const std::string& address : addresses) {
        // The two parts are joined with nothing between them, so a folder in resourcesPath must
        // end with its own slash.
        if (const auto planet = Assets::FindResource<Template>(resourcesPath + address); IsPlanet(planet)) {
            QY::Trace("Addressables", "Loaded {}", planet->Name());
            planets.push_back(planet);
        } else {
            Log::Error("Planet with path {} not found", address);
        }
    }
    return planets;
}

void GameSelectionUICanvasKV::CreateMenus() {
    const auto createBehindTheRest = [this](const AssetRef<Template>& menu) {
        const Ref<SceneObject> instance = Instantiate(menu, {.parent = GetTransform()});
        // Each new menu goes in front of the earlier siblings. The scroll view is created second
        // and thus ends up before the bottom menu.
        instance->GetTransform().SetAsFirstSibling();
        return instance;
    };
    if (useBottomMenu) {
        m_bottomMenu = createBehindTheRest(bottomMenuTemplate)->GetComponent<GameSelectionBottomMenu>();
        if (m_bottomMenu->playButton) m_bottomMenu->playButton->onClick.Add(this, &Self::OnPlayButtonClicked);
    }
    m_scrollView = createBehindTheRest(scrollViewTemplate)->GetComponent<GameSelectionScrollView>();
    // Arrows and bottom menu are handed over before Init, which adds its click handlers to the
    // arrows it finds and skips empty ones.
    m_scrollView->leftArrow = leftArrow;
    m_scrollView->rightArrow = rightArrow;
    m_scrollView->bottomMenu = m_bottomMenu;
    m_scrollView->Init();
}

// Returns the templates whose records were added, in index order, for the hidden cells to be made
// from. An order of A, B, A yields A at 0 and B at 1.
Self::Templates GameSelectionUICanvasKV::AddWorlds(const Templates& planets) {
    Templates shown;
    for (const AssetRef<Template>& planet : planets) {
        const WorldRecord& record = planet->GetComponent<Cell>()->GameData;
        // A record has one index, so a world that the order names twice is shown once.
        if (std::ranges::count(gameListData, record) > 0) continue;
        // The count before the push is the position that the record is about to take.
        record->Index = GetPlanetsDataCount();
        gameListData.push_back(record);
        // The last played world is recognized by its bundle name and its index is written anew,
        // since the order may place it elsewhere this time.
        if (record->AppBundleName == GameLoaderKV::LastSelectedGameBundleName()) {
            GameLoaderKV::LastSelectedGameIndex() = record->Index;
        }
        shown.push_back(planet);
    }
    return shown;
}

// Must be called in the order that AddWorlds returned, because OnPlayButtonClicked finds the cell
// by the record's index.
void GameSelectionUICanvasKV::AddTemplateCell(const AssetRef<Template>& planet) {
    const Ref<Cell> cell = Instantiate(planet, {.parent = templatesInterfaceParent})->GetComponent<Cell>();
    cell->SetActive(false);
    templateCells.push_back(cell);
}

void GameSelectionUICanvasKV::ShowWorlds() {
    m_scrollView->UpdateData(gameListData);
    m_scrollView->keepUpdating = true;
    if (m_bottomMenu) m_bottomMenu->AddIconButtonsFromCellInfo(gameListData, m_scrollView);

    if (isFillMaterial) {
        // Set on the materials themselves, so the cells that share them take the colour together.
        planetImageMaterial->SetColor("_FillColor", planetsFillColor);
        planetSkeletonMaterial->SetColor("_FillColor", planetsFillColor);
    }
    // Gathered after UpdateData has given the view its records. Inactive cells are included so
    // that spare ones have the right materials when they come into use.
    scrollerCells = m_scrollView->GetComponentsInChildren<Cell>(Inactive::Include);
    for (const Ref<Cell>& cell : scrollerCells) {
        cell->playButtonImage->SetActive(true);
        cell->SetMaterials(planetImageMaterial, planetSkeletonMaterial);
    }
}

// With two worlds a first visit gives min(2, 1) = 1. With no worlds the result is -1, which
// AnimateScrollToCell ignores.
int GameSelectionUICanvasKV::StartIndex() const {
    const bool isFirstVisit = GameLoaderKV::LastSelectedGameBundleName().empty();
    return std::min(isFirstVisit ? kFirstVisitIndex : GameLoaderKV::LastSelectedGameIndex(), GetPlanetsDataCount() - 1);
}

Routine GameSelectionUICanvasKV::ScrollToStart(double began) {
    // If building took 0.05 seconds, 0.15 are left to wait.
    co_await Seconds(kScrollDelaySeconds - (Time::PreciseNow() - began));
    m_scrollView->AnimateScrollToCell(StartIndex());
    // Slightly longer than the scroll's 0.4 seconds, so the loading animation covers the whole
    // movement.
    co_await Seconds(kRevealDelaySeconds);
    QY::ScenesManager::Instance()->StopLoadingAnimation();
}

void GameSelectionUICanvasKV::Update() {
    // The scroll view is missing until the planets have loaded, while updates may already be
    // running.
    if (!m_scrollView || menuActive->IsFalse() || QY::UIManager::IsAnyMenuOpened()) return;
    if (GameLoaderKV::Instance() && GameLoaderKV::Instance()->IsBusy()) return;
    if (Input::KeyWentDown(Key::Tab) || Input::KeyWentDown(Key::Right)) {
        m_scrollView->GoToNextElement();
    } else if (Input::KeyWentDown(Key::Left)) {
        m_scrollView->GoToPreviousElement();
    }
}

// Gives null for an index outside the list, such as one still stored from a longer list.
WorldRecord GameSelectionUICanvasKV::GetPlanetDataAtIndex(int index) const {
    return index >= 0 && index < GetPlanetsDataCount() ? gameListData[size_t(index)] : nullptr;
}

std::vector<Self::World> GameSelectionUICanvasKV::Worlds() const {
    std::vector<World> worlds;
    for (const WorldRecord& record : gameListData)
        worlds.push_back({record->AppBundleName, record->SceneToLoadAddress});
    return worlds;
}

// Goes straight to the loader and returns its answer, without the planet's jump or the sound that
// OnPlayButtonClicked brings.
bool GameSelectionUICanvasKV::PlayWorld(int index) {
    return GameLoaderKV::Instance()->OnPlayGameButtonClicked(GetPlanetDataAtIndex(index));
}

// A name that is not in the list leaves the selection as it is.
void GameSelectionUICanvasKV::GoToPlanetCell(const std::string& appBundleName) {
    const auto found = std::ranges::find(gameListData, appBundleName, &LocalGameDataKV::AppBundleName);
    if (found != gameListData.end()) m_scrollView->AnimateScrollToCell((*found)->Index);
}

void GameSelectionUICanvasKV::OnPlayButtonClicked() {
    const WorldRecord record = GetPlanetDataAtIndex(GameSelectionScrollView::CellIndex());
    if (!record) return;
    // Its hidden cell comes a few frames after the planets, behind the loading planet.
    if (size_t(record->Index) >= templateCells.size()) return;
    QY::Trace("Player", "Clicked Game: {}", EnumName(record->AppName));
    // The hidden cell passes its record to the loader just as a visible one would; it is used
    // because it stays tied to one world, while the carousel's cells change records.
    templateCells[size_t(record->Index)]->OnPlayButtonClicked();
}

void GameSelectionUICanvasKV::ReloadAllUiColorsAndSprites() {
    for (const Ref<Cell>& cell : templateCells) cell->ReloadUIColors();
    for (const Ref<Cell>& cell : scrollerCells) cell->ReloadUIColors();
}

void GameSelectionUICanvasKV::TweenPlanetsOutsideScreenAndDesactivate() {
    if (scrollerCells.empty()) return;
    menuActive->SetFalse();
    // A flight still under way would pull the same cells towards another height.
    m_planetsMove.Kill();
    m_planetsMove = Tweens::NewSequence(this);
    for (size_t i = 0; i < scrollerCells.size(); ++i) {
        const Tween rise = Tweens::MoveAnchoredY(scrollerCells[i]->GetRectTransform(), kAwayY, kFlightSeconds);
        // A lag of -0.06 becomes 0, as a tween cannot start before its sequence.
        m_planetsMove.Insert(std::max(FlightLag(i), 0.0f), rise.Easing(Ease::InSine));
    }
    // Switched off when the last cell has left, at most 0.43 + 1 = 1.43 seconds after the start.
    m_planetsMove.OnComplete(this, [this] { SetCellsActive(false); });
}

void GameSelectionUICanvasKV::TweenPlanetsToPosition() {
    if (scrollerCells.empty()) return;
    // Done before the tweens, so that the cells are active again when they scroll and fly in.
    SetCellsActive(true);
    m_planetsMove.Kill();
    // The scroll runs from 0.1 to 0.5 seconds, while the cells are still away; the earliest of
    // them returns at 0.9.
    m_planetsMove = Tweens::NewSequence(this).CallAt(kReturnScrollAtSeconds, this, [this] {
        m_scrollView->AnimateScrollToCell(GameSelectionScrollView::CellIndex());
    });
    for (size_t i = 0; i < scrollerCells.size(); ++i) {
        Cell* cell = &*scrollerCells[i];
        // One second plus a lag of at least -0.1 stays positive, so no clamp is needed here.
        const float start = kReturnAtSeconds + FlightLag(i);
        // The act is requested for each cell 0.2 seconds into its return, but the method passes
        // over those not selected. The jump to the last sibling happens then as well.
        m_planetsMove
            .Insert(start, Tweens::MoveAnchoredY(cell->GetRectTransform(), 0, kFlightSeconds).Easing(Ease::OutBack, 1))
            .CallAt(start + kActionLagSeconds, cell, &Cell::PlaySkeletonActionAnimationIfSelected);
    }
    // The keyboard works again only after the last cell has settled.
    m_planetsMove.OnComplete(this, [this] { menuActive->SetTrue(); });
}

void GameSelectionUICanvasKV::SetCellsActive(bool active) {
    // Switches the container and not the cells, so each cell keeps its own active state.
    if (m_scrollView) m_scrollView->cellContainer->SetActive(active);
}

void GameSelectionUICanvasKV::GoToElementAfterTime2Async() {
    CallAfter(kReselectDelaySeconds, [this] {
        // Both the view and the index are read when the delay ends, so a view created or a world
        // chosen in the meantime counts.
        if (m_scrollView) m_scrollView->AnimateScrollToCell(StartIndex());
    });
}

}  // namespace KV::Managers
