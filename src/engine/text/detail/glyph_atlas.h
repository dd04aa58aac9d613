#pragma once

#include <map>
#include <set>
#include <utility>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/pixels.h"
#include "engine/text/detail/typeface.h"

namespace Engine {

/// One texture with the distance field of every glyph shown so far, and one material for it: whatever their fonts,
/// sizes and outlines, neighbouring texts share a draw call. Get it with `State<GlyphAtlas>()`.
class GlyphAtlas {
public:
    struct Entry {
        Rect quad;  ///< in ems from the pen, with the field's margin; empty for a blank
        Rect uv;
    };

    GlyphAtlas();

    /// Rasterises it here if it is not in the atlas yet, even while a worker makes it.
    const Entry& Find(const Typeface& face, unsigned glyph);
    /// Whether `Find` would give it without rasterising it.
    bool Has(const Typeface& face, unsigned glyph) const;
    /// Has a worker make its distance field, which takes most of a glyph's rasterising, for the atlas to take at the
    /// start of a later frame. Its outline is read here: the typeface is the main thread's alone.
    void MakeAhead(const Typeface& face, unsigned glyph);
    /// Whether a worker is making it.
    bool IsMakingAhead(const Typeface& face, unsigned glyph) const;
    /// Where to draw an entry, and from where, for its shape to come out `ems` fatter all round.
    static Entry Fattened(const Entry& entry, float ems);

    const AssetRef<Texture>& GetTexture() const { return m_texture; }
    const AssetRef<Material>& GetMaterial() const { return m_material; }

private:
    /// A glyph's distance field as the atlas holds it, which a worker can make.
    struct Field {
        static Field Of(const DistanceField& field);

        Vec2Int origin;  ///< the lower left corner, in the outline's space
        Vec2Int size;
        Pixels pixels;  ///< top row first
    };

    Entry Add(const Field& field);
    void Grow(int height);
    void FitMaterial();
    std::optional<Vec2Int> Reserve(Vec2Int size);

    AssetRef<Texture> m_texture;
    AssetRef<Material> m_material;
    std::map<std::string, std::map<unsigned, Entry>> m_entries;  ///< by typeface
    std::set<std::pair<std::string, unsigned>> m_madeAhead;      ///< by a worker, now
    Vec2Int m_cursor;                                            ///< from the top left
    int m_shelfHeight = 0;
};

}  // namespace Engine
