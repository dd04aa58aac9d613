/*
 * Builds the map of levels: sorts the cells into play order, fills each from saved progress, and
 * pops cells and links in one after another. The controller gathers its child cells once into
 * m_uiCells, and OrderScenes sorts that same list in place, so later steps rely on its order to
 * pair cells with links. Start runs gathering, sorting, filling and hiding before the animation.
 * RefreshLevels repeats the filling alone. A cell then handles its own clicks, using the scene
 * name it stored when it was filled.
 */
#include "worlds/peekwood/levels_order_controller.h"

#include <algorithm>

#include "engine/storage/stored_settings.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {
constexpr float kLinkDurationShare = 0.75f;  ///< of a cell's pop
// The stored value that marks a level as solved. The test is for equality, so any other number
// counts as unsolved.
constexpr int kSolved = 1;
}  // namespace

void CellLevelModelPKW::Describe(Type<CellLevelModelPKW>& type) {
    type.Field("data", &CellLevelModelPKW::data).Required();
    type.Field("button", &CellLevelModelPKW::button).Required();
    type.Field("image", &CellLevelModelPKW::image);
    type.Field("iconParent", &CellLevelModelPKW::iconParent);
    type.Field("icon", &CellLevelModelPKW::icon);
    type.Field("soundPlayer", &CellLevelModelPKW::soundPlayer);
    type.Field("LevelIndex", &CellLevelModelPKW::LevelIndex);
    type.Operation("OnButtonClicked", &CellLevelModelPKW::OnButtonClicked);
}
ENGINE_REGISTER(CellLevelModelPKW);

void CellLevelModelPKW::Wake() {
    if (button) button->onClick.Add(this, &CellLevelModelPKW::OnButtonClicked);
}

// Must run before a click can do anything, because it sets the m_sceneName that OnButtonClicked
// loads. That name is also the key under which progress is stored and becomes the object's name.
void CellLevelModelPKW::AssignData(AssetRef<Sprite> trophySprite, AssetRef<QY::Modular::StringVariable> freeSound) {
    if (icon) icon->sprite = trophySprite;
    m_sceneName = data && data->sceneName ? data->sceneName->value() : std::string();
    Owner().SetName(m_sceneName);
    m_isAchieved = StoredSettings::GetInt(m_sceneName, 0) == kSolved;
    if (image) image->color = Colors::kWhite;
    if (iconParent) iconParent->SetActive(m_isAchieved);
    if (m_isAchieved && icon) icon->sprite = trophySprite;
    if (soundPlayer) {
        // Emptied first, so that filling a cell again on a refresh leaves one sound in the list
        // instead of adding another.
        soundPlayer->soundsName.clear();
        soundPlayer->soundsName.push_back(freeSound);
    }
}

void CellLevelModelPKW::OnButtonClicked() {
    const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance();
    // Clicks during a running scene load are dropped before the sound plays, as are clicks on a
    // cell with no scene name.
    if (!scenes || scenes->IsLoadingScene() || m_sceneName.empty()) return;
    if (soundPlayer) soundPlayer->PlaySound();
    scenes->FadeAndLoadScene(m_sceneName, true, false, true, true);
}

void CellLinkModelPKW::Describe(Type<CellLinkModelPKW>& type) {
    type.Field("image", &CellLinkModelPKW::image).Required();
}
ENGINE_REGISTER(CellLinkModelPKW);

void LevelsOrderControllerPKW::Describe(Type<LevelsOrderControllerPKW>& type) {
    type.Field("levelsInOrderData", &LevelsOrderControllerPKW::levelsInOrderData).Required();
    type.Field("cellsLinkLayout", &LevelsOrderControllerPKW::cellsLinkLayout);
    type.Field("trophyIcon", &LevelsOrderControllerPKW::trophyIcon);
    type.Field("freeLink", &LevelsOrderControllerPKW::freeLink);
    type.Field("freeSound", &LevelsOrderControllerPKW::freeSound);
    type.Field("animateLinkTogetherAfterIcons", &LevelsOrderControllerPKW::animateLinkTogetherAfterIcons);
    type.Field("cellAnimationDuration", &LevelsOrderControllerPKW::cellAnimationDuration);
    type.Field("cellAnimationEase", &LevelsOrderControllerPKW::cellAnimationEase);
    type.Field("cellAnimationDelay", &LevelsOrderControllerPKW::cellAnimationDelay);
    type.Field("cellDelayInterval", &LevelsOrderControllerPKW::cellDelayInterval);
    type.Field("linkAnimationEase", &LevelsOrderControllerPKW::linkAnimationEase);
    type.Operation("RefreshLevels", &LevelsOrderControllerPKW::RefreshLevels);
}
ENGINE_REGISTER(LevelsOrderControllerPKW);

void LevelsOrderControllerPKW::GatherCells() {
    // Gathers only while the list is empty, so calling it again keeps the sorted order. Inactive
    // cells are included.
    if (m_uiCells.empty()) m_uiCells = GetComponentsInChildren<CellLevelModelPKW>(Inactive::Include);
}

// Link k sits between cells k and k + 1, so the last cell has none: nine cells use link children 0
// to 7. The index is a place in the sorted list, which means the links must be laid out in play
// order.
Ref<CellLinkModelPKW> LevelsOrderControllerPKW::LinkAfter(size_t cell) const {
    if (!cellsLinkLayout || cell + 1 >= m_uiCells.size()) return nullptr;
    const Ref<Transform> link = cellsLinkLayout->GetTransform().Child(static_cast<int>(cell));
    return link ? link->GetComponent<CellLinkModelPKW>() : nullptr;
}

Ref<Transform> LevelsOrderControllerPKW::LinkPictureAfter(size_t cell) const {
    if (!cellsLinkLayout || cell + 1 >= m_uiCells.size()) return nullptr;
    const Ref<Transform> link = cellsLinkLayout->GetTransform().Child(static_cast<int>(cell));
    return link ? link->Child(0) : nullptr;
}

void LevelsOrderControllerPKW::Start() {
    GatherCells();
    // Sorting has to come before the loop, since LinkPictureAfter goes by position in m_uiCells.
    OrderScenes();
    for (size_t k = 0; k < m_uiCells.size(); ++k) {
        UpdateCellData(m_uiCells[k]);
        // Everything starts at zero scale, because the animation only tweens up to 1 and would
        // show nothing growing otherwise.
        m_uiCells[k]->GetTransform().SetLocalScale(0);
        if (const Ref<Transform> picture = LinkPictureAfter(k)) picture->SetLocalScale(0);
    }
    AnimateAllCellsInOrder();
}

void LevelsOrderControllerPKW::OrderScenes() {
    GatherCells();
    const auto& order = levelsInOrderData->levelsListOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i]) continue;
        const auto cell = std::ranges::find_if(m_uiCells, [&](const Ref<CellLevelModelPKW>& candidate) {
            return candidate->data && candidate->data->sceneName &&
                   candidate->data->sceneName->value() == order[i]->value();
        });
        // A cell whose scene isn't in the list keeps the LevelIndex it already had. If a scene is
        // listed twice, the later place wins, because the loop overwrites the earlier one.
        if (cell != m_uiCells.end()) (*cell)->LevelIndex = static_cast<int>(i);
    }
    // Stable, so cells that share a LevelIndex keep the order in which they were gathered.
    std::ranges::stable_sort(m_uiCells, {}, [](const Ref<CellLevelModelPKW>& cell) { return cell->LevelIndex; });
}

void LevelsOrderControllerPKW::UpdateCellData(Ref<CellLevelModelPKW> cell) {
    if (cell) cell->AssignData(trophyIcon, freeSound);
}

// Runs through the cells in three rows, the middle one backwards, so the pops follow a winding
// path. With 9 cells the order is 0 to 2, then 5 down to 3, then 6 to 8. Cells left over by the
// division join the last row: 7 cells give 0 to 1, 3 to 2 and 4 to 6.
void LevelsOrderControllerPKW::AnimateAllCellsInOrder() {
    GatherCells();
    const int n = static_cast<int>(m_uiCells.size());
    const int third = n / 3;
    float delay = cellAnimationDelay;
    // Kept apart from delay, which grows with every cell, because the time for links that appear
    // together is worked out from the start.
    m_startDelay = delay;
    // Every cell pops once: with fewer than three, all of them go in the last row.
    if (third > 0) {
        AnimateUICells(0, third - 1, delay);
        AnimateUICells(2 * third - 1, third, delay);
    }
    if (2 * third < n) AnimateUICells(2 * third, n - 1, delay);
}

// Both ends are inclusive, and a start above the end counts down. animationDelay is a reference,
// so the next row carries on where this one stopped.
void LevelsOrderControllerPKW::AnimateUICells(int startIndex, int lastIndex, float& animationDelay) {
    const int n = static_cast<int>(m_uiCells.size());
    const int step = startIndex <= lastIndex ? 1 : -1;
    for (int k = startIndex;; k += step) {
        if (k >= 0 && k < n) {
            DOScaleCell(m_uiCells[static_cast<size_t>(k)]->GetTransform(), cellAnimationDuration, animationDelay,
                        cellAnimationEase);
            if (const Ref<CellLinkModelPKW> link = LinkAfter(static_cast<size_t>(k))) {
                SetLinkData(link);
                // Together, the links wait until the last cell has finished: 9 cells with a start
                // delay of 0.5, an interval of 0.1 and a duration of 0.6 give 0.6 + 0.5 + 0.8 =
                // 1.9 seconds. Otherwise each link starts a third of the way into its own cell's
                // pop, here 0.2 seconds after it.
                const float linkDelay =
                    animateLinkTogetherAfterIcons
                        ? cellAnimationDuration + m_startDelay + cellDelayInterval * static_cast<float>(n - 1)
                        : animationDelay + cellAnimationDuration / 3;
                link->image->GetTransform().SetLocalScale(0);
                Tweens::Scale(link->image, 1.f, kLinkDurationShare * cellAnimationDuration)
                    .Easing(linkAnimationEase)
                    .Delay(linkDelay);
            }
            animationDelay += cellDelayInterval;
        }
        // Tested after the body, so a row whose start and end are equal still handles its one
        // cell.
        if (k == lastIndex) break;
    }
}

void LevelsOrderControllerPKW::SetLinkData(Ref<CellLinkModelPKW> cellLink) {
    if (cellLink && cellLink->image && freeLink) cellLink->image->texture = freeLink->AsTexture();
}

Tween LevelsOrderControllerPKW::DOScaleCell(Transform& transform, float duration, float delay, Ease ease) {
    return Tweens::Scale(&transform, 1.f, duration).Easing(ease).Delay(delay);
}

// Reads saved progress into the cells again without sorting, rescaling or animating them, so it
// can be called while the map is showing.
void LevelsOrderControllerPKW::RefreshLevels() {
    GatherCells();
    for (size_t k = 0; k < m_uiCells.size(); ++k) {
        UpdateCellData(m_uiCells[k]);
        if (k + 1 >= m_uiCells.size()) break;
        const Ref<CellLinkModelPKW> link = LinkAfter(k);
        if (!link) break;
        SetLinkData(link);
    }
}

}  // namespace PEEKWOOD
