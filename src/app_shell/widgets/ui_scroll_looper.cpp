/*
 * Sets up a strip of tiles, keeps it looping and scrolls it to chosen places. InitScroller starts
 * the SetUp routine, which waits some frames, measures the tiles and picks one of three modes by
 * their span; UpdateScrollLooper leaves the tiles alone until `scrollerInit` is set. `oldPos` ties
 * the scrolling to the object that follows it: code that moves the content on purpose stores the
 * grid's new place there, so that MoveFollower does not count the move as travel. A drag that ends
 * close to where it began is turned into a click.
 */
#include "app_shell/widgets/ui_scroll_looper.h"

#include "app_shell/widgets/event_relays.h"
#include "app_shell/widgets/ui_scroll_looper_arrows_canvas.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/logger.h"

using namespace Engine;

void UIScrollLooper::Describe(Type<UIScrollLooper>& type) {
    type.Base<ScrollStrip>();
    type.Field("root", &UIScrollLooper::root);
    type.Field("scrollMaxDistanceToClickElement", &UIScrollLooper::scrollMaxDistanceToClickElement);
    type.Field("anchoredPosOffset", &UIScrollLooper::anchoredPosOffset);
    type.Field("objectToScrollToo", &UIScrollLooper::objectToScrollToo);
    type.Operation("InitScroller", [](UIScrollLooper& self) { self.InitScroller(); });
    type.Operation("EnableScroll", &UIScrollLooper::EnableScroll);
}
ENGINE_REGISTER(UIScrollLooper);

void UIScrollLooper::Start() {
    HearDragsOfAnotherScrollView();
    if (autoInitOnCreated) InitScroller();
}

void UIScrollLooper::HearDragsOfAnotherScrollView() {
    // With the scroll view on this same object no relay is needed, as the strip is a drag listener
    // itself.
    if (!View() || &View()->Owner() == &Owner()) return;
    SceneObject& view = View()->Owner();
    // An existing relay is reused, and its callback is replaced by the one below.
    Ref<OnScrollRectEndDragListener> relay = view.GetComponent<OnScrollRectEndDragListener>();
    if (!relay) relay = view.AddComponent<OnScrollRectEndDragListener>();
    // It tells only of the end, so a wobble is measured from where the finger came down.
    relay->OnEndDragCallback = {this, [this](const PointerEvent& event) {
                                    startPos = event.pressPosition;
                                    OnEndDrag(event);
                                }};
}

void UIScrollLooper::InitScroller(Callback<> onFinished) {
    SetActive(true);
    // Activating this object is not enough if a parent is inactive. In that case no set-up starts
    // and `onFinished` is not called.
    if (!ActiveInHierarchy()) return Log::Error("Object not active in hierarchy!");
    BeginSetUp();
    m_setUp = StartRoutine(SetUp(std::move(onFinished)));
}

Routine UIScrollLooper::InitScrollerCR() {
    InitScroller();
    co_await m_setUp;
}

Routine UIScrollLooper::SetUp(Callback<> onFinished) {
    co_await EndOfFrame{};
    if (arrowCanvas) arrowCanvas->SetArrowsToScrollMenu(this);
    if (ContentChildCount() == 0) co_return;
    ResetStartPositionValues();
    View()->SetEnabled(true);
    View()->movement = ScrollView::Movement::Clamped;
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // Checked again, because the tiles may have been removed during the waits. Measuring and
    // `items.back()` below need at least one. Ending here or at the check above skips
    // `onFinished`.
    if (ContentChildCount() == 0) co_return;

    const float screen = Measure(root);
    // A vertical strip loops at any length. For a row on a screen 1000 long, a span of 2000 or
    // more loops, one of 1000 or less stands still, and 1500 scrolls between its ends.
    const bool loops = !IsHorizontal() || margin >= 2 * screen;
    const bool fixed = !loops && margin <= screen;
    ShowArrows(!fixed);
    if (loops) {
        BecomeLooping(screen, 0);
    } else {
        BecomeShort(screen);
        fixed ? BecomeFixed() : BecomeClamped(screen, -gridLayout->startPadding, *items.back());
    }
    co_await NextFrame{};
    if (fixed) gridLayout->PlaceChildElements(gridLayout->twoElementsInRow, true);
    co_await NextFrame{};
    scrollerPrepared = loops;
    // Set only after the placing is done, since it lets UpdateScrollLooper move tiles. The
    // callback comes last, so that it finds both flags up to date.
    scrollerInit = true;
    onFinished();
}

void UIScrollLooper::ShowArrows(bool show) {
    if (arrowCanvas) arrowCanvas->SetActive(show);
}

void UIScrollLooper::ResetStartPositionValues(bool) {
    QY::Trace("Debug", "Reseting UI Scroller");
    const bool horizontal = IsHorizontal();
    GetRectTransform().SetAnchors(horizontal ? Vec2(0, anchoredPosOffset) : Vec2(anchoredPosOffset, 1));
    gridLayout->PlaceChildElements(gridLayout->twoElementsInRow, false);
    horizontal ? Content()->SetAnchoredX(0) : Content()->SetAnchoredY(0);
    View()->StopMovement();
    // Must follow the move of the content, or the follower would take the return to the start for
    // scrolling.
    oldPos = GridX();
}

void UIScrollLooper::UpdateScrollLooper() {
    if (!scrollerInit || items.empty() || !items.front()) return;
    for (const Ref<RectTransform>& item : items) {
        if (!item) continue;
        const Vec2 place = PlaceInView(*item), size = item->Size();
        // Subtracting the two tests gives 1, 0 or -1 spans. In a row with a span of 1000 and tiles
        // 200 wide, a tile at -210 jumps to 790, and one at 810 jumps to -190. Both land within
        // the limits of -200 and 800, so a tile does not jump straight back.
        const Vec2 jump = IsHorizontal() ? Vec2((place.x < -size.x) - (place.x > margin - size.x), 0)
                                         : Vec2(0, (place.y < size.y - margin) - (place.y > size.y));
        if (jump != Vec2(0)) item->SetAnchoredPosition(item->AnchoredPosition() + jump * margin);
    }
    MoveFollower();
}

// Moves `objectToScrollToo` sideways at a quarter of the grid's speed. Returning early leaves
// `oldPos` as it was.
void UIScrollLooper::MoveFollower() {
    constexpr float kFollowerSpeed = 0.25f;
    if (!objectToScrollToo || Tweens::IsTweening(View()->Owner())) return;
    // The exchange returns the old place and stores the new one in a single step. If the grid goes
    // from 100 to 60, the travel is -40 and the follower moves by -10.
    const float travel = GridX() - std::exchange(oldPos, GridX());
    objectToScrollToo->SetLocalPositionX(objectToScrollToo->LocalPosition().x + kFollowerSpeed * travel);
}

void UIScrollLooper::SetToLocalPosition(float localPosition) {
    IsHorizontal() ? Content()->SetLocalPositionX(localPosition) : Content()->SetLocalPositionY(localPosition);
    // Keeps the follower from joining in this jump.
    oldPos = GridX();
}

// `oldPos` is brought up to date when the tween completes, so the follower's next step is measured
// from where the strip came to rest.
void UIScrollLooper::SmoothScrollToLocalPosition(float position, float time) {
    // A strip that stands still holds all its tiles in view already.
    if ((!View()->horizontal && !View()->vertical) || !View()->Enabled()) return;
    (IsHorizontal() ? Tweens::MoveLocalX(Content(), position, time) : Tweens::MoveLocalY(Content(), position, time))
        .Easing(Ease::Spring)
        .OnComplete(this, [this] { oldPos = GridX(); });
}

void UIScrollLooper::SmoothScrollToElement(int index, float time, bool timeDependsOnDistance,
                                           float distanceMultiplier) {
    constexpr float kLongestVerticalStretch = 3;
    const float target = TileCoordinate(index);
    if (timeDependsOnDistance) {
        const float distance =
            std::abs(Content()->LocalPosition()[IsHorizontal() ? 0 : 1] - target) * distanceMultiplier;
        QY::Trace("Debug", "distance value: {}", distance);
        // `time` now counts per unit of scaled distance. At 0.5 seconds, a distance of 400 and a
        // multiplier of 0.01, the factor is 4 and a row takes 2 seconds. A vertical strip limits
        // the factor to between 1 and 3, and so takes 1.5.
        time *= IsHorizontal() ? distance : std::clamp(distance, 1.f, kLongestVerticalStretch);
        if (!IsHorizontal()) QY::Trace("Debug", "time value: {}", time);
    }
    SmoothScrollToLocalPosition(target, time);
}

void UIScrollLooper::OnEndDrag(const PointerEvent& event) {
    // A drag that reaches the limit exactly still counts as scrolling. Below it the finger only
    // wobbled, and the selected object's button, if there is one, gets the click.
    if (Distance(startPos, event.position) >= scrollMaxDistanceToClickElement || !event.selected) return;
    if (const Ref<Button> button = event.selected->GetComponent<Button>()) button->Click();
}
