#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

class Shader;

/// Recoloured sprites whose colours stay the same, each drawn once with its colours into one picture shared by all.
/// A software rasteriser samples a recoloured sprite's page once more for each of its weight masks at every pixel, in
/// every frame; from here it is sampled once, as a plain sprite. Touches no OpenGL: the batcher draws the bakes.
class RecolourAtlas {
public:
    /// A drawing keeps its colours this many frames before it is baked: colours that glide or flash stay as they are.
    static constexpr int kFramesSameBeforeBaking = 12;
    /// Of the atlas; a bake taller than half of it is not made.
    static constexpr Vec2Int kSize{1024, 1024};
    /// Bakes start on multiples of this many texels, as the parts of a page that they are made from do: a texel of the
    /// coarsest mipmap level that a page or this picture has.
    static constexpr int kAlignment = 16;
    /// Bakes drawn in one frame: a scene's first frames are not to take many more draw calls.
    static constexpr int kMostBakesAFrame = 4;

    /// What a bake draws: a part of a page, recoloured, into `place`.
    struct Bake {
        AssetRef<Texture> page;
        /// The part of the page, in its uv: the sprite and the page's padding round it, out to whole texels of the
        /// coarsest mipmap level at `reduction`.
        Rect pageUv;
        /// Its size in the atlas's pixels; `Request` gives it its place, from the atlas's bottom left.
        Rect place;
        /// The drawing's record after its matrix and frame: the shader's properties and the weight masks' rows.
        std::vector<Vec4> rows;
        const Shader* shader = nullptr;
        int weightMasks = 0;
        int reduction = 1;
    };

    /// A baked drawing's picture, and where the part of the page that it shows lies in it.
    struct Baked {
        Texture* atlas;
        Rect pageUv;
        Rect atlasUv;
        /// How many times smaller than the page's size it is baked.
        int reduction;
    };

    /// For a drawing whose pixels depend on nothing but `key`, in this frame: where it is baked, or none yet.
    std::optional<Baked> Find(uint64_t key);
    /// Whether the drawing just found has looked the same for long enough to be baked at `reduction`, and is not baked
    /// as finely as that.
    bool Due(int reduction) const;
    /// Has the drawing just found baked at the start of the next frame; false if there is no room for it.
    bool Request(Bake bake);

    /// At the start of each whole frame, before anything is drawn: the bakes to draw first, into `Atlas`. Their
    /// drawings are found baked from then on.
    std::span<const Bake> TakeBakes();
    Texture* Atlas() const { return m_atlas.Get(); }

private:
    struct Entry {
        int64_t lastSeen = -2;
        int framesSame = 0;
        bool waiting = false;
        bool baked = false;
        Rect pageUv, atlasUv;
        int reduction = 1;
    };
    /// Of the atlas's skyline, from left to right: what its bakes fill from the bottom up to `top`, over `width`.
    struct Span {
        int x, width, top;
    };

    /// Finds room for a bake of `size`, from the atlas's bottom left; none if there is none.
    std::optional<Vec2Int> Room(Vec2Int size);
    /// Drops drawings unseen for a while, and once the atlas is full of those or no longer used, all of it.
    void Sweep();
    void Reset();

    AssetRef<Texture> m_atlas;
    std::unordered_map<uint64_t, Entry> m_entries;
    Entry* m_found = nullptr;
    uint64_t m_foundKey = 0;
    std::vector<std::pair<uint64_t, Bake>> m_waiting;
    std::vector<Bake> m_taken;
    std::vector<Span> m_skyline;
    int64_t m_frame = 0;
    /// The atlas is full, and holds drawings gone unseen: it is emptied at the start of the next frame.
    bool m_full = false;
};

}  // namespace Engine
