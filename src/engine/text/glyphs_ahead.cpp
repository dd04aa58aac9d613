#include "engine/text/glyphs_ahead.h"

#include "engine/core/service.h"
#include "engine/text/detail/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"

namespace Engine {
namespace {

/// A glyph's distance field takes a tenth of a millisecond or more, a large one several.
constexpr int kGlyphsPerFrame = 3;

}  // namespace

std::string TextOnWaking(const Label& label, const SceneObject& owner) {
    const Ref<LocalizedText> localized = owner.GetComponent<LocalizedText>();
    if (localized && !localized->Key().empty()) return Localization::Get(localized->Key());
    return label.GetText();
}

Task<> RasteriseGlyphsAhead(Ref<SceneObject> tree, TextOfLabel textOf) {
    if (!tree) co_return;
    // The glyphs are the same at any size and in any box; each layout holds its font, and so its faces.
    std::vector<TextLayout> layouts;
    for (const Ref<Label>& label : tree->GetComponentsInChildren<Label>(Inactive::Include)) {
        TextStyle style = label->Style();
        style.fit = false;
        const Ref<Component> component = label.As<Component>();
        const std::string text = component ? textOf(*label, component->Owner()) : label->GetText();
        if (!text.empty()) layouts.push_back(TextLayout::Of(text, style, {}));
    }
    int made = 0;
    for (const TextLayout& layout : layouts) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            GlyphAtlas& atlas = State<GlyphAtlas>();
            if (atlas.Has(*glyph.face, glyph.id)) continue;
            if (made++ == kGlyphsPerFrame) {
                made = 1;
                co_await NextFrame{};
                if (State<GlyphAtlas>().Has(*glyph.face, glyph.id)) continue;
            }
            State<GlyphAtlas>().Find(*glyph.face, glyph.id);
        }
    }
}

}  // namespace Engine
