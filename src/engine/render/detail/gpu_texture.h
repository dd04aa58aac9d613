#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace Engine {

/// An OpenGL texture, and the framebuffer to draw into it once one is needed.
class GpuTexture {
public:
    /// Transparent. It disturbs the framebuffer's binding.
    GpuTexture(Vec2Int size, TextureOptions options);
    GpuTexture(Pixels pixels, TextureOptions options);
    /// For a picture to be written in parts: until they are, what it shows is the card's to choose. With room for
    /// mipmaps, they are later made in place, and not in new storage beside the old.
    static std::unique_ptr<GpuTexture> ToBeWritten(Vec2Int size, TextureOptions options, bool roomForMipmaps);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    Vec2Int Size() const { return m_size; }
    bool HasMipmaps() const { return m_hasMipmaps; }
    TextureOptions Options() const { return m_options; }
    /// What it holds on the card, with its mipmaps or the room for them.
    size_t Bytes() const;
    /// Overwrites a part, clipped to the texture; `topLeft` is from the picture's top left.
    void Write(Vec2Int topLeft, Pixels part);
    /// Overwrites whole rows from `top` down, given bottom row first, as the card holds them, and within the texture:
    /// so that the rows can be laid out on another thread than the card's, and their memory let go there.
    void WriteRowsFlipped(int top, const Pixels& rows);
    /// Mipmaps, if its options allow them, are made once it has been `minified` in every frame for a while: a picture
    /// that only passes through a small size, as it zooms in, does not need them. `frame` counts the frames drawn.
    void Bind(int unit, bool minified, int64_t frame);
    /// After something is drawn into it: mipmaps made before are made again when it is next drawn small.
    void DrawnInto();
    unsigned Framebuffer();
    Pixels Read();
    /// A copy at its size over `factor`, a power of two, each of whose pixels is the mean of those it stands for: made
    /// on the card, so that the pixels need not be made again. It disturbs the framebuffer's binding.
    std::unique_ptr<GpuTexture> Reduced(int factor);
    /// A new texture of `size`, transparent but where `part` of this one (from its top left, clipped to it) is copied
    /// to `at` in it: made on the card. It disturbs the framebuffer's binding.
    std::unique_ptr<GpuTexture> Cut(PixelRect part, Vec2Int at, Vec2Int size, TextureOptions options);

    /// The bytes of the textures deleted, and of the storage that mipmaps replaced, since it was last asked.
    static size_t TakeBytesLetGo();

private:
    /// With no pixels, of `emptySize` and whatever the card holds there; a 1x1 clear one if that is zero.
    GpuTexture(Pixels pixels, TextureOptions options, Vec2Int emptySize);
    /// With no texture yet.
    explicit GpuTexture(TextureOptions options) : m_options(options) {}
    /// Pixels in the card's order of rows, from the card's bottom left: `left` and `bottom`.
    void WriteOnCard(int left, int bottom, const Pixels& flipped);

    void SetParameters();

    Vec2Int m_size;
    TextureOptions m_options;
    bool m_mayUseMipmaps = false;
    bool m_hasMipmaps = false;
    bool m_roomForMipmaps = false;
    bool m_usingMipmaps = false;
    /// Something has been drawn into it.
    bool m_drawnInto = false;
    /// The frames in which it was last drawn small, and since which it has been in every one.
    int64_t m_lastMinifiedFrame = -2;
    int64_t m_minifiedSince = 0;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
};

}  // namespace Engine
