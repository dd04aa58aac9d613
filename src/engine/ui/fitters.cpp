/*
 * Sets a rectangle's size from its content or from a fixed shape when the layout calls Arrange.
 * ContentSizeFitter treats each axis by itself, while AspectFitter ignores the axis it is given
 * and does its whole work in every call.
 */
#include "engine/ui/fitters.h"

namespace Engine {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<UiElement>();
    type.Field("width", &ContentSizeFitter::width);
    type.Field("height", &ContentSizeFitter::height);
}
ENGINE_REGISTER(ContentSizeFitter);

void ContentSizeFitter::Arrange(Axis axis) {
    RectTransform& rect = GetRectTransform();
    if (axis == kHorizontal ? width : height) rect.SetLength(axis, Layout::Measure(rect, axis).preferred);
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Base<UiElement>();
    type.Field("mode", &AspectFitter::mode);
    type.Field("aspect", &AspectFitter::aspect);
}
ENGINE_REGISTER(AspectFitter);

void AspectFitter::SetAspect(float widthOverHeight) {
    aspect = widthOverHeight;
    MarkDirty();
}

void AspectFitter::Arrange(Axis) {
    RectTransform& rect = GetRectTransform();
    const Ref<INaturalSize> picture = GetComponent<INaturalSize>();
    // A positive aspect wins, then the picture's natural size, then a square. Only the ratio of
    // the two numbers matters.
    const Vec2 shape = aspect > 0 ? Vec2(aspect, 1) : picture ? picture->NaturalSize().value_or(Vec2(1)) : Vec2(1);
    // With an aspect of 2, a width of 300 gives a height of 150.
    if (mode == Mode::HeightFromWidth) return rect.SetLength(kVertical, rect.Width() * shape.y / shape.x);
    if (mode == Mode::WidthFromHeight) return rect.SetLength(kHorizontal, rect.Height() * shape.x / shape.y);

    // Stretched anchors make every change of the parent's size a change of this one, which runs the fitter again.
    const Vec2 room = rect.ParentRect().Size() / shape;
    rect.Stretch();
    // In a parent of 400 by 300 with an aspect of 2, the room is (200, 300): fitting takes 200 and
    // gives 400 by 200, covering takes 300 and gives 600 by 300.
    rect.SetSize(shape * (mode == Mode::FitInParent ? std::min(room.x, room.y) : std::max(room.x, room.y)));
}

}  // namespace Engine
