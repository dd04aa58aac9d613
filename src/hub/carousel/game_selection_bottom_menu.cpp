/*
 * Builds a strip of world icons on a page list and keeps it in step with the carousel. A tapped
 * icon asks the carousel to scroll, a page selected in the strip does the same, and GoToScreen
 * moves the strip to a given page. Both directions skip a target that is already current, so the
 * two don't keep triggering each other. Each cell listens to the page list by itself and raises or
 * lowers its icon.
 */
#include "hub/carousel/game_selection_bottom_menu.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace KV {
namespace {

constexpr float kChangeSeconds = 0.2f;

struct IconPose {
    float scale;
    float height;  ///< canvas units
};

constexpr IconPose kRaised{1, 15};
constexpr IconPose kLowered{0.8f, 0};

}  // namespace

void GameSelectionBottomMenuCell::Describe(Type<GameSelectionBottomMenuCell>& type) {
    using Self = GameSelectionBottomMenuCell;
    type.Field("SelectButton", &Self::SelectButton).Required();
    type.Field("IconImage", &Self::IconImage);
    type.Field("tweenRectTransform", &Self::tweenRectTransform);
    type.Field("shadowImage", &Self::shadowImage);
    type.Field("selectedColor", &Self::selectedColor);
    type.Field("notSelectedColor", &Self::notSelectedColor);
}
ENGINE_REGISTER(GameSelectionBottomMenuCell);

void GameSelectionBottomMenuCell::Wake() {
    // Without an assigned transform the cell needs at least one child. The child is moved and
    // scaled in place of the cell, whose own transform is the page in the list.
    if (!tweenRectTransform) tweenRectTransform = GetTransform().Child(0);
}

void GameSelectionBottomMenuCell::Start() {
    // The first pose is set without a tween. It relies on AssignScrollSnapper having run before,
    // as otherwise the cell starts lowered even if its page is the current one.
    const IconPose pose = m_startsSelected ? kRaised : kLowered;
    tweenRectTransform->SetLocalScale(pose.scale);
    tweenRectTransform->SetLocalPositionY(pose.height);
    if (shadowImage) shadowImage->color = m_startsSelected ? selectedColor : notSelectedColor;
    SelectButton->onClick.Add(this, &GameSelectionBottomMenuCell::OnButtonClicked);
}

void GameSelectionBottomMenuCell::AssignScrollSnapper(PageList& list) {
    m_startsSelected = list.CurrentPage() == Index;
    list.onPageChanged.Add(this, &GameSelectionBottomMenuCell::OnPageChanged);
}

void GameSelectionBottomMenuCell::OnPageChanged(int index) {
    // Runs in every cell for each page change, so the same event lowers the old icon and raises
    // the new one. Going from page 2 to 3, cell 2 shrinks to 0.8 at height 0 while cell 3 grows to
    // 1 at height 15.
    const bool selected = index == Index;
    const IconPose pose = selected ? kRaised : kLowered;
    Tweens::Scale(tweenRectTransform, pose.scale, kChangeSeconds).Easing(Ease::InOutSine);
    Tweens::MoveLocalY(tweenRectTransform, pose.height, kChangeSeconds).Easing(Ease::InOutSine);
    if (!shadowImage) return;
    Tweens::Tint(shadowImage, selected ? selectedColor : notSelectedColor, kChangeSeconds).Easing(Ease::InOutSine);
}

void GameSelectionBottomMenu::Describe(Type<GameSelectionBottomMenu>& type) {
    using Self = GameSelectionBottomMenu;
    type.Field("cellTemplate", &Self::cellTemplate).Required();
    type.Field("scrollSnapper", &Self::scrollSnapper);
    type.Field("iconsParent", &Self::iconsParent).Required();
    type.Field("goBackButton", &Self::goBackButton);
    type.Field("playButton", &Self::playButton);
}
ENGINE_REGISTER(GameSelectionBottomMenu);

void GameSelectionBottomMenu::Wake() {
    if (!scrollSnapper) scrollSnapper = GetComponentInParent<PageList>();
}

void GameSelectionBottomMenu::Start() {
    if (goBackButton) goBackButton->SetActive(false);
    if (playButton) playButton->SetActive(false);
}

void GameSelectionBottomMenu::AddIconButtonsFromCellInfo(const std::vector<WorldRecord>& records,
                                                         Ref<GameSelectionScrollView> scrollView) {
    // Adds to the strip and clears nothing, so passing the same records again gives each a second
    // icon. The page list must be known by now, from the field or from Wake.
    for (const WorldRecord& record : records) {
        const Ref<SceneObject> object = Instantiate(cellTemplate, {.parent = iconsParent});
        object->SetName(record->AppBundleName + "Icon");
        object->SetActive(true);
        scrollSnapper->AddPage(object->GetTransform());

        auto& icon = *object->GetComponent<GameSelectionBottomMenuCell>();
        // Has to be set before AssignScrollSnapper, which compares it with the current page. With
        // the default of 0 left in place, every icon would start raised while page 0 is current.
        // Page numbers are compared with it directly, so a record's Index must equal its page's
        // number.
        icon.Index = record->Index;
        icon.AssignScrollSnapper(*scrollSnapper);
        icon.AssignScrollViewer(scrollView);
        if (icon.IconImage) icon.IconImage->sprite = record->IconGameSprite;
    }
    // The strip can be dragged too.
    scrollSnapper->onItemSelected.Add(scrollView, [scrollView](int page) {
        // Does nothing if the carousel is already at that cell, as when the strip was moved to
        // match it.
        if (page != GameSelectionScrollView::CellIndex()) scrollView->AnimateScrollToCell(page);
    });
}

void GameSelectionBottomMenu::GoToScreen(int index) {
    if (scrollSnapper && scrollSnapper->CurrentPage() != index) scrollSnapper->GoToPage(index);
}

}  // namespace KV
