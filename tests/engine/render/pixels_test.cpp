#include "engine/render/pixels.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>
#include <functional>
#include <limits>
#include <span>

#include "engine/assets/asset_loader.h"
#include "engine/render/packed_pixels.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet_format.h"
#include "engine/render/texture.h"
#include "engine/render/texture_decoding.h"
#include "engine/storage/files.h"
#include "engine/video/film.h"
#include "support/engine_test.h"
#include "support/lying_pictures.h"
#include "support/peak_memory.h"

using namespace Engine;

namespace {

TEST(Pixels, SurviveTheirFileFormats) {
    Pixels pixels = Pixels::Filled(16, 8, Colors::kRed);
    EXPECT_NEAR(Pixels::Decode(pixels.EncodeJpeg(), kDownloadedPicture).value().At(3, 3).r, 255, 3);

    pixels.At(1, 0) = {0, 128, 0, 128};
    EXPECT_EQ(Pixels::Decode(pixels.EncodePng(), kDownloadedPicture).value().data, pixels.data);
    EXPECT_FALSE(Pixels::Decode(pixels.EncodePng().substr(0, 40), kDownloadedPicture));
    EXPECT_FALSE(Pixels::Decode("<html>", kDownloadedPicture));
    EXPECT_FALSE(Pixels::Decode("", kDownloadedPicture));
}

// Pixels that wait packed come back as they were, whatever their sides, in a small share of their room.
TEST(Pixels, PackedComeBackAsTheyWere) {
    Pixels pixels = Pixels::Filled(129, 67, Colors::kClear);
    pixels.Paste(5, 3, Pixels::Filled(40, 20, Colors::kBlue));
    pixels.At(128, 66) = {10, 20, 30, 40};
    const PackedPixels packed(pixels);
    EXPECT_LT(packed.Bytes(), pixels.data.size() * sizeof(Color32) / 8);
    const Pixels unpacked = packed.Unpacked();
    EXPECT_EQ(unpacked.width, 129);
    EXPECT_EQ(unpacked.height, 67);
    EXPECT_EQ(unpacked.data, pixels.data);
    EXPECT_TRUE(PackedPixels(Pixels{}).Empty());
}

// Pages are premultiplied, so a plain mean keeps an edge from going light or dark; an odd side repeats its last pixels.
TEST(Pixels, AreReducedToTheMeanOfEachSquare) {
    Pixels pixels = Pixels::Filled(3, 2, Colors::kClear);
    pixels.At(0, 0) = pixels.At(1, 1) = {200, 0, 100, 255};
    pixels.At(2, 0) = {10, 20, 30, 40};
    const Pixels reduced = pixels.Reduced(2);
    ASSERT_EQ(reduced.width, 2);
    ASSERT_EQ(reduced.height, 1);
    EXPECT_EQ(reduced.At(0, 0), (Color32{100, 0, 50, 128}));
    EXPECT_EQ(reduced.At(1, 0), (Color32{5, 10, 15, 20}));
    EXPECT_EQ(pixels.Reduced(1).data, pixels.data);
}

// A decoder sets aside memory for every pixel that the header declares, and fills what the file lacks: a header is
// held to what its use can show before any of it is decoded. Eight thousand pixels a side is what a texture may have,
// and a quarter of a gigabyte.
TEST(Pixels, WhoseHeaderDeclaresMoreThanTheirUseAreRefusedBeforeTheyCostMemory) {
    constexpr double kAllowanceMebibytes = 4;
    const Pixels good = Pixels::Filled(64, 32, Colors::kRed);
    const struct {
        const char* name;
        std::string file;
        int width, height;
    } cases[] = {
        {"PNG", good.EncodePng(), 8192, 8192},
        {"JPEG", good.EncodeJpeg(), 8192, 8192},
        {"a PNG within a texture's sides, beyond a download's", good.EncodePng(), 4000, 3000},
        {"a JPEG larger than a texture", good.EncodeJpeg(), 65024, 65024},
    };
    for (const auto& [name, file, width, height] : cases) {
        const Testing::PeakMemory peak;
        EXPECT_FALSE(Pixels::Decode(Testing::WithDeclaredSize(file, width, height), kDownloadedPicture)) << name;
        EXPECT_LT(peak.GrowthMebibytes(), kAllowanceMebibytes) << name;
        EXPECT_EQ(Pixels::Decode(file, kDownloadedPicture).value().width, good.width) << name;
    }
    const std::string file = good.EncodePng();
    EXPECT_FALSE(Pixels::Decode(file, {.mostPixels = 64 * 31, .mostFileBytes = file.size()})) << "too many pixels";
    EXPECT_FALSE(Pixels::Decode(file, {.mostPixels = 64 * 32, .mostFileBytes = file.size() - 1})) << "too long";
    EXPECT_TRUE(Pixels::Decode(file, PictureLimits::Of(64, 32, file.size()))) << "just within";
}

TEST(PackedSheet, ReadsBackWholeOrNotAtAll) {
    const Pixels page = Pixels::Filled(4, 2, Colors::kBlue);
    PackedSheet sheet{{PackedPage::Compress(page)}, {{.name = "fish", .opaque = true, .outlines = {{{1, 2}}}}}};
    const std::string bytes = sheet.Encode();

    const PackedSheet read = PackedSheet::Decode(bytes).value();
    EXPECT_EQ(read.Encode(), bytes);
    EXPECT_EQ(read.pages[0].Expand().value().data, page.data);
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(PackedSheet::Decode(bytes.substr(0, size)));
    sheet.sprites[0].page = 1;
    EXPECT_FALSE(PackedSheet::Decode(sheet.Encode()));
}

// A page held smaller is expanded a band of rows at a time, and comes out as if it had been expanded whole and reduced.
TEST(PackedSheet, ExpandsAPageSmallerAsItWouldReduceWhole) {
    Pixels page = Pixels::Filled(301, 203, Colors::kClear);
    for (size_t i = 0; i < page.data.size(); ++i) {
        page.data[i] = {uint8_t(i * 7), uint8_t(i / 301), uint8_t(i % 301), uint8_t(i * 13 % 256)};
    }
    const PackedPage packed = PackedPage::Compress(page);
    const auto shared = std::make_shared<const PackedPage>(packed);
    for (const int reduction : {1, 2, 4}) {
        const Pixels whole = reduction > 1 ? page.Reduced(reduction) : page;
        const Pixels expanded = packed.Expand(reduction).value();
        EXPECT_EQ(expanded.width, whole.width);
        EXPECT_EQ(expanded.height, whole.height);
        EXPECT_EQ(expanded.data, whole.data) << reduction;
        // In bands of 7 rows, the last one shorter, and then none.
        const std::unique_ptr<PixelBands> bands = PackedPage::Bands(shared, reduction);
        EXPECT_EQ(Vec2Int(bands->Width(), bands->Height()), Vec2Int(whole.width, whole.height));
        Pixels joined = Pixels::Filled(whole.width, whole.height, Colors::kClear);
        for (int top = 0; top < whole.height; top += 7) joined.Paste(0, top, bands->Next(7).value());
        EXPECT_EQ(bands->Next(7).value().height, 0);
        EXPECT_EQ(joined.data, whole.data) << reduction;
    }
    PackedPage cut = packed;
    cut.compressed.resize(cut.compressed.size() - 3);
    PackedPage longer = packed;
    longer.height -= 1;
    PackedPage shorter = packed;
    shorter.height += 1;
    for (const PackedPage& damaged : {cut, longer, shorter}) {
        EXPECT_FALSE(damaged.Expand(2));
        EXPECT_FALSE(damaged.Expand(1));
        const std::unique_ptr<PixelBands> bands = PackedPage::Bands(std::make_shared<const PackedPage>(damaged), 1);
        EXPECT_FALSE(bands->Next(bands->Height())) << "found as the last band is read";
    }
}

/// A frame of compressed pixels whose header declares `bytes` of them, though it holds only its one stored block.
std::string FrameDeclaring(uint64_t bytes, std::string_view stored) {
    constexpr char kMagic[] = "\x28\xB5\x2F\xFD";
    constexpr char kEightByteSizeInOneSegment = '\xE0';
    std::string frame = std::string(kMagic, 4) + kEightByteSizeInOneSegment;
    for (int i = 0; i < 8; ++i) frame += char(bytes >> (8 * i) & 0xFF);
    const uint32_t lastStoredBlock = uint32_t(stored.size()) << 3 | 1;
    for (int i = 0; i < 3; ++i) frame += char(lastStoredBlock >> (8 * i) & 0xFF);
    return frame.append(stored);
}

// A page is held to its sheet before anything is set aside for it: its pixels must say the size that the sheet says,
// and hold that many. Each of these would once have had a page's worth of memory, up to a quarter of a gigabyte, set
// aside for pixels that never came.
TEST(PackedSheet, RefusesAPageThatDeclaresMoreThanItHolds) {
    constexpr double kAllowanceMebibytes = 4;
    constexpr int kHuge = 8192;
    const PackedPage good = PackedPage::Compress(Pixels::Filled(4, 2, Colors::kBlue));
    const std::pair<const char*, std::function<void(PackedPage&)>> cases[] = {
        {"sound", [](PackedPage&) {}},
        {"larger than its pixels", [](PackedPage& page) { page.width = page.height = kHuge; }},
        {"smaller than its pixels", [](PackedPage& page) { page.height = 1; }},
        {"pixels that declare a huge size in a few bytes",
         [](PackedPage& page) {
             page.width = page.height = kHuge;
             page.compressed = FrameDeclaring(uint64_t(kHuge) * kHuge * 4, std::string(32, '\x7F'));
         }},
        {"cut short", [](PackedPage& page) { page.compressed.resize(page.compressed.size() - 3); }},
        {"with more after its pixels", [](PackedPage& page) { page.compressed += '\0'; }},
        {"garbage", [](PackedPage& page) { page.compressed = std::string(page.compressed.size(), '\x5A'); }},
    };
    for (const auto& [name, change] : cases) {
        PackedSheet sheet{{good}, {{.pixels = {0, 0, 1, 1}}}};
        change(sheet.pages[0]);
        const std::string bytes = sheet.Encode();
        const Testing::PeakMemory peak;
        const std::optional<PackedSheet> read = PackedSheet::Decode(bytes);
        if (read) read->pages[0].Expand();  // as its texture would, once drawn
        EXPECT_LT(peak.GrowthMebibytes(), kAllowanceMebibytes) << name;
        EXPECT_EQ(read.has_value(), name == std::string_view("sound")) << name;
    }
}

// A count is only what the data declares: a sheet that claims a quarter of a million sprites in a quarter of a megabyte
// of nothing would once have had some sixty megabytes set aside for them before the first was read.
TEST(PackedSheet, SetsAsideNoMoreThanItsBytesHold) {
    constexpr double kAllowanceMebibytes = 4;
    constexpr uint32_t kClaimed = 256 << 10;
    std::string bytes(2 * sizeof(uint32_t) + kClaimed, '\0');  // no pages, then the count of sprites and zeros
    std::memcpy(bytes.data() + sizeof(uint32_t), &kClaimed, sizeof kClaimed);
    const Testing::PeakMemory peak;
    EXPECT_FALSE(PackedSheet::Decode(bytes));
    EXPECT_LT(peak.GrowthMebibytes(), kAllowanceMebibytes);
}

// A sheet from outside may hold any numbers: a layout that does not fit its page, or lengths that no picture has,
// would later be turned into pixel counts.
TEST(PackedSheet, RefusesALayoutOffItsPageOrFarAway) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, void (*)(PackedSprite&)> cases[] = {
        {"sound", [](PackedSprite&) {}},
        {"off the page", [](PackedSprite& sprite) { sprite.pixels = {2, 0, 3, 2}; }},
        {"negative", [](PackedSprite& sprite) { sprite.pixels = {-1, 0, 2, 2}; }},
        {"a mask off the page", [](PackedSprite& sprite) { sprite.weightMasks = {{0, 0, 4, 3}}; }},
        {"no frame", [](PackedSprite& sprite) { sprite.frame.width = kNaN; }},
        {"a far trim", [](PackedSprite& sprite) { sprite.trimmed.x = 1e30f; }},
        {"a negative trim", [](PackedSprite& sprite) { sprite.trimmed.height = -1; }},
        {"an endless border", [](PackedSprite& sprite) { sprite.border.w = std::numeric_limits<float>::infinity(); }},
        {"a far outline", [](PackedSprite& sprite) { sprite.outlines = {{{0, 0}, {1, 1e9f}, {1, 0}}}; }},
    };
    for (const auto& [name, change] : cases) {
        PackedSprite sprite{.pixels = {0, 0, 4, 2}, .frame = {-2, -1, 4, 2}, .trimmed = {-2, -1, 4, 2}};
        change(sprite);
        const PackedSheet sheet{{PackedPage::Compress(Pixels::Filled(4, 2, Colors::kBlue))}, {sprite}};
        EXPECT_EQ(PackedSheet::Decode(sheet.Encode()).has_value(), name == std::string_view("sound")) << name;
    }
}

using SpriteTexture = EngineTest;

TEST_F(SpriteTexture, OfASliverIsAsLargeAsATextureMayBe) {
    const AssetRef<Texture> page = MakeAsset<Texture>();
    page->SetPixels(Pixels::Filled(4, 2, Colors::kBlue));
    const AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->Assign(page, {.pixels = {0, 0, 4, 2}, .frame = {-2, -1, 4, 2}, .trimmed = {-2, -1, 1e-30f, 2}});
    EXPECT_EQ(sprite->AsTexture()->Width(), Pixels::kMaxSide);
}

/// A frame that ends with its content's checksum, which a decoder compares.
std::string CompressedWithChecksum(const Pixels& pixels) {
    const size_t size = pixels.data.size() * sizeof(Color32);
    std::string frame(ZSTD_compressBound(size), '\0');
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    frame.resize(ZSTD_compress2(context, frame.data(), frame.size(), pixels.data.data(), size));
    ZSTD_freeCCtx(context);
    return frame;
}

/// Gives the one sheet that it was given for every name.
struct OneSheet : ReadContext {
    AssetRef<Asset> sheet;
    AssetRef<Asset> ResolveAsset(const Value&, const TypeInfo&) override { return sheet; }
};

// A page whose header tells the truth but whose pixels do not decode is refused wherever it is decoded: the sheet does
// not read whole, and its sprite's page shows nothing and says so, once however often it is asked for.
TEST_F(SpriteTexture, OnAPageThatDoesNotDecodeIsRefusedWithAnError) {
    const Pixels pixels = Pixels::Filled(4, 2, Colors::kBlue);
    PackedSheet sheet{{PackedPage::Compress(pixels)},
                      {{.name = "dot", .pixels = {0, 0, 4, 2}, .frame = {-2, -1, 4, 2}, .trimmed = {-2, -1, 4, 2}}}};
    const std::string good = sheet.Encode();
    sheet.pages[0].compressed = CompressedWithChecksum(pixels);
    sheet.pages[0].compressed.back() ^= 1;
    const std::string damaged = sheet.Encode();
    ASSERT_TRUE(PackedSheet::Decode(damaged));

    const AssetLoader& sheets = *FindLoader("sheet");
    const auto packed = [](std::string_view bytes) { return PackedAsset{.key = "w/shapes", .bytes = {bytes}}; };
    StrictReadContext strict;
    EXPECT_NO_THROW(sheets.readWhole(packed(good), strict));
    EXPECT_THROW(sheets.readWhole(packed(damaged), strict), std::runtime_error);

    OneSheet context;
    PackedAsset packedSheet = packed(damaged);
    context.sheet = sheets.make(packedSheet, context);
    sheets.fill(*context.sheet, packedSheet, context);
    const AssetLoader& sprites = *FindLoader("sprite");
    PackedAsset packedSprite{.key = "w/shapes#dot"};
    const AssetRef<Asset> sprite = sprites.make(packedSprite, context);
    sprites.fill(*sprite, packedSprite, context);
    const AssetRef<Texture> page = sprite.As<Sprite>()->GetTexture();
    EXPECT_TRUE(page->ReadPixels().data.empty());
    EXPECT_TRUE(page->ReadPixels().data.empty());
    const std::string errors = TakeErrors();
    EXPECT_EQ(errors.find("The page 0 of the sheet w/shapes is damaged, and refused"), errors.rfind("The page 0"))
        << errors;
    EXPECT_NE(errors.find("is damaged, and refused"), std::string::npos) << errors;
}

using PictureFile = EngineTest;

// A picture file is decoded on a worker, and its texture given in a later frame; what is no picture, or cannot be
// read, gives none.
TEST_F(PictureFile, IsDecodedOnAWorkerForALaterFrame) {
    Pixels pixels = Pixels::Filled(6, 4, Colors::kRed);
    pixels.At(5, 3) = {0, 0, 255, 255};
    const auto file = options.dataFolder / "tile.png";
    WriteFileAtomically(file, pixels.EncodePng());
    struct Case {
        Task<AssetRef<Texture>> task;
        AssetRef<Texture> texture;
        bool done = false;
    } cases[] = {{DecodeInBackground(pixels.EncodePng(), kDownloadedPicture)},
                 {ReadInBackground(file, kDownloadedPicture)},
                 {DecodeInBackground("<html>", kDownloadedPicture)},
                 {ReadInBackground(options.dataFolder / "missing.png", kDownloadedPicture)},
                 {Film::LoadStill("../tile.png")}};
    for (Case& each : cases) {
        StartTask(Lifetime::OfRuntime(), [](Task<AssetRef<Texture>> task, Case* into) -> Task<> {
            into->texture = co_await std::move(task);
            into->done = true;
        }(std::move(each.task), &each));
    }
    runtime->Settle();
    EXPECT_FALSE(cases[0].done || cases[1].done) << "not in the frame that asked";
    Step(2);
    for (const Case& each : cases) EXPECT_TRUE(each.done);
    for (const Case& each : std::span(cases).first(2)) {
        ASSERT_TRUE(each.texture);
        EXPECT_EQ(each.texture->ReadPixels().data, pixels.data);
    }
    for (const Case& each : std::span(cases).subspan(2)) EXPECT_FALSE(each.texture);
}

}  // namespace
