#include "engine/render/sprite_sheet_format.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

constexpr int kCompressionLevel = 3;

template <class T>
concept Sequence = requires(T sequence) { sequence.resize(0); };

/// Lists a record's fields once, for both writing and reading.
template <class Stream, class T>
void Transfer(Stream& stream, T& value) {
    using Plain = std::remove_const_t<T>;
    const auto fields = [&](auto&... field) { (Transfer(stream, field), ...); };
    if constexpr (std::same_as<Plain, PackedSheet>) {
        fields(value.pages, value.sprites);
    } else if constexpr (std::same_as<Plain, PackedPage>) {
        fields(value.width, value.height, value.rasterScale, value.compressed);
    } else if constexpr (std::same_as<Plain, PackedSprite>) {
        fields(value.name, value.page, value.pixels, value.frame, value.trimmed, value.border, value.opaque, value.hull,
               value.opaqueAreas, value.outlines, value.colors, value.weightMasks);
    } else if constexpr (Sequence<Plain>) {
        stream.Count(value);
        if constexpr (std::same_as<Plain, std::string>) {
            stream.Bytes(value.data(), value.size());
        } else {
            for (auto& element : value) Transfer(stream, element);
        }
    } else if constexpr (std::same_as<T, bool>) {
        uint8_t byte = 0;
        stream.Bytes(&byte, 1);
        value = byte != 0;
    } else {
        stream.Bytes(&value, sizeof value);
    }
}

struct Writer {
    std::string bytes;

    void Bytes(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
    void Count(const auto& sequence) {
        const auto count = uint32_t(sequence.size());
        Bytes(&count, sizeof count);
    }
};

struct Reader {
    std::string_view rest;
    bool failed = false;

    void Bytes(void* data, size_t size) {
        failed = failed || size > rest.size();
        if (failed || size == 0) return;
        std::memcpy(data, rest.data(), size);
        rest.remove_prefix(size);
    }
    void Count(auto& sequence) {
        uint32_t count = 0;
        Bytes(&count, sizeof count);
        failed = failed || count > rest.size();
        if (!failed) sequence.resize(count);
    }
};

bool IsSound(const PackedPage& page) {
    return page.width > 0 && page.height > 0 && page.width <= Pixels::kMaxSide && page.height <= Pixels::kMaxSide &&
           page.rasterScale >= 0 && std::isfinite(page.rasterScale);
}

/// Farther than any sprite reaches from its pivot, in world units. Beyond it, sizes in pixels would not fit an int.
constexpr float kFarthest = 1e6f;

bool IsNear(float length) { return std::abs(length) <= kFarthest; }  // and not NaN
bool IsNear(Vec2 point) { return IsNear(point.x) && IsNear(point.y); }
bool IsNear(const Rect& rect) { return IsNear(rect.Min()) && IsNear(Vec2(rect.width, rect.height)); }

bool IsOnPage(const PixelRect& rect, const PackedPage& page) {
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.width <= page.width - rect.x &&
           rect.height <= page.height - rect.y;
}

bool IsSound(const PackedSprite& sprite, const std::vector<PackedPage>& pages) {
    if (size_t(sprite.page) >= pages.size()) return false;
    const PackedPage& page = pages[sprite.page];
    const auto onPage = [&](const PixelRect& rect) { return IsOnPage(rect, page); };
    const auto near = [](const auto& shape) {
        return std::ranges::all_of(shape, [](Vec2 point) { return IsNear(point); });
    };
    return onPage(sprite.pixels) && std::ranges::all_of(sprite.weightMasks, onPage) && IsNear(sprite.frame) &&
           IsNear(sprite.trimmed) && sprite.trimmed.width >= 0 && sprite.trimmed.height >= 0 &&
           IsNear(Vec2(sprite.border.x, sprite.border.y)) && IsNear(Vec2(sprite.border.z, sprite.border.w)) &&
           near(sprite.hull) && std::ranges::all_of(sprite.outlines, near) &&
           sprite.colors.size() <= kMaxReplaceableColors &&
           sprite.colors.size() <= sprite.weightMasks.size() * kColorsPerWeightMask;
}

}  // namespace

PackedPage PackedPage::Compress(const Pixels& pixels, float rasterScale) {
    const size_t size = pixels.data.size() * sizeof(Color32);
    std::string bytes(ZSTD_compressBound(size), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), pixels.data.data(), size, kCompressionLevel));
    bytes.shrink_to_fit();
    return {pixels.width, pixels.height, rasterScale, std::move(bytes)};
}

std::optional<Pixels> PackedPage::Expand(int reduction) const {
    if (reduction <= 1) {
        Pixels pixels = Pixels::Filled(width, height, Colors::kClear);
        const size_t size = pixels.data.size() * sizeof(Color32);
        if (ZSTD_decompress(pixels.data.data(), size, compressed.data(), compressed.size()) != size)
            return std::nullopt;
        return pixels;
    }
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!stream) return std::nullopt;
    Pixels reduced = Pixels::Filled((width + reduction - 1) / reduction, (height + reduction - 1) / reduction, {});
    Pixels band{width, 0, std::vector<Color32>(size_t(width) * reduction)};
    ZSTD_inBuffer in{compressed.data(), compressed.size(), 0};
    size_t left = 1;  // what the stream still expects, once a frame is under way; zero at its end
    for (int y = 0; y < reduced.height; ++y) {
        band.height = std::min(reduction, height - y * reduction);
        ZSTD_outBuffer out{band.data.data(), size_t(band.height) * width * sizeof(Color32), 0};
        while (out.pos < out.size) {
            const size_t before = in.pos + out.pos;
            left = ZSTD_decompressStream(stream.get(), &out, &in);
            if (ZSTD_isError(left) || (out.pos < out.size && in.pos + out.pos == before)) return std::nullopt;
        }
        band.data.resize(size_t(band.height) * width);
        const Pixels row = band.Reduced(reduction);
        std::ranges::copy(row.data, &reduced.At(0, y));
        band.data.resize(size_t(width) * reduction);
    }
    // The page must end where its pixels do.
    if (left != 0) {
        ZSTD_outBuffer rest{nullptr, 0, 0};
        left = ZSTD_decompressStream(stream.get(), &rest, &in);
    }
    if (left != 0 || in.pos != in.size) return std::nullopt;
    return reduced;
}

std::string PackedSheet::Encode() const {
    Writer writer;
    Transfer(writer, *this);
    return std::move(writer.bytes);
}

std::optional<PackedSheet> PackedSheet::Decode(std::string_view bytes) {
    PackedSheet sheet;
    Reader reader{bytes};
    Transfer(reader, sheet);
    const bool sound = !reader.failed && std::ranges::all_of(sheet.pages, [](const PackedPage& page) {
        return IsSound(page);
    }) && std::ranges::all_of(sheet.sprites, [&](const PackedSprite& it) { return IsSound(it, sheet.pages); });
    return sound ? std::optional(std::move(sheet)) : std::nullopt;
}

}  // namespace Engine
