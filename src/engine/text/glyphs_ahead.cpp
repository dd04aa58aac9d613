#include "engine/text/glyphs_ahead.h"

#include <algorithm>

#include "engine/core/frame_share.h"
#include "engine/core/service.h"
#include "engine/text/detail/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"

namespace Engine {
namespace {

/// Reading a glyph's outline, and then taking its distance field into the atlas, are what is left here of rasterising
/// it: some 30 microseconds, five a frame that does nothing else behind what is shown. A worker makes the field,
/// which takes a tenth of a millisecond or more, a large one several.
constexpr size_t kStepsPerGlyph = 5;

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
    GlyphAtlas& atlas = State<GlyphAtlas>();
    for (const TextLayout& layout : layouts) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if (atlas.Has(*glyph.face, glyph.id) || atlas.IsMakingAhead(*glyph.face, glyph.id)) continue;
            co_await FrameShare::Wait(kStepsPerGlyph);
            atlas.MakeAhead(*glyph.face, glyph.id);
            FrameShare::Count(kStepsPerGlyph);
        }
    }
    // Done once the atlas holds them all, as a worker made them or a drawing did meanwhile.
    co_await Until([&layouts, &atlas] {
        return std::ranges::all_of(layouts, [&atlas](const TextLayout& layout) {
            return std::ranges::all_of(
                layout.glyphs, [&atlas](const TextLayout::Glyph& glyph) { return atlas.Has(*glyph.face, glyph.id); });
        });
    });
}

}  // namespace Engine
