/*
 * Holds a text with its style, and works out layout and mesh only when they are asked for. Setters
 * drop the layout; Layout builds it again for the current box and marks the mesh stale, and
 * DrawText then refills the mesh.
 */
#include "engine/text/label.h"

namespace Engine {

void Label::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Invalidate();
}

void Label::SetStyle(TextStyle style) {
    static_cast<TextStyle&>(*this) = std::move(style);
    Invalidate();
}

void Label::SetFontSize(float size) {
    fontSize = size;
    Invalidate();
}

void Label::SetFont(AssetRef<Font> value) {
    font = std::move(value);
    Invalidate();
}

const TextLayout& Label::Layout() const {
    const Rect box = TextBox();
    if (!m_layout || box != m_layoutBox) {
        m_layout = TextLayout::Of(m_text, Style(), box);
        m_layoutBox = box;
        m_meshColor.reset();
    }
    return *m_layout;
}

Vec2 Label::PreferredSize(float maxWidth) const {
    TextStyle fullSize = Style();
    fullSize.fit = false;
    return TextLayout::Of(m_text, fullSize, {0, 0, maxWidth, 0}).extent.Size();
}

void Label::DrawText(DrawList& list, const Mat4& matrix, Color color) {
    // Has to come before the colour test below, as a new layout empties m_meshColor.
    const TextLayout& layout = Layout();
    const Color opaque = WithAlpha(color, 1);  // so that fading builds nothing
    // Going from alpha 1 to 0.5 leaves the opaque colour equal, so the mesh stays. An empty
    // m_meshColor equals no colour and forces a build.
    if (std::exchange(m_meshColor, opaque) != opaque) m_mesh.Build(layout, Style(), opaque);
    m_mesh.Draw(list, matrix, color.a);
}

void Label::Invalidate() {
    m_layout.reset();
    OnTextChanged();
}

}  // namespace Engine
