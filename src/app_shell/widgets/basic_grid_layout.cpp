/*
 * Places the children of a rect transform in slots worked out from their index, the cell size and
 * the spacing. Every public way to place them ends in the PlaceChildElements without arguments,
 * which sets each active child's anchors, size and position and then, if asked, shifts the whole
 * group. Nothing runs by itself when children or fields change, so callers must ask again.
 */
#include "app_shell/widgets/basic_grid_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

using namespace Engine;

void BasicGridLayout::Describe(Type<BasicGridLayout>& type) {
    type.NeedsTransform<RectTransform>();
    type.Field("vertical", &BasicGridLayout::vertical);
    type.Field("startPadding", &BasicGridLayout::startPadding);
    type.Field("centerLayout", &BasicGridLayout::centerLayout);
    type.Field("twoElementsInRow", &BasicGridLayout::twoElementsInRow);
    type.Field("cellSize", &BasicGridLayout::cellSize);
    type.Field("spacing", &BasicGridLayout::spacing);
    // The lambda picks the overload without arguments; the bare name would be ambiguous.
    type.Operation("PlaceChildElements", [](BasicGridLayout& self) { self.PlaceChildElements(); });
}
ENGINE_REGISTER(BasicGridLayout);

// In a single row, neighbours lie one cell and one spacing apart. With cells 100 wide, spacing 10
// and startPadding 15, index 0 is at 10 + 50 - 15 = 45 and index 1 at 120 + 50 - 15 = 155.
Vec2 BasicGridLayout::GetGridAnchoredPositionAt(int index) const {
    const auto rank = static_cast<float>(twoElementsInRow ? index / 2 : index);
    const Vec2 half = cellSize / 2.f;
    const Vec2 ahead = (spacing + half) * (rank + 1), behind = half * rank;
    if (!twoElementsInRow)
        return vertical ? Vec2(0, -ahead.y - behind.y - startPadding) : Vec2(ahead.x + behind.x - startPadding, 0);

    // Puts the two of a pair on either side of the middle line, the even index on the positive
    // side. Cells of 100 with spacing 10 sit at 55 and -55, which leaves a gap of 10.
    const Vec2 aside = (spacing + cellSize) * (index % 2 == 0 ? 0.5f : -0.5f);
    return vertical ? Vec2(aside.x, ahead.y - behind.y - startPadding)
                    : Vec2(ahead.x + behind.x + startPadding, aside.y);
}

// Both choices are stored in the fields, so they also hold for later calls without arguments.
void BasicGridLayout::PlaceChildElements(bool inPairs, bool centred) {
    twoElementsInRow = inPairs;
    centerLayout = centred;
    PlaceChildElements();
}

void BasicGridLayout::ResizeAndPlaceChildElements(Vec2 size) {
    GetRectTransform().SetSizeDelta(size);
    PlaceChildElements();
}

void BasicGridLayout::PlaceChildElements() {
    RectTransform& grid = GetRectTransform();
    vertical ? grid.SetAnchoredX(0) : grid.SetPivot({0, 0.5f});
    if (grid.ChildCount() == 0) return Log::Error("cannot place element, no children found");

    for (int index = 0; index < grid.ChildCount(); ++index) {
        const Ref<RectTransform> child = grid.Child(index).As<RectTransform>();
        if (!child || !child->ActiveSelf()) continue;
        child->SetAnchors({0, 0.5f});
        child->SetSizeDelta(cellSize);
        child->SetAnchoredPosition(GetGridAnchoredPositionAt(index));
    }
    if (centerLayout) CentreChildren();
}

// Needs at least one child, which the caller has checked, and freshly placed ones: the shift
// depends on their span and not on where they are, so a second run would move them again.
void BasicGridLayout::CentreChildren() {
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    const auto first = std::ranges::find_if(children, [](const auto& child) { return child->ActiveSelf(); });
    const auto last =
        std::find_if(children.rbegin(), children.rend(), [](const auto& child) { return child->ActiveInHierarchy(); });
    const Vec2 halfSpan = ((last == children.rend() ? children.back() : *last)->LocalPosition() -
                           (first == children.end() ? children.front() : *first)->LocalPosition()) /
                          2.f;
    const Vec2 shift =
        vertical ? Vec2(0, cellSize.y / 2 - halfSpan.y) : Vec2(-halfSpan.x - cellSize.x / 2 - startPadding, 0);
    // One shift for all keeps the distances between them. Their depth is reset to 0.
    for (const auto& child : children) child->SetLocalPosition({Vec2(child->LocalPosition()) + shift, 0});
}
