#include "engine/render/packed_pixels.h"

#include <zstd.h>

namespace Engine {
namespace {

/// The fastest of the levels: what it gives up in size against the others is small beside what it already saves.
constexpr int kCompressionLevel = 1;

}  // namespace

PackedPixels::PackedPixels(const Pixels& pixels) : m_width(pixels.width), m_height(pixels.height) {
    const size_t size = pixels.data.size() * sizeof(Color32);
    if (size == 0) return;
    m_bytes.resize(ZSTD_compressBound(size));
    const size_t packed = ZSTD_compress(m_bytes.data(), m_bytes.size(), pixels.data.data(), size, kCompressionLevel);
    if (ZSTD_isError(packed)) {
        m_bytes.clear();
    } else {
        m_bytes.resize(packed);
    }
    m_bytes.shrink_to_fit();
}

Pixels PackedPixels::Unpacked() const {
    if (m_bytes.empty()) return {};
    Pixels pixels{m_width, m_height, std::vector<Color32>(size_t(m_width) * m_height)};
    const size_t size = pixels.data.size() * sizeof(Color32);
    if (ZSTD_decompress(pixels.data.data(), size, m_bytes.data(), m_bytes.size()) != size) return {};
    return pixels;
}

}  // namespace Engine
