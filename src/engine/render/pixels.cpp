/*
 * Turns PNG and JPEG bytes into premultiplied pixels and back, and crops, scales and flips pixels
 * in memory. Decoding reads the declared size from the header, holds it to the limits, and only
 * then runs a decoder, converts to RGBA and multiplies by alpha. Encoding undoes that
 * multiplication on a copy and writes through a stream that appends to a string. Both give an
 * empty result when there is no ImageLibrary.
 */
#include "engine/render/pixels.h"

#include <array>

#include <SDL.h>

#include "engine/render/detail/image_library.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null may be owned too: unique_ptr does not call its deleter for it, and callers test the result.
Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

Color32 Premultiplied(Color32 color) {
    // Adding 127 rounds to the nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    const auto scaled = [&](int channel) { return uint8_t((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

Color32 Straight(Color32 color) {
    // Alpha 0 would divide by zero, and at 255 nothing was scaled.
    if (color.a == 0 || color.a == 255) return color;
    // Rounding loses a little on the way back: 100 at alpha 128 gives (25500 + 64) / 128 = 199.
    // The cap is for a channel above its alpha, which would pass 255 and wrap.
    const auto scaled = [&](int channel) { return uint8_t(std::min(255, (channel * 255 + color.a / 2) / color.a)); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// A stream that SDL's encoders can only write to, and that ends up in `bytes`.
SDL_RWops StreamInto(std::string& bytes) {
    SDL_RWops stream{};
    // The stream keeps only this address, so `bytes` must outlive it and stay where it is.
    stream.hidden.unknown.data1 = &bytes;
    // Moves nothing, whatever offset is asked for, and answers with the size so far, which is
    // where the next write goes.
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes; giving back `count` says that all were written.
        return count;
    };
    return stream;
}

std::string Encode(Pixels pixels, const std::function<int(const ImageLibrary&, SDL_Surface*, SDL_RWops*)>& save) {
    const ImageLibrary* images = ImageLibrary::Get();
    if (!images) return {};
    std::ranges::transform(pixels.data, pixels.data.begin(), Straight);
    // The surface borrows the memory of `pixels`, a copy made for this call, which must live until
    // `save` returns. Rows lie without gaps, four bytes to a pixel.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                                   pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream = StreamInto(bytes);
    // An encoder may fail half way, so what it wrote until then is dropped.
    if (!surface || pixels.data.empty() || save(*images, surface.get(), &stream) != 0) return {};
    return bytes;
}

/// Two bytes of a header, most significant first.
int BigEndian16(std::string_view bytes, size_t at) {
    // Without the casts a char of 0x80 or more could count as negative and spoil the sum. Bytes
    // 0x02 and 0x80 give 640. The caller makes sure that `at + 1` is inside.
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

/// Width and height, as a PNG file's header states them.
std::optional<std::pair<uint64_t, uint64_t>> PngSize(std::string_view file) {
    // The length is given because the literal holds zero bytes, which would otherwise end it
    // early.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR",
                                      16);  // the signature, and the header's length and name
    constexpr size_t kSizeEnd = kStart.size() + 8;
    if (!file.starts_with(kStart) || file.size() < kSizeEnd) return std::nullopt;
    // Widened before the shift, since a high half of 0x8000 or more would overflow an int.
    const auto word = [&](size_t at) { return uint64_t(BigEndian16(file, at)) << 16 | BigEndian16(file, at + 2); };
    return std::pair(word(kStart.size()), word(kStart.size() + 4));
}

/// Width and height, from the first frame header of a JPEG file.
std::optional<std::pair<uint64_t, uint64_t>> JpegSize(std::string_view file) {
    if (!file.starts_with("\xFF\xD8")) return std::nullopt;
    // Steps from marker to marker, and needs four bytes at each: the marker and the length that
    // may follow it.
    for (size_t at = 2; at + 4 <= file.size();) {
        if (file[at] != '\xFF') return std::nullopt;
        const auto marker = static_cast<uint8_t>(file[at + 1]);
        if (marker == 0xFF) {  // padding
            ++at;
            continue;
        }
        // The three codes left out lie in the same range but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > file.size()) return std::nullopt;
            // After the marker come two bytes of length and one of precision, then the height at 5
            // and the width at 7.
            return std::pair(uint64_t(BigEndian16(file, at + 7)), uint64_t(BigEndian16(file, at + 5)));
        }
        const bool alone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        const int length = alone ? 0 : BigEndian16(file, at + 2);
        // A length counts its own two bytes, so less than 2 is damage. A length of 16 moves on by
        // 18 with the marker; a marker that stands alone moves on by 2.
        if (!alone && length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

/// Whether the size that a header declares is within what the picture can be.
bool Fits(std::pair<uint64_t, uint64_t> size, const PictureLimits& limits) {
    const auto side = [](uint64_t length) { return length > 0 && length <= Pixels::kMaxSide; };
    // The sides are tested first, so the product is at most 8192 * 8192 and cannot overflow.
    return side(size.first) && side(size.second) && size.first * size.second <= limits.mostPixels;
}

/// Only these two decoders ever see bytes, which may come from the network. The size is read from the header first:
/// a few kilobytes may claim billions of pixels, which a decoder would set aside memory for before it reads one.
Surface LoadPngOrJpeg(std::string_view file, const PictureLimits& limits) {
    std::optional<std::pair<uint64_t, uint64_t>> size = PngSize(file);
    if (!size) size = JpegSize(file);
    const ImageLibrary* images = ImageLibrary::Get();
    if (!size || !Fits(*size, limits) || file.size() > limits.mostFileBytes || !images) return Own(nullptr);
    // Reads from `file` in place. The cast to int leans on the limit on file bytes tested above.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!stream) return Own(nullptr);
    Surface surface = Own(images->isPng(stream)    ? images->loadPng(stream)
                          : images->isJpeg(stream) ? images->loadJpeg(stream)
                                                   : nullptr);
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

Pixels Pixels::Filled(int width, int height, const Color& color) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Takes a straight colour: white at alpha 128 is stored as 128 in all four channels.
    return {width, height, std::vector(size_t(width) * height, Premultiplied(ToColor32(color)))};
}

std::optional<Pixels> Pixels::Decode(std::string_view file, const PictureLimits& limits) {
    const Surface loaded = LoadPngOrJpeg(file, limits);
    // Holds the size that the decoder gives to the limit as well, since the earlier test saw only
    // what the header declares.
    if (!loaded || loaded->w > kMaxSide || loaded->h > kMaxSide) return std::nullopt;
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Pixels pixels = Filled(rgba->w, rgba->h, Colors::kClear);
    for (int y = 0; y < pixels.height; ++y) {
        // SDL may pad the rows of a surface, so each is found by its pitch, which is in bytes.
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::transform(row, row + pixels.width, &pixels.At(0, y), Premultiplied);
    }
    return pixels;
}

std::string Pixels::EncodePng() const {
    return Encode(*this, [](const ImageLibrary& images, SDL_Surface* surface, SDL_RWops* stream) {
        return images.savePng(surface, stream, 0);
    });
}

std::string Pixels::EncodeJpeg(int quality) const {
    return Encode(*this, [=](const ImageLibrary& images, SDL_Surface* surface, SDL_RWops* stream) {
        return images.saveJpeg(surface, stream, 0, quality);
    });
}

void Pixels::Paste(int left, int top, const Pixels& part) {
    const int first = std::max(left, 0);
    // With left = -2, a part 5 wide and a picture 10 wide, first is 0 and count is 3, and copying
    // starts at column 2 of the part.
    const int count = std::min(left + part.width, width) - first;
    if (count <= 0) return;
    for (int y = std::max(top, 0); y < std::min(top + part.height, height); ++y) {
        std::copy_n(&part.data[size_t(y - top) * part.width + (first - left)], count, &At(first, y));
    }
}

Pixels Pixels::Cropped(const PixelRect& rect) const {
    Pixels part = Filled(rect.width, rect.height, Colors::kClear);
    // With rect.x = 3, column 3 of this picture lands on column 0 of the part.
    part.Paste(-rect.x, -rect.y, *this);
    return part;
}

Pixels Pixels::Resized(int newWidth, int newHeight) const {
    Pixels resized = Filled(newWidth, newHeight, Colors::kClear);
    if (data.empty()) return resized;
    const Vec2 last(width - 1, height - 1);
    const Vec2 step = Vec2(width, height) / Vec2(newWidth, newHeight);
    for (int y = 0; y < resized.height; ++y) {
        for (int x = 0; x < resized.width; ++x) {
            // Maps pixel centres to pixel centres: from 4 columns to 2 the step is 2, and x = 0
            // gives 0.5 * 2 - 0.5 = 0.5, halfway between columns 0 and 1. The clamp keeps both
            // neighbours inside. At most four pixels are read, so a strong reduction skips some,
            // where Reduced counts them all.
            const Vec2 at = glm::clamp((Vec2(x, y) + 0.5f) * step - 0.5f, Vec2(0), last);
            const Vec2Int low(at), high(glm::ceil(at));
            const auto across = [&](int row) {
                return Lerp(ToColor(At(low.x, row)), ToColor(At(high.x, row)), at.x - float(low.x));
            };
            resized.At(x, y) = ToColor32(Lerp(across(low.y), across(high.y), at.y - float(low.y)));
        }
    }
    return resized;
}

Pixels Pixels::Reduced(int factor) const {
    if (factor <= 1 || data.empty()) return *this;
    Pixels reduced = Filled((width + factor - 1) / factor, (height + factor - 1) / factor, Colors::kClear);
    // The sums are 32 bits wide, which bounds the factor: at 4000 a white block adds up to
    // 4,080,000,000, close to the most they hold.
    const uint32_t count = uint32_t(factor * factor);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            std::array<uint32_t, 4> sum{};
            for (int dy = 0; dy < factor; ++dy) {
                const Color32* row = &data[size_t(std::min(y * factor + dy, height - 1)) * width];
                for (int dx = 0; dx < factor; ++dx) {
                    // Past the edge the last pixel is read again: with a width of 5 and a factor
                    // of 2, the third column averages column 4 with itself. So `count` is right
                    // for edge blocks too.
                    const Color32 pixel = row[std::min(x * factor + dx, width - 1)];
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            // Half the count rounds to the nearest: a total of 10 over 4 pixels gives (10 + 2) / 4
            // = 3.
            const auto mean = [count](uint32_t total) { return uint8_t((total + count / 2) / count); };
            reduced.At(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    }
    return reduced;
}

void Pixels::FlipRows() {
    // A picture of zero width can still have a height, and At would then index an empty vector.
    if (data.empty()) return;
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace Engine
