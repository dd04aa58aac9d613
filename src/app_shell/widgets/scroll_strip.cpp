/*
 * Building blocks for a strip of tiles in a scroll view, horizontal or vertical. BeginSetUp drops
 * the earlier state, and Measure collects the tiles and works out their margin and the screen's
 * length. The Become methods each put the view into one mode: short, clamped, fixed or looping.
 * Only the looping mode listens to scrolling, and OnScroll passes that on once scrollerPrepared is
 * set.
 */
#include "app_shell/widgets/scroll_strip.h"

#include "app_shell/widgets/ui_scroll_looper_arrows_canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/logger.h"

using namespace Engine;

void ScrollStrip::Describe(Type<ScrollStrip>& type) {
    type.NeedsTransform<RectTransform>();
    type.Field("scrollRect", &ScrollStrip::scrollRect);
    type.Field("gridLayout", &ScrollStrip::gridLayout).Required();
    type.Field("arrowCanvas", &ScrollStrip::arrowCanvas);
    type.Field("autoInitOnCreated", &ScrollStrip::autoInitOnCreated);
    type.Operation("LimitScroll", &ScrollStrip::LimitScroll);
}

Ref<RectTransform> ScrollStrip::Content() const {
    if (!View()) return nullptr;
    // The view's own content wins, and the grid's rectangle stands in when none is assigned.
    return View()->content ? View()->content : RectTransform::Of(*gridLayout);
}

Vec2 ScrollStrip::PlaceInView(const RectTransform& tile) const {
    return View()->GetTransform().InverseTransformPoint(tile.Position());
}

float ScrollStrip::TileCoordinate(int index) const {
    // A vertical strip counts its children from the end: of 5 children, index 0 reads child 4 and
    // index 4 reads child 0.
    return IsHorizontal() ? Content()->Child(index)->LocalPosition().x
                          : Content()->Child(ContentChildCount() - 1 - index)->LocalPosition().y;
}

Ref<RectTransform> ScrollStrip::LastActiveTile() const {
    const auto last =
        std::find_if(items.rbegin(), items.rend(), [](const auto& tile) { return tile && tile->ActiveSelf(); });
    // With no active tile the first one is returned, so the list must not be empty.
    return last == items.rend() ? items.front() : *last;
}

void ScrollStrip::BeginSetUp() {
    // Stopped first, so that a set-up still under way does not go on with the state cleared below.
    m_setUp.Stop();
    scrollerInit = scrollerPrepared = false;
    items.clear();
}

float ScrollStrip::Measure(Ref<RectTransform> screen) {
    items.clear();
    for (const Ref<Transform>& child : Content()->Children()) items.push_back(child.As<RectTransform>());
    // The first and last positions add up to the strip's length when the space at both ends is
    // equal. Five tiles 200 wide, centred at 100 to 900, give 100 + 900 = 1000. Vertical positions
    // can be negative, hence the absolute value.
    const Vec2 span = LastActiveTile()->AnchoredPosition() + items.front()->AnchoredPosition();
    margin = IsHorizontal() ? span.x : std::abs(span.y);

    if (!screen) screen = GetComponentsInParent<RectTransform>().back();
    return IsHorizontal() ? screen->Width() : screen->Height();
}

void ScrollStrip::BecomeShort(float screenLength) {
    QY::Trace("Debug", "Margin for scroller {0}  is smaller than screen: {1} < {2} ", Name(), margin, 2 * screenLength);
    // Drops the looping listener that an earlier set-up may have added.
    View()->onValueChanged.Clear();
    View()->movement = ScrollView::Movement::Clamped;
}

void ScrollStrip::BecomeClamped(float screenLength, float padding, const RectTransform& last) {
    QY::Trace("Debug", "UIScrollLooper: not big enough, setting to clamped version, should add more variables here!");
    // The distance from the last tile's far edge to the screen's end, plus the padding. For a
    // screen of 1000 and a tile 200 wide centred at 700, a padding of 50 gives 1000 - 700 - 100 +
    // 50 = 250.
    const float overflow = std::abs(screenLength - last.AnchoredPosition().x - last.Width() / 2 + padding);
    gridLayout->ResizeAndPlaceChildElements({overflow, Content()->Height()});
}

void ScrollStrip::BecomeFixed() {
    QY::Trace("Debug", "UIScrollLooper: smaller than screen size, not allowing to move");
    View()->SetEnabled(false);
    View()->GetRectTransform().SetPivot({0.5f, 0.5f});
    // The view stretches over its whole parent, and the content is then anchored to its middle.
    View()->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    Content()->SetAnchors({0.5f, 0.5f});
}

void ScrollStrip::BecomeLooping(float screenLength, float contentY) {
    QY::Trace("Debug", "Margin for scroller {0}  is bigge than screen: {1} < {2} ", Name(), margin, 2 * screenLength);
    RectTransform& content = *Content();
    content.SetSizeDelta({0, 0});
    content.SetAnchors(IsHorizontal() ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    if (IsHorizontal()) content.SetPivot({0.5f, 0.5f});
    // Set after the anchors and the pivot, because the position is measured from them.
    content.SetAnchoredPosition({0, contentY});
    View()->movement = ScrollView::Movement::Unrestricted;
    // Cleared before adding, so that a repeated set-up leaves one listener and not two.
    View()->onValueChanged.Clear();
    View()->onValueChanged.Add(this, &ScrollStrip::OnScroll);
}

void ScrollStrip::OnScroll(Vec2) {
    if (scrollerPrepared) UpdateScrollLooper();
}
