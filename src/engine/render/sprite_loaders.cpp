// Loads packed sheets, and the sprites and textures that are parts of them.

#include <atomic>

#include "engine/assets/asset_loader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace Engine {

/// The pages and layouts of one picture file. Its sprites keep it loaded.
struct SpriteSheet : Asset {
    std::vector<AssetRef<Texture>> pages;
    /// The size of each page as packed, which its layouts measure; the texture may hold it smaller.
    std::vector<Vec2> packedSizes;
    std::vector<PackedSprite> sprites;
};

namespace {

/// The screen height that a page's drawing is made for, at one page pixel to a drawing pixel.
constexpr float kDrawingLines = 720;
/// A page is expected to be shown at its size over 1, 2 or 4, whichever still gives the screen a page pixel for each
/// of its own where its sprites are drawn at the size they were drawn in.
constexpr int kMostReduction = 4;

/// The rows of a page that are decoded at a time when it is read whole: a band of at most a MiB or so.
constexpr int kRowsReadWholeAtOnce = 64;

/// How many times smaller than packed this screen's height is expected to show `page`. It is decoded ahead at that
/// size; where something on it is drawn larger than it was drawn in, the page is held larger for it.
int ExpectedReductionFor(const PackedPage& page) {
    const float spare = page.rasterScale * kDrawingLines / float(std::max(Screen::Height(), 1));
    for (int factor = kMostReduction; factor > 1; factor /= 2) {
        // A page of its own may have any size, and only a whole number of pixels repeats without a seam.
        const bool divides = page.width % factor == 0 && page.height % factor == 0;
        if (spare >= float(factor) && divides) return factor;
    }
    return 1;
}

std::string PageName(size_t index, std::string_view sheetKey) {
    return fmt::format("The page {} of the sheet {}", index, sheetKey);
}

AssetRef<Texture> MakePage(PackedPage packed, size_t index, const std::string& sheetKey) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->SetName(sheetKey);
    const int expected = ExpectedReductionFor(packed);
    const auto page = std::make_shared<const PackedPage>(std::move(packed));
    // Pixels that do not fill the page are refused as any other damage is, with an error, once: a page may be decoded
    // again at another size.
    const auto reported = std::make_shared<std::atomic<bool>>(false);
    const auto decode = [page, reported, name = PageName(index, sheetKey)](int reduction) {
        std::optional<Pixels> pixels = page->Expand(reduction);
        if (!pixels && !reported->exchange(true)) Log::Error("{} is damaged, and refused", name);
        return std::move(pixels).value_or(Pixels{});
    };
    texture->SetSource({page->width, page->height}, decode, {}, expected);
    texture->SetBandSource([page](int reduction) { return PackedPage::Bands(page, reduction); });
    return texture;
}

void LoadSheet(SpriteSheet& sheet, PackedAsset& packed, ReadContext& context) {
    std::optional<PackedSheet> decoded = PackedSheet::Decode(packed.bytes.view);
    if (!decoded) return context.Fail(packed.data, "damaged sprite sheet " + packed.key);
    for (PackedPage& page : decoded->pages) {
        sheet.packedSizes.emplace_back(page.width, page.height);
        sheet.pages.push_back(MakePage(std::move(page), sheet.pages.size(), packed.key));
    }
    sheet.sprites = std::move(decoded->sprites);
}

/// Decodes every page as it is drawn, a band at a time: its pixels must fill the size that the sheet gives it, exactly.
void ReadSheetWhole(const PackedAsset& packed) {
    const std::optional<PackedSheet> decoded = PackedSheet::Decode(packed.bytes.view);
    if (!decoded) throw std::runtime_error("damaged sprite sheet " + packed.key);
    for (size_t index = 0; index < decoded->pages.size(); ++index) {
        if (!decoded->pages[index].ReadsWhole(kRowsReadWholeAtOnce)) {
            throw std::runtime_error(PageName(index, packed.key) + " is damaged");
        }
    }
}

void LoadSprite(Sprite& sprite, PackedAsset& packed, ReadContext& context) {
    const size_t hash = packed.key.find('#');
    const std::string group = hash == std::string::npos ? "" : packed.key.substr(hash + 1);
    const auto sheet = context.ResolveAsset(packed.key.substr(0, hash), TypeOf<SpriteSheet>()).As<SpriteSheet>();
    if (!sheet) return;
    const auto layout = std::ranges::find(sheet->sprites, group, &PackedSprite::name);
    if (layout == sheet->sprites.end()) return context.Fail(packed.data, "its sheet lacks the sprite " + packed.key);
    const AssetRef<Texture>& page = sheet->pages[layout->page];
    sprite.Assign(page, *layout, sheet, sheet->packedSizes[layout->page]);
    sprite.AfterFoundLoaded();
}

void LoadTexture(Texture& texture, PackedAsset& packed, ReadContext& context) {
    const auto sprite = context.ResolveAsset(packed.key, TypeOf<Sprite>()).As<Sprite>();
    if (sprite && sprite->GetTexture()) sprite->CutOutInto(texture);
}

const LoaderRegistration<SpriteSheet> kSheetLoader("sheet", LoadSheet, {}, ReadSheetWhole);
const LoaderRegistration<Sprite> kSpriteLoader("sprite", LoadSprite);
const LoaderRegistration<Texture> kTextureLoader("texture", LoadTexture);

}  // namespace

void Sprite::AfterFoundLoaded() {
    // Only the pages that hold a sprite in use are decoded ahead, as it is first read and as a scene that is opened
    // again reads it, and so is the texture cut from it, if something has asked for one. Where no frame is drawn,
    // none is.
    if (!Runtime::Options().drawn) return;
    if (m_page) m_page->PrefetchSmall();
    if (m_ownTexture) m_ownTexture->PrefetchSmall();
}

}  // namespace Engine
