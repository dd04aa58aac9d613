// Loads packed sheets, and the sprites and textures that are parts of them.

#include "engine/assets/asset_loader.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"

namespace Engine {

/// The pages and layouts of one picture file. Its sprites keep it loaded.
struct SpriteSheet : Asset {
    std::vector<AssetRef<Texture>> pages;
    std::vector<PackedSprite> sprites;
};

namespace {

AssetRef<Texture> MakePage(PackedPage packed, const std::string& sheetKey) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->SetName(sheetKey);
    const auto page = std::make_shared<const PackedPage>(std::move(packed));
    texture->SetSource({page->width, page->height}, [page] { return page->Expand().value_or(Pixels{}); });
    // Off screen most pages are never drawn.
    if (!Runtime::Options().offScreen) texture->Prefetch();
    return texture;
}

void LoadSheet(SpriteSheet& sheet, PackedAsset& packed, ReadContext& context) {
    std::optional<PackedSheet> decoded = PackedSheet::Decode(packed.bytes.view);
    if (!decoded) return context.Fail(packed.data, "damaged sprite sheet " + packed.key);
    for (PackedPage& page : decoded->pages) sheet.pages.push_back(MakePage(std::move(page), packed.key));
    sheet.sprites = std::move(decoded->sprites);
}

void LoadSprite(Sprite& sprite, PackedAsset& packed, ReadContext& context) {
    const size_t hash = packed.key.find('#');
    const std::string group = hash == std::string::npos ? "" : packed.key.substr(hash + 1);
    const auto sheet = context.ResolveAsset(packed.key.substr(0, hash), TypeOf<SpriteSheet>()).As<SpriteSheet>();
    if (!sheet) return;
    const auto layout = std::ranges::find(sheet->sprites, group, &PackedSprite::name);
    if (layout == sheet->sprites.end()) return context.Fail(packed.data, "its sheet lacks the sprite " + packed.key);
    sprite.Assign(sheet->pages[layout->page], *layout, sheet);
}

void LoadTexture(Texture& texture, PackedAsset& packed, ReadContext& context) {
    const auto sprite = context.ResolveAsset(packed.key, TypeOf<Sprite>()).As<Sprite>();
    if (sprite && sprite->GetTexture()) sprite->CutOutInto(texture);
}

const LoaderRegistration<SpriteSheet> kSheetLoader("sheet", LoadSheet);
const LoaderRegistration<Sprite> kSpriteLoader("sprite", LoadSprite);
const LoaderRegistration<Texture> kTextureLoader("texture", LoadTexture);

}  // namespace
}  // namespace Engine
