#pragma once

#include "engine/text/label.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Shows a text in its rectangle on a canvas. `color` is that of the letters, not of their outline.
///
///     Text: {text: Hello, fontSize: 48, bold: true, color: "#35304a", align: Left, fit: true}
class Text : public Graphic, public Label {
public:
    static void Describe(Type<Text>& type);

    Text() : Label(Engine::TextStyle().fontSize) {}

    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize(TextBox().width).y; }
    void Draw(DrawList& list, const Mat4& matrix, const Paint& paint) override;

private:
    Rect TextBox() const override;
    void OnTextChanged() override;
};

}  // namespace Engine
