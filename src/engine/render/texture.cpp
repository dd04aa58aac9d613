#include "engine/render/texture.h"

#include <atomic>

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
    if (!pixels) return nullptr;
    // A picture file is a small share of its pixels, and decoding it again is safe on any thread.
    AssetRef<Texture> texture = MakeAsset<Texture>();
    const auto bytes = std::make_shared<const std::string>(file);
    texture->SetSource(
        {pixels->width, pixels->height}, [bytes] { return Pixels::Decode(*bytes).value_or(Pixels{}); }, options);
    // The first upload takes these, as it takes prefetched ones.
    texture->m_pixels = std::move(*pixels);
    return texture;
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
    if (IsOnCardAlone()) {
        Pixels pixels = m_gpu->Read();
        for (const Part& part : m_parts) pixels.Paste(part.topLeft.x, part.topLeft.y, part.pixels);
        return pixels;
    }
    return m_source && m_pixels.data.empty() ? m_source() : m_pixels;
}

void Texture::SetPixels(Pixels pixels) {
    SetSource({pixels.width, pixels.height}, nullptr, m_options);
    m_pixels = std::move(pixels);
}

void Texture::WritePixels(int x, int y, const Pixels& part) {
    if (IsOnCardAlone()) {
        m_version = NextVersion();
        return m_parts.push_back({{x, y}, part});
    }
    if (m_source || m_isRenderTarget) SetPixels(ReadPixels());
    m_pixels.Paste(x, y, part);
    m_needsUpload = true;
    m_version = NextVersion();
}

void Texture::SetSource(Vec2Int size, PixelSource source, TextureOptions options) {
    m_width = size.x;
    m_height = size.y;
    m_options = options;
    m_source = std::move(source);
    m_pixels = {};
    m_parts.clear();
    m_needsUpload = true;
    m_prefetching = false;
    m_version = NextVersion();
}

Texture::PixelSource Texture::Source() const {
    if (m_source && !m_isRenderTarget) return m_source;
    return [pixels = std::make_shared<const Pixels>(ReadPixels())] { return *pixels; };
}

void Texture::Prefetch() {
    if (!m_source || !m_needsUpload || !m_pixels.data.empty() || std::exchange(m_prefetching, true)) return;
    const auto fetched = std::make_shared<Pixels>();
    const auto keep = [this, fetched] {
        if (m_source && m_needsUpload && std::exchange(m_prefetching, false)) m_pixels = std::move(*fetched);
    };
    Workers::Run([fetched, source = m_source] { *fetched = source(); }, {this, keep});
}

GpuTexture& Texture::Upload() {
    if (m_needsUpload) {
        // Held pixels move to the card: prefetched ones, or those of a texture that is not lazy.
        Pixels pixels = m_pixels.data.empty() ? ReadPixels() : std::exchange(m_pixels, {});
        // A picture that changes in every frame, as a video's does, keeps its place on the card.
        const bool fits =
            m_gpu && m_gpu->Size() == Vec2Int(pixels.width, pixels.height) && m_gpu->Options() == m_options;
        if (fits) {
            m_gpu->Write({0, 0}, std::move(pixels));
        } else {
            m_gpu = std::make_unique<GpuTexture>(std::move(pixels), m_options);
        }
        m_needsUpload = false;
    }
    for (Part& part : m_parts) m_gpu->Write(part.topLeft, std::move(part.pixels));
    m_parts.clear();
    return *m_gpu;
}

uint64_t Texture::NextVersion() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

bool Texture::IsOnCardAlone() const { return m_gpu && !m_needsUpload && (m_isRenderTarget || !m_source); }

}  // namespace Engine
