#include "engine/render/sprite_sheet_format.h"

// For the frame's header, whose fields say how its blocks are laid out.
#define ZSTD_STATIC_LINKING_ONLY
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
    } else if constexpr (std::same_as<Plain, std::string>) {
        stream.Count(value);
        stream.Bytes(value.data(), value.size());
    } else if constexpr (Sequence<Plain>) {
        stream.Elements(value, [&](auto& element) { Transfer(stream, element); });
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
    void Elements(const auto& sequence, const auto& each) {
        Count(sequence);
        for (const auto& element : sequence) each(element);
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
    /// For the bytes of a text, which are there to be read.
    void Count(std::string& text) { text.resize(ReadCount()); }
    /// An element is made only once the one before it has read: the count is only what the data declares, and each
    /// element is larger in memory than the least it takes in the data.
    void Elements(auto& sequence, const auto& each) {
        sequence.clear();
        for (uint32_t count = ReadCount(); !failed && sequence.size() < count;) each(sequence.emplace_back());
    }

private:
    uint32_t ReadCount() {
        uint32_t count = 0;
        Bytes(&count, sizeof count);
        failed = failed || count > rest.size();
        return failed ? 0 : count;
    }
};

constexpr size_t kBlockHeaderBytes = 3;
constexpr size_t kChecksumBytes = 4;
/// How a block holds its part of the frame's content.
enum BlockKind : uint32_t { kStored = 0, kOneByteRepeated = 1, kCompressed = 2 };

/// The most that a compressed frame's blocks can give, whatever its header declares: each says how much it holds, and
/// one that is compressed gives a block's most at most. Nothing for a frame that is not whole, or goes on past its end.
std::optional<uint64_t> MostContent(std::string_view frame) {
    ZSTD_frameHeader header{};
    if (ZSTD_getFrameHeader(&header, frame.data(), frame.size()) != 0 || header.frameType != ZSTD_frame)
        return std::nullopt;
    uint64_t most = 0;
    size_t at = header.headerSize;
    for (bool last = false; !last;) {
        if (frame.size() - at < kBlockHeaderBytes) return std::nullopt;
        const auto byte = [&](size_t offset) { return uint32_t(static_cast<uint8_t>(frame[at + offset])); };
        const uint32_t word = byte(0) | byte(1) << 8 | byte(2) << 16;
        at += kBlockHeaderBytes;
        last = (word & 1) != 0;
        const uint32_t size = word >> 3;
        switch ((word >> 1) & 3) {
            case kStored:
                most += size;
                at += size;
                break;
            case kOneByteRepeated:
                most += size;
                at += 1;
                break;
            case kCompressed:
                most += header.blockSizeMax;
                at += size;
                break;
            default:
                return std::nullopt;
        }
        if (at > frame.size()) return std::nullopt;
    }
    if (header.checksumFlag) at += kChecksumBytes;
    return at == frame.size() ? std::optional(most) : std::nullopt;
}

/// A page is held to its sheet: its pixels must declare its size, and be able to hold it. A page that declared more
/// than its bytes can give would have a whole page's memory set aside for pixels that never come.
bool IsSound(const PackedPage& page) {
    const bool sized = page.width > 0 && page.height > 0 && page.width <= Pixels::kMaxSide &&
                       page.height <= Pixels::kMaxSide && page.rasterScale >= 0 && std::isfinite(page.rasterScale);
    if (!sized) return false;
    const uint64_t bytes = uint64_t(page.width) * uint64_t(page.height) * sizeof(Color32);
    const std::optional<uint64_t> most = MostContent(page.compressed);
    return ZSTD_getFrameContentSize(page.compressed.data(), page.compressed.size()) == bytes && most && *most >= bytes;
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

namespace {

/// Expands a page's rows in order, each `reduction` of them reduced to one as it comes.
class PageReader : public PixelBands {
public:
    PageReader(const PackedPage& page, int reduction)
        : m_page(page),
          m_reduction(std::max(reduction, 1)),
          m_width((page.width + m_reduction - 1) / m_reduction),
          m_height((page.height + m_reduction - 1) / m_reduction),
          m_in{page.compressed.data(), page.compressed.size(), 0} {}

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }

    std::optional<Pixels> Next(int mostRows) override {
        if (!m_stream) return std::nullopt;
        const int rows = std::clamp(mostRows, 0, m_height - m_row);
        Pixels band = Pixels::Filled(m_width, rows, Colors::kClear);
        if (m_reduction == 1) {
            if (!Read(band.data.data(), band.data.size())) return std::nullopt;
        } else {
            Pixels source{m_page.width, 0, std::vector<Color32>(size_t(m_page.width) * m_reduction)};
            for (int y = 0; y < rows; ++y) {
                source.height = std::min(m_reduction, m_page.height - (m_row + y) * m_reduction);
                source.data.resize(size_t(source.height) * m_page.width);
                if (!Read(source.data.data(), source.data.size())) return std::nullopt;
                const Pixels row = source.Reduced(m_reduction);
                std::ranges::copy(row.data, &band.At(0, y));
            }
        }
        m_row += rows;
        // The page must end where its pixels do.
        if (m_row == m_height && !AtEnd()) return std::nullopt;
        return band;
    }

    /// Reads the rows that are left at full size, `rowsAtOnce` at a time through the same memory, and gives whether
    /// the page ends where its pixels do.
    bool ReadToEnd(int rowsAtOnce) {
        std::vector<Color32> band(size_t(m_page.width) * std::max(rowsAtOnce, 1));
        while (m_stream && m_row < m_page.height) {
            const int rows = std::min(std::max(rowsAtOnce, 1), m_page.height - m_row);
            if (!Read(band.data(), size_t(rows) * m_page.width)) return false;
            m_row += rows;
        }
        return m_stream && AtEnd();
    }

private:
    bool Read(Color32* pixels, size_t count) {
        ZSTD_outBuffer out{pixels, count * sizeof(Color32), 0};
        while (out.pos < out.size) {
            const size_t before = m_in.pos + out.pos;
            m_left = ZSTD_decompressStream(m_stream.get(), &out, &m_in);
            if (ZSTD_isError(m_left) || (out.pos < out.size && m_in.pos + out.pos == before)) return Fail();
        }
        return true;
    }

    bool AtEnd() {
        if (m_left != 0) {
            ZSTD_outBuffer rest{nullptr, 0, 0};
            m_left = ZSTD_decompressStream(m_stream.get(), &rest, &m_in);
        }
        return (m_left == 0 && m_in.pos == m_in.size) || Fail();
    }

    bool Fail() {
        m_stream.reset();
        return false;
    }

    const PackedPage& m_page;
    int m_reduction;
    int m_width;
    int m_height;
    int m_row = 0;
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> m_stream{ZSTD_createDCtx(), ZSTD_freeDCtx};
    ZSTD_inBuffer m_in;
    /// What the stream still expects, once a frame is under way; zero at its end.
    size_t m_left = 1;
};

/// A reader that keeps its page.
class OwnPageReader : public PixelBands {
public:
    OwnPageReader(std::shared_ptr<const PackedPage> page, int reduction)
        : m_page(std::move(page)), m_reader(*m_page, reduction) {}

    int Width() const override { return m_reader.Width(); }
    int Height() const override { return m_reader.Height(); }
    std::optional<Pixels> Next(int mostRows) override { return m_reader.Next(mostRows); }

private:
    std::shared_ptr<const PackedPage> m_page;
    PageReader m_reader;
};

}  // namespace

std::optional<Pixels> PackedPage::Expand(int reduction) const {
    if (reduction <= 1) {
        Pixels pixels = Pixels::Filled(width, height, Colors::kClear);
        const size_t size = pixels.data.size() * sizeof(Color32);
        if (ZSTD_decompress(pixels.data.data(), size, compressed.data(), compressed.size()) != size)
            return std::nullopt;
        return pixels;
    }
    PageReader reader(*this, reduction);
    return reader.Next(reader.Height());
}

bool PackedPage::ReadsWhole(int rowsAtOnce) const { return PageReader(*this, 1).ReadToEnd(rowsAtOnce); }

std::unique_ptr<PixelBands> PackedPage::Bands(std::shared_ptr<const PackedPage> page, int reduction) {
    return std::make_unique<OwnPageReader>(std::move(page), reduction);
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
