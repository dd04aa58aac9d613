/*
 * Lays out the cards of other games in a row, and decides whether the row stands still under a
 * spotlight or scrolls. Start prepares the row and asks the games manager for cards; AddCard takes
 * them in singly, and ConfigureLayout later brings the slots in line with the manager's order. A
 * tablet's row stands for as long as it fits. When it first does not, the spotlight goes for good
 * and the grid gets back the padding it had at the start. A phone uses the scroll list from its
 * first card on.
 */
#include "app_shell/news/other_game_container_basic.h"

#include "app_shell/news/other_game_manager_basic.h"
#include "app_shell/parents/verification_panel_tools.h"
#include "app_shell/ui/button_wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics/ga_manager.h"
#include "framework/input/screen_info.h"

using namespace Engine;

namespace QY {
namespace {

constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.5f;
constexpr float kFirstSlotX = 328, kSlotPitch = 613;
constexpr int kMostUnscrolledOnPhone = 2;
/// A card's left edge lies this far inside the spotlight.
constexpr float kSpotlightInset = 5;
/// Two cards on a tablet: the row is as wide as one card times this factor, less the amount by which the screen is
/// wider than the ratio.
constexpr float kTwoCardsFactor = 0.3f, kTwoCardsBaseRatio = 1.77f;

void ReportScreen() { GAManager::SetCurrentScreen(ScreenType::other_games_screen); }

}  // namespace

void OtherGameContainerBasic::Describe(Type<OtherGameContainerBasic>& type) {
    type.Field("elementsParent", &OtherGameContainerBasic::elementsParent);
    type.Field("uiScrollLooper", &OtherGameContainerBasic::uiScrollLooper).Required();
    type.Field("openOtherGamesButton", &OtherGameContainerBasic::openOtherGamesButton).Required();
    type.Field("closeButton", &OtherGameContainerBasic::closeButton).Required();
    type.Field("otherGamesIcon", &OtherGameContainerBasic::otherGamesIcon);
    type.Field("newGroup", &OtherGameContainerBasic::newGroup);
    type.Field("ozzimar", &OtherGameContainerBasic::ozzimar);
    type.Field("onLoadedDestroySceneObject", &OtherGameContainerBasic::onLoadedDestroySceneObject);
    type.Field("FirstElementBackground", &OtherGameContainerBasic::FirstElementBackground);
    type.Field("Games", &OtherGameContainerBasic::Games);
    type.Operation("ConfigureLayout", &OtherGameContainerBasic::ConfigureLayout);
}
ENGINE_REGISTER(OtherGameContainerBasic);

void OtherGameContainerBasic::Start() {
    m_largeScreen = Functions::ScreenInfo::IsTablet();
    // Cards placed in the scene show how a tablet's row looks; a phone waits for the board's.
    if (!m_largeScreen) {
        for (const Ref<Transform>& card : uiScrollLooper->Content()->Children()) Destroy(card->Owner());
    }
    // When the scene names no parent, the first child is taken, so that child must be the one that
    // holds the elements.
    if (!elementsParent) elementsParent = GetTransform().Child(0)->Owner();
    elementsParent->SetActive(true);
    if (newGroup) newGroup->SetActive(false);
    if (FirstElementBackground) FirstElementBackground->SetActive(false);
    if (m_largeScreen) {
        // Both starting values are saved before PlaceUnderSpotlight changes them; OrderGridLayout
        // puts them back once the row has to scroll.
        if (FirstElementBackground) m_backgroundStart = FirstElementBackground->AnchoredPosition();
        m_gridStartPadding = GridLayout().startPadding;
        PlaceUnderSpotlight();
    }
    ButtonWiring::Add(openOtherGamesButton, {this, &OtherGameContainerBasic::Open});
    ButtonWiring::Add(closeButton, {this, &OtherGameContainerBasic::Close});

    const auto download = [this] { OtherGameManagerBasic::Instance()->InitializeOtherGames(this, true); };
    // The manager may start after this container. In that case the request waits for the event
    // that announces it.
    if (OtherGameManagerBasic::Instance()) {
        download();
    } else {
        OtherGameManagerBasic::OnInitializedSingleton().Add(this, download);
    }
    // Hidden until the button opens it. Cards may arrive meanwhile: an inactive scroll list is not
    // set up then, and Open lays out the row afterwards.
    elementsParent->SetActive(false);
    if (ozzimar) {
        const Vec3 scale = ozzimar->GetTransform().LocalScale();
        // Scales from the size set in the scene, so the pulse keeps the image's proportions.
        Tweens::Scale(ozzimar, scale * kPulseScale, kPulseSeconds).Easing(Ease::InOutSine).PingPong();
    }
}

void OtherGameContainerBasic::PlaceUnderSpotlight() {
    // Without a spotlight there is nothing to line up with, and the padding from the scene stays.
    if (!FirstElementBackground) return;
    const float middle = FirstElementBackground->ParentRect().width / 2;
    FirstElementBackground->SetAnchoredX(middle);
    // The grid's padding draws its row backwards.
    const float firstEdge = std::floor(middle - FirstElementBackground->Width() / 2) + kSpotlightInset;
    // With a parent 1920 wide, a spotlight of 500 and a spacing of 40, the middle is 960, the
    // spotlight's left edge 710 and the card's edge 715. The padding is then 40 - 715 = -675.
    GridLayout().startPadding = GridLayout().spacing.x - firstEdge;
}

void OtherGameContainerBasic::OnDisable() {
    // Being disabled while open counts as closing, so the return event is logged and the scene's
    // own screen is reported again.
    if (IsOpen()) Close();
}

void OtherGameContainerBasic::Open() {
    GAManager::LogStartEvent("othergames", true, false);
    ReportScreen();
    // Once the calculator has closed, the screen reported is this one again.
    VerificationPanelTools::SetOnCloseCalculatorAction({this, &ReportScreen});
    // Must be active before the row is laid out, since a scrolling row is set up only while it is
    // active.
    elementsParent->SetActive(true);
    CorrectScroll(GridLayout().GetTransform().ChildCount());
}

void OtherGameContainerBasic::Close() {
    GAManager::LogReturnEvent("othergames", true, false);
    GAManager::SetCurrentScreenSameAsSceneScreen();
    elementsParent->SetActive(false);
}

void OtherGameContainerBasic::AddCard(SceneObject& card) {
    Destroy(onLoadedDestroySceneObject);
    // Once the row has scrolled, elementsPosReseted stays set, and later cards do not bring the
    // spotlight back.
    if (FirstElementBackground && m_largeScreen && !elementsPosReseted) FirstElementBackground->SetActive(true);
    Destroy(ozzimar);
    card.GetTransform().SetParent(uiScrollLooper->Content(), Keep::Local);
    card.GetTransform().SetLocalScale(1);
    // A card may arrive inactive, so it is switched on after it has joined the row and has its
    // scale.
    card.SetActive(true);
    GridLayout().PlaceChildElements();
    OrderGridLayout();
}

bool OtherGameContainerBasic::RowStands() const {
    const int count = GridLayout().GetTransform().ChildCount();
    // An empty row stands, which also keeps the index below from going under zero.
    if (count == 0) return true;
    const float end = GridLayout().GetGridAnchoredPositionAt(count - 1).x + GridLayout().cellSize.x / 2;
    // The last card needs its right edge and one more spacing inside the list. With its centre at
    // 1300, a cell 400 wide and a spacing of 40, it ends at 1540: that fits a list of 1600 but not
    // one of 1500.
    return end + GridLayout().spacing.x <= uiScrollLooper->GetRectTransform().Width();
}

void OtherGameContainerBasic::OrderGridLayout() {
    if (m_largeScreen && RowStands()) {
        if (uiScrollLooper->isScrollEnabled()) uiScrollLooper->EnableScroll(false);
        return;
    }
    // The exchange lets this block run once. A second pass would have nothing left to restore, as
    // the padding is then the grid's own.
    if (m_largeScreen && !std::exchange(elementsPosReseted, true)) {
        // The spotlight belongs to a row that stands.
        if (FirstElementBackground) {
            FirstElementBackground->SetAnchoredPosition(m_backgroundStart);
            FirstElementBackground->SetActive(false);
        }
        GridLayout().startPadding = m_gridStartPadding;
    }
    if (!uiScrollLooper->isScrollEnabled()) uiScrollLooper->EnableScroll(true);
    // A closed page is skipped here; CorrectScroll does this when it opens.
    if (uiScrollLooper->ActiveInHierarchy()) uiScrollLooper->InitScroller();
}

void OtherGameContainerBasic::CorrectScroll(int numberOfElement) {
    RectTransform& grid = GridLayout().GetRectTransform();
    if (numberOfElement > 1) {
        if (m_gridSize) grid.SetSizeDelta(*m_gridSize);
        if (numberOfElement == 2) {
            // Beyond about 2:1 the rule would make the row narrower than nothing.
            const float ratioLeft = kTwoCardsFactor + (kTwoCardsBaseRatio - Functions::ScreenInfo::GetAspectRatio());
            grid.SetSizeDelta({std::max(0.f, RectTransform::Of(grid.Child(0)->Owner())->Width() * ratioLeft), 0});
        }
    } else {
        m_gridSize = grid.SizeDelta();
        grid.SetSizeDelta({0, 0});
    }
    // Comes last, so that the row is laid out with the size that was just set.
    LayOutRow();
}

void OtherGameContainerBasic::LayOutRow() {
    // A row that stands keeps to the spotlight; the scroll list would centre it by its own rule.
    if (m_largeScreen && RowStands()) {
        // Brings the grid back to where the padding was worked out for; any other offset would
        // move the first card off the spotlight.
        GridLayout().GetRectTransform().SetAnchoredX(0);
        if (GridLayout().GetTransform().ChildCount() > 0) GridLayout().PlaceChildElements(false, false);
    } else if (uiScrollLooper->ActiveInHierarchy()) {
        uiScrollLooper->InitScroller();
    }
}

void OtherGameContainerBasic::ConfigureLayout() {
    const auto& generated = OtherGameManagerBasic::Instance()->GeneratedCards();
    // The cards set in the scene serve only while the manager has generated none.
    const auto& cards = generated.empty() ? Games : generated;
    bool changed = false;
    // The operator does not short-circuit, so every slot is filled even after the first change has
    // been found.
    for (int i = 0; i < std::ssize(cards); ++i) changed |= FillSlot(i, *cards[i]);
    // With every slot already showing its card, the row and its scroll position are left as they
    // are.
    if (!changed) return;

    if (m_largeScreen) {
        // Asked again after filling, because cards added here can make a standing row too long.
        uiScrollLooper->EnableScroll(!RowStands());
    } else if (GridLayout().GetTransform().ChildCount() <= kMostUnscrolledOnPhone) {
        GridLayout().PlaceChildElements(false, false);
    }
    LayOutRow();
}

bool OtherGameContainerBasic::FillSlot(int index, SceneObject& card) {
    Transform& row = GridLayout().GetTransform();
    // Past the end of the row the card itself becomes the slot. Otherwise the object already in
    // that place is kept, and only its content may change.
    const Ref<Transform> slot = index < row.ChildCount() ? row.Child(index) : Ref<Transform>(card.GetTransform());
    if (slot->Parent() != Ref<Transform>(row)) {
        slot->SetParent(row, Keep::Local);
    } else if (slot->Name() == card.Name()) {
        // The same name counts as the same card, so names must differ between games for a swap to
        // be noticed.
        return false;
    } else {
        slot->Owner().SetName(card.Name());
        const Ref<Transform> oldPicture = slot->FindChild("Image"), picture = card.GetTransform().FindChild("Image");
        // The picture is moved, not copied, so the card it came from is left without one. The old
        // picture must still exist here, as the new one takes over its position and rotation.
        picture->SetParent(slot);
        picture->SetPosition(oldPicture->Position());
        picture->SetRotation(oldPicture->Rotation());
        picture->SetLocalScale(1);
        DestroyImmediate(oldPicture->Owner());
    }
    slot->SetLocalScale(1);
    const Ref<RectTransform> place = RectTransform::Of(*slot);
    if (!place) {
        Log::Info("OtherGameContainer - Transform {} has a null RectTransform !", slot->Name());
        // Reports a change even though the slot could not be placed, since its parent or picture
        // has changed already.
        return true;
    }
    // Slots lie at a fixed pitch: index 0 at 328, index 1 at 941, index 2 at 1554.
    place->SetAnchoredPosition({kFirstSlotX + kSlotPitch * float(index), 0});
    return true;
}

}  // namespace QY
