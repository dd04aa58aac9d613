/*
 * Lays out a strip of tiles over several frames and gives it a looping, clamped or fixed form.
 * InitScrollerAsync places the tiles and compares `margin` with the screen to choose;
 * UpdateScrollLooper stays idle until scrollerInit is set at the end of that. It then carries
 * tiles from one end to the other and moves layers of scenery by the grid's travel. A drag notes
 * the content's place at its start, so that OnScroll can tell a long drag from a tap.
 */
#include "app_shell/widgets/ui_scroll_looper_for_custom_scroll_rect.h"

#include "app_shell/widgets/ui_scroll_looper_arrows_canvas.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;
using Strip = UIScrollLooperForCustomScrollRect;

void Strip::ParallaxTransform::Describe(Type<ParallaxTransform>& type) {
    type.Field("transformRef", &ParallaxTransform::transformRef);
    type.Field("parallaxFactor", &ParallaxTransform::parallaxFactor);
    type.Field("isRectTransform", &ParallaxTransform::isRectTransform);
}

void Strip::Describe(Type<Strip>& type) {
    type.Base<ScrollStrip>();
    type.Field("canvasRectTransform", &Strip::canvasRectTransform);
    type.Field("yPos", &Strip::yPos);
    type.Field("scrollMaxDistanceToClickElement", &Strip::scrollMaxDistanceToClickElement);
    type.Field("autoMovePositionCenterOffset", &Strip::autoMovePositionCenterOffset);
    type.Field("parallaxLayers", &Strip::parallaxLayers);
    type.Operation("InitScroller", [](Strip& self) { self.InitScroller(); });
    type.Operation("ResetStartPositionValues", &Strip::ResetStartPositionValues);
}
ENGINE_REGISTER(UIScrollLooperForCustomScrollRect);

void Strip::Wake() {
    if (arrowCanvas) arrowCanvas->SetArrowsToScrollMenu(this);
    if (!autoInitOnCreated) return;
    View()->horizontal = true;
    View()->vertical = false;
    InitScroller();
}

void Strip::InitScroller(bool, Callback<> onFinished) {
    SetActive(true);
    BeginSetUp();
    m_setUp = StartTask(InitScrollerAsync(std::move(onFinished)));
}

Task<> Strip::InitScrollerAsync(Callback<> onFinished) {
    constexpr float kScreensToLoop = 1.6f;
    co_await NextFrame{};
    if (ContentChildCount() == 0) co_return;
    View()->SetEnabled(true);
    View()->movement = ScrollView::Movement::Clamped;
    gridLayout->centerLayout = false;
    ResetStartPositionValues();
    co_await NextFrame{};
    // Asked again, as the tiles may have gone during the wait, and LastActiveTile() is
    // dereferenced below.
    if (ContentChildCount() == 0) co_return;

    const float screen = Measure(canvasRectTransform);
    // With a screen of 1000, a margin of 1600 loops, 1200 is clamped, and 1000 or less is fixed. A
    // vertical strip loops at any length.
    allowSmoothScroll = !IsHorizontal() || margin >= kScreensToLoop * screen;
    if (allowSmoothScroll) {
        BecomeLooping(screen, IsHorizontal() ? yPos : 0);
    } else {
        const bool fixed = margin <= screen;
        BecomeShort(screen);
        fixed ? BecomeFixed() : BecomeClamped(screen, gridLayout->startPadding, *LastActiveTile());
        co_await NextFrame{};
        fixed ? gridLayout->PlaceChildElements(gridLayout->twoElementsInRow, true)
              : Content()->SetAnchoredX(gridLayout->startPadding);
    }
    co_await NextFrame{};
    scrollerPrepared = allowSmoothScroll;
    co_await NextFrame{};
    scrollerInit = true;
    onFinished();
}

void Strip::ResetStartPositionValues() {
    View()->GetRectTransform().SetAnchors({0, 0.5f});
    Content()->SetAnchors({0, 0.5f});
    Content()->SetAnchoredPosition({0, yPos});
    // Taken after the content has gone back to its start, so that this jump does not count as
    // travel for the scenery.
    for (ParallaxTransform& layer : parallaxLayers) layer.m_oldXPos = GridX();
    gridLayout->PlaceChildElements();
    View()->StopMovement();
}

Ref<Transform> Strip::GetContentChild(int index) const { return Content() ? Content()->Child(index) : nullptr; }

void Strip::OnBeginDrag(const PointerEvent&) {
    m_startPos = Content()->LocalPosition();
    m_cancelClick = false;
}

void Strip::OnScroll(Vec2 position) {
    ScrollStrip::OnScroll(position);
    // Once set it stays set for the drag: with a limit of 30, going 40 away and back to 10 is
    // still no tap.
    m_cancelClick |=
        scrollerPrepared && Distance(m_startPos, Vec2(Content()->LocalPosition())) > scrollMaxDistanceToClickElement;
}

void Strip::UpdateScrollLooper() {
    if (!scrollerInit || items.empty() || !items.front()) return;
    for (const Ref<RectTransform>& item : items) {
        if (!item) continue;
        // The tile's centre decides, and a tile moves by one margin at most in a call. With a
        // margin of 2000, a centre at -10 goes to 1990 and one at 2010 goes to 10, while 0 and
        // 2000 stay.
        const float x = PlaceInView(*item).x + item->Width() / 2;
        const int jump = (x < 0) - (x > margin);
        if (jump != 0) item->SetAnchoredX(item->AnchoredPosition().x + static_cast<float>(jump) * margin);
    }
    // While the view itself is tweened the layers keep their m_oldXPos, so the next pass makes up
    // the whole travel.
    if (!Tweens::IsTweening(View()->GetTransform())) MoveParallaxLayers();
}

void Strip::MoveParallaxLayers() {
    constexpr float kWorldUnitsACanvasUnit = 0.01f;
    for (ParallaxTransform& layer : parallaxLayers) {
        if (!layer.transformRef) continue;
        const Ref<Transform> scenery = layer.transformRef->Transform();
        if (!scenery) return;
        // A travel of -100 at a factor of 0.5 moves a rectangle by -50, and scenery in the world
        // by -0.5.
        const float travel = GridX() - std::exchange(layer.m_oldXPos, GridX());
        scenery->SetLocalPositionX(scenery->LocalPosition().x +
                                   travel * layer.parallaxFactor *
                                       (layer.isRectTransform ? 1 : kWorldUnitsACanvasUnit));
    }
}

void Strip::SmoothScrollToElement(int index, float time) {
    if (!allowSmoothScroll) return;
    // The content moves against the tile: an offset of 200 and a coordinate of 600 give -400.
    // OutBack runs a little past the target and returns.
    const float target = autoMovePositionCenterOffset - TileCoordinate(index);
    (IsHorizontal() ? Tweens::MoveLocalX(Content(), target, time) : Tweens::MoveLocalY(Content(), target, time))
        .Easing(Ease::OutBack);
}
