#include "engine/render/texture.h"

#include "engine/core/workers.h"
#include "engine/render/detail/gpu_texture.h"

namespace Engine {

AssetRef<Texture> Texture::Create(Pixels pixels, TextureOptions options) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->m_options = options;
    texture->SetPixels(std::move(pixels));
    return texture;
}

AssetRef<Texture> Texture::Decode(std::string_view file, TextureOptions options) {
    std::optional<Pixels> pixels = Pixels::Decode(file);
    return pixels ? Create(std::move(*pixels), options) : nullptr;
}

AssetRef<Texture> Texture::CreateRenderTarget(int width, int height) {
    const Vec2Int size = glm::clamp(Vec2Int(width, height), 1, Pixels::kMaxSide);
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->SetSource(size, [size] { return Pixels::Filled(size.x, size.y, Colors::kClear); }, {.mipmaps = false});
    texture->m_isRenderTarget = true;
    return texture;
}

Texture::Texture() = default;
Texture::~Texture() = default;

Pixels Texture::ReadPixels() const {
    if (m_isRenderTarget && !m_needsUpload) return m_gpu->Read();
    return m_source && m_pixels.data.empty() ? m_source() : m_pixels;
}

void Texture::SetPixels(Pixels pixels) {
    SetSource({pixels.width, pixels.height}, nullptr, m_options);
    m_pixels = std::move(pixels);
}

void Texture::WritePixels(int x, int y, const Pixels& part) {
    if (m_source || m_isRenderTarget) SetPixels(ReadPixels());
    m_pixels.Paste(x, y, part);
    m_needsUpload = true;
}

void Texture::SetSource(Vec2Int size, PixelSource source, TextureOptions options) {
    m_width = size.x;
    m_height = size.y;
    m_options = options;
    m_source = std::move(source);
    m_pixels = {};
    m_needsUpload = true;
}

Texture::PixelSource Texture::Source() const {
    if (m_source && !m_isRenderTarget) return m_source;
    return [pixels = std::make_shared<const Pixels>(ReadPixels())] { return *pixels; };
}

void Texture::Prefetch() {
    if (!m_source || !m_needsUpload) return;
    const auto fetched = std::make_shared<Pixels>();
    const auto keep = [this, fetched] {
        if (m_source && m_needsUpload) m_pixels = std::move(*fetched);
    };
    Workers::Run([fetched, source = m_source] { *fetched = source(); }, {this, keep});
}

GpuTexture& Texture::Upload() {
    if (m_needsUpload) {
        const bool prefetched = m_source && !m_pixels.data.empty();
        m_gpu = std::make_unique<GpuTexture>(prefetched ? std::exchange(m_pixels, {}) : ReadPixels(), m_options);
        m_needsUpload = false;
    }
    return *m_gpu;
}

}  // namespace Engine
