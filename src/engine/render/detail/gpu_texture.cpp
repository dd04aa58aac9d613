#include "engine/render/detail/gpu_texture.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {
namespace {

/// Coarser levels would mix a sheet's sprites with their neighbours.
constexpr int kCoarsestSheetLevel = 4;
/// Half a second of being drawn small: longer than a zoom or a pop takes to pass through the small sizes. The levels
/// take a third more memory, and the software rasteriser makes a copy of the whole texture for them.
constexpr int64_t kFramesMinifiedBeforeMipmaps = 30;

size_t g_bytesLetGo = 0;

/// GL_BGRA_EXT, of GL_EXT_texture_format_BGRA8888.
constexpr GLenum kBlueFirst = 0x80E1;

bool HoldsBlueFirst() {
    static const bool offered = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
            if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
        }
        return false;
    }();
    return offered;
}

}  // namespace

// Cleared on the card, so that no screen's worth of empty pixels is made here for it first.
GpuTexture::GpuTexture(Vec2Int size, TextureOptions options) : GpuTexture(Pixels{}, options, glm::max(size, 1)) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GpuTexture::GpuTexture(Pixels pixels, TextureOptions options) : GpuTexture(std::move(pixels), options, Vec2Int(0)) {}

std::unique_ptr<GpuTexture> GpuTexture::ToBeWritten(Vec2Int size, TextureOptions options, bool roomForMipmaps) {
    size = glm::max(size, 1);
    if (!roomForMipmaps || !options.mipmaps || size == Vec2Int(1))
        return std::unique_ptr<GpuTexture>(new GpuTexture(Pixels{}, options, size));
    // Storage for all its levels at once, as the rasteriser would move it to when they are first made.
    auto texture = std::unique_ptr<GpuTexture>(new GpuTexture(options));
    texture->m_size = size;
    texture->m_roomForMipmaps = true;
    int levels = 1;
    while ((size.x >> levels) > 0 || (size.y >> levels) > 0) ++levels;
    if (!options.repeat) levels = std::min(levels, kCoarsestSheetLevel + 1);
    glGenTextures(1, &texture->m_texture);
    glBindTexture(GL_TEXTURE_2D, texture->m_texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    texture->SetParameters();
    return texture;
}

GpuTexture::GpuTexture(Pixels pixels, TextureOptions options, Vec2Int emptySize) : m_options(options) {
    if (pixels.data.empty() && emptySize == Vec2Int(0)) pixels = Pixels::Filled(1, 1, Colors::kClear);
    m_size = pixels.data.empty() ? emptySize : Vec2Int(pixels.width, pixels.height);
    pixels.FlipRows();

    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (options.likeWindow && pixels.data.empty() && HoldsBlueFirst()) {
        glTexImage2D(GL_TEXTURE_2D, 0, kBlueFirst, m_size.x, m_size.y, 0, kBlueFirst, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data.empty() ? nullptr : pixels.data.data());
    }
    SetParameters();
}

void GpuTexture::SetParameters() {
    const GLint wrap = m_options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_options.pixelForPixel ? GL_NEAREST : GL_LINEAR);
    if (m_options.pixelForPixel) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (!m_options.repeat) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kCoarsestSheetLevel);
    m_mayUseMipmaps = m_options.mipmaps && m_size != Vec2Int(1);
}

GpuTexture::~GpuTexture() {
    g_bytesLetGo += Bytes();
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
}

void GpuTexture::Bind(int unit, bool minified, int64_t frame) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (!m_mayUseMipmaps) return;
    if (minified) {
        if (m_lastMinifiedFrame < frame - 1) m_minifiedSince = frame;
        m_lastMinifiedFrame = frame;
        minified = m_hasMipmaps || m_drawnInto || frame - m_minifiedSince >= kFramesMinifiedBeforeMipmaps;
    }
    if (std::exchange(m_usingMipmaps, minified) == minified) return;
    if (!std::exchange(m_hasMipmaps, true)) {
        // Unless it has room for them, the rasteriser moves the picture into new storage that has.
        if (!m_roomForMipmaps) g_bytesLetGo += Bytes();
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Blending two levels would double the cost of every pixel on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GpuTexture::Write(Vec2Int topLeft, Pixels part) {
    const Vec2Int low = glm::max(topLeft, 0);
    const Vec2Int high = glm::min(topLeft + Vec2Int(part.width, part.height), m_size);
    if (glm::any(glm::lessThanEqual(high, low))) return;
    if (low != topLeft || high - low != Vec2Int(part.width, part.height)) {
        part = part.Cropped({low.x - topLeft.x, low.y - topLeft.y, high.x - low.x, high.y - low.y});
    }
    part.FlipRows();
    WriteOnCard(low.x, m_size.y - high.y, part);
}

void GpuTexture::WriteRowsFlipped(int top, const Pixels& rows) { WriteOnCard(0, m_size.y - top - rows.height, rows); }

void GpuTexture::WriteOnCard(int left, int bottom, const Pixels& flipped) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, flipped.width, flipped.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    flipped.data.data());
    // Levels made from the old picture are remade when next they are used.
    if (!m_hasMipmaps) return;
    if (m_usingMipmaps) return glGenerateMipmap(GL_TEXTURE_2D);
    m_hasMipmaps = false;
}

// What is drawn into a picture that may have mipmaps is drawn small from it at once, as the pictures it was made from
// were: its levels are made as soon as it is drawn small, without waiting to be sure that it stays so.
void GpuTexture::DrawnInto() {
    m_drawnInto = true;
    if (!std::exchange(m_hasMipmaps, false) || !std::exchange(m_usingMipmaps, false)) return;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

unsigned GpuTexture::Framebuffer() {
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    return m_framebuffer;
}

Pixels GpuTexture::Read() {
    Pixels pixels = Pixels::Filled(m_size.x, m_size.y, Colors::kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    pixels.FlipRows();
    return pixels;
}

std::unique_ptr<GpuTexture> GpuTexture::Cut(PixelRect part, Vec2Int at, Vec2Int size, TextureOptions options) {
    auto cut = std::make_unique<GpuTexture>(size, options);
    // Clipped to both, in rows from the bottom, as the card holds them.
    const Vec2Int low = glm::max(Vec2Int(part.x, part.y), glm::max(Vec2Int(0), Vec2Int(part.x, part.y) - at));
    const Vec2Int high = glm::min(Vec2Int(part.x + part.width, part.y + part.height),
                                  glm::min(m_size, Vec2Int(part.x, part.y) - at + cut->m_size));
    if (high.x > low.x && high.y > low.y) {
        const Vec2Int to = low - Vec2Int(part.x, part.y) + at;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cut->Framebuffer());
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(low.x, m_size.y - high.y, high.x, m_size.y - low.y, to.x,
                          cut->m_size.y - (to.y + high.y - low.y), to.x + high.x - low.x, cut->m_size.y - to.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return cut;
}

size_t GpuTexture::TakeBytesLetGo() { return std::exchange(g_bytesLetGo, 0); }

size_t GpuTexture::Bytes() const {
    const size_t level = size_t(m_size.x) * size_t(m_size.y) * sizeof(Color32);
    return m_hasMipmaps || m_roomForMipmaps ? level * 4 / 3 : level;
}

std::unique_ptr<GpuTexture> GpuTexture::Reduced(int factor) {
    std::unique_ptr<GpuTexture> reduced;
    GpuTexture* from = this;
    // Halving with a linear filter samples between each two by two texels: their mean. Quartering would not.
    for (; factor > 1 && from->m_size.x >= 2 && from->m_size.y >= 2; factor /= 2) {
        auto half = std::make_unique<GpuTexture>(from->m_size / 2, m_options);
        const unsigned source = from->Framebuffer(), target = half->Framebuffer();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, half->m_size.x * 2, half->m_size.y * 2, 0, 0, half->m_size.x, half->m_size.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        reduced = std::move(half);
        from = reduced.get();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return reduced ? std::move(reduced) : std::make_unique<GpuTexture>(Read(), m_options);
}

}  // namespace Engine
