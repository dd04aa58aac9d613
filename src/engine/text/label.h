#pragma once

#include <string>

#include "engine/text/text_mesh.h"

namespace Engine {

/// A text with its style: what the UI's `Text` and the world's `TextRenderer` share. A `Ref<Label>` takes either.
class Label : private TextStyle {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return *this; }
    void SetStyle(TextStyle style);
    void SetFontSize(float size);
    void SetFont(AssetRef<Font> value);

    /// Up to date; worked out again only after a change.
    const TextLayout& Layout() const;
    /// The room that it would like at its full size, when lines may be `maxWidth` long (0: any length).
    Vec2 PreferredSize(float maxWidth = 0) const;

protected:
    explicit Label(float size) { fontSize = size; }
    virtual ~Label() = default;

    /// The style's fields stand beside the component's own in data.
    template <class T>
    static void DescribeLabel(Type<T>& type) {
        type.Field("text", &Label::m_text);
        DescribeStyle(type, "font", &TextStyle::font);
        DescribeStyle(type, "fontSize", &TextStyle::fontSize);
        DescribeStyle(type, "bold", &TextStyle::bold);
        DescribeStyle(type, "align", &TextStyle::align);
        DescribeStyle(type, "wrap", &TextStyle::wrap);
        DescribeStyle(type, "fit", &TextStyle::fit);
        DescribeStyle(type, "minFontSize", &TextStyle::minFontSize);
        DescribeStyle(type, "lineSpacing", &TextStyle::lineSpacing);
        DescribeStyle(type, "letterSpacing", &TextStyle::letterSpacing);
        DescribeStyle(type, "rich", &TextStyle::rich);
        DescribeStyle(type, "outline", &TextStyle::outline);
        DescribeStyle(type, "outlineColor", &TextStyle::outlineColor);
        type.Operation("SetText", &Label::SetText);
    }

    virtual Rect TextBox() const = 0;
    virtual void OnTextChanged() {}

    /// `color` is that of the letters without a colour tag; its alpha holds for all, and for the outline.
    void DrawText(DrawList& list, const Mat4& matrix, Color color);

private:
    template <class T, class M>
    static void DescribeStyle(Type<T>& type, const char* name, M TextStyle::* member) {
        type.Field(name, static_cast<M Label::*>(member));
    }

    void Invalidate();

    std::string m_text;
    mutable std::optional<TextLayout> m_layout;
    mutable Rect m_layoutBox;
    TextMesh m_mesh;
    mutable std::optional<Color> m_meshColor;  ///< empty while the mesh is out of date
};

}  // namespace Engine
