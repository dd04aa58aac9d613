/*
 * Keeps a row of items circulating by shifting each one a whole span when it passes an edge.
 * InitScroller starts a routine that, over several frames, resets the row, listens to the scroll
 * view, collects the children and measures the span; scrollerInit holds off the wrapping until
 * that is done. If the row is narrower than the root, the listener is dropped and the view clamped
 * instead.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/ui_scroll_looper_dm.h"

#include "app_shell/widgets/basic_grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace DM {
namespace {

using Looper = UIScrollLooperDM;

}  // namespace

void Looper::Describe(Type<Looper>& type) {
    type.NeedsTransform<RectTransform>();
    type.Field("gridLayout", &Looper::gridLayout).Required();
    type.Field("autoInitOnAwake", &Looper::autoInitOnAwake);
    type.Field("yPos", &Looper::yPos);
    type.Operation("LimitScroll", &Looper::LimitScroll);
    type.Operation("ClearScrollLimit", &Looper::ClearScrollLimit);
}
ENGINE_REGISTER(Looper);

void Looper::Wake() {
    if (autoInitOnAwake) InitScroller();
}

Ref<ScrollView> Looper::View() const { return GetComponent<ScrollView>(); }

void Looper::InitScroller(Callback<> onFinished) {
    SetActive(true);
    if (View()) {
        ClearScrollLimit();
        View()->horizontal = true;
        View()->vertical = false;
    }
    // A set-up still under way is stopped first, so two never work on the same items at once.
    m_setUp.Stop();
    m_setUp = StartRoutine(InitScrollerCR(std::move(onFinished)));
}

Routine Looper::InitScrollerCR(Callback<> onFinished) {
    QY::Trace("Debug", "RESETING SCROLLER:  {}", Name());
    scrollerInit = false;
    items.clear();
    co_await EndOfFrame{};

    if (!View()) co_return;
    ResetStartPositionValues();
    // Clearing first keeps repeated set-ups from listening twice. It also drops any other listener
    // on this event.
    View()->onValueChanged.Clear();
    View()->onValueChanged.Add(this, &Looper::UpdateScrollLooper);
    co_await EndOfFrame{};

    UpdateNumberOfItem();
    if (items.empty()) co_return;
    co_await EndOfFrame{};

    Measure();
    co_await EndOfFrame{};

    scrollerInit = true;
    if (onFinished) onFinished();
}

void Looper::Measure() {
    if (!items.front())
        return Log::Error("something went wrong when assigning xMargin for UIScrollLooper. Out of index");
    xMargin = GetTotalWidthElements();
    if (RectTransform::Of(GetTransform().Root())->Width() <= xMargin) return;
    View()->onValueChanged.Clear();
    View()->movement = ScrollView::Movement::Clamped;
}

float Looper::GetTotalWidthElements() const {
    if (items.empty()) return 0;
    const auto last =
        std::find_if(items.rbegin(), items.rend(), [](const auto& item) { return item && item->ActiveInHierarchy(); });
    // The first item's x serves as the margin at both ends: with active items at 50, 150 and 250,
    // the span is 250 + 50 = 300. The search runs from the back because hidden cells may follow
    // the last active one.
    return (last == items.rend() ? items.front() : *last)->AnchoredPosition().x + items.front()->AnchoredPosition().x;
}

void Looper::ResetStartPositionValues() {
    QY::Trace("Debug", "SETTING TO START POS: {}", Name());
    View()->content->SetAnchoredPosition({0, yPos});
    gridLayout->PlaceChildElements();
}

void Looper::UpdateNumberOfItem() {
    items.clear();
    for (const Ref<Transform>& child : View()->content->Children()) items.push_back(child.As<RectTransform>());
}

void Looper::UpdateScrollLooper() {
    if (!scrollerInit || items.empty() || !items.front()) return;
    for (const Ref<RectTransform>& item : items) {
        const float x = GetTransform().InverseTransformPoint(item->Position()).x;
        const float width = item->SizeDelta().x;
        // With a span of 300 and items 100 wide, an item beyond 200 goes back by 300 and one below
        // -100 goes forward by 300. The limits lie exactly one span apart, so an item that has
        // just been shifted does not qualify to return at once.
        if (x > xMargin - width) {
            item->SetAnchoredX(item->AnchoredPosition().x - xMargin);
        } else if (x < -width) {
            item->SetAnchoredX(item->AnchoredPosition().x + xMargin);
        }
    }
}

void Looper::LimitScroll() { View()->movement = ScrollView::Movement::Elastic; }

void Looper::ClearScrollLimit() { View()->movement = ScrollView::Movement::Unrestricted; }

void Looper::SetToLocalPosition(float localXPos) { View()->content->SetLocalPositionX(localXPos); }

int Looper::ContentChildCount() const { return View() && View()->content ? View()->content->ChildCount() : 0; }

}  // namespace DM
