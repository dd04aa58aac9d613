/*
 * Joins a label to a canvas graphic: the rectangle is its text box, the paint's tint its colour,
 * and a changed text marks the layout dirty.
 */
#include "engine/text/text.h"

namespace Engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    DescribeLabel(type);
}
ENGINE_REGISTER(Text);

void Text::Draw(DrawList& list, const Mat4& matrix, const Paint& paint) { DrawText(list, matrix, paint.tint); }

Rect Text::TextBox() const { return GetRectTransform().LocalRect(); }

void Text::OnTextChanged() { MarkLayoutDirty(); }

}  // namespace Engine
