/*
 * Gets sprites and textures from installed resources or from the body of a web request, and turns
 * failures into a usable result instead of an exception. Both resource getters share one lookup,
 * and both web creators share one check for an empty body before they decode. The sprite creators
 * end in a sprite made over a whole texture.
 */
#include "framework/utilities/picture_utility.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace QY::Functions {

namespace {

constexpr int kBlankSpritePixels = 256;
constexpr TextureOptions kNoMipmaps{.mipmaps = false};

template <class T>
AssetRef<T> FindPicture(std::string_view path) {
    // A failed lookup throws, so it is logged and becomes null here; callers have to test the
    // result.
    try {
        return Assets::FindResource<T>(path);
    } catch (const std::exception&) {
        Log::Error("path {} is not correct while finding texture, returning null", path);
        return nullptr;
    }
}

// Looks at the body alone, not at any status, so the request has to be finished by the time it is
// passed in.
bool HasBytes(const HttpRequest& www, std::string_view filepath) {
    Trace("NotImplemented", "Pictures should come through the download manager.");
    if (www.Body().empty()) Trace("Network", "texture recuperation failed: {}", filepath);
    return !www.Body().empty();
}

AssetRef<Texture> BlankTexture(int width, int height) {
    return Texture::Create(Pixels::Filled(width, height, Colors::kClear), kNoMipmaps);
}

}  // namespace

AssetRef<Sprite> SpriteUtility::GetSpriteFromResources(std::string_view path) { return FindPicture<Sprite>(path); }

AssetRef<Sprite> SpriteUtility::CreateSpriteFromTexture(AssetRef<Texture> texture) {
    return Sprite::Create(std::move(texture));
}

AssetRef<Sprite> SpriteUtility::CreateSpriteFromWWW(const HttpRequest& www, AssetRef<Sprite> fallbackSprite,
                                                    std::string_view filepath) {
    if (!HasBytes(www, filepath)) return fallbackSprite;
    Trace("Network", "Done loading image from :{}", filepath);
    const AssetRef<Texture> texture = Texture::Decode(www.Body(), kDownloadedPicture, kNoMipmaps);
    // A failed decode leaves `texture` null, and a blank of 256 by 256 takes its place, so the
    // caller still gets a sprite here and not `fallbackSprite`.
    return CreateSpriteFromTexture(texture ? texture : BlankTexture(kBlankSpritePixels, kBlankSpritePixels));
}

AssetRef<Texture> TextureUtility::GetTextureFromResources(std::string_view path) { return FindPicture<Texture>(path); }

AssetRef<Texture> TextureUtility::CreateTextureFromWWW(const HttpRequest& www, AssetRef<Texture> fallbackTexture,
                                                       std::string_view filepath, int width, int height) {
    if (!HasBytes(www, filepath)) return fallbackTexture;
    // Decodes with the default texture options, unlike the sprite version, which turns mipmaps
    // off.
    if (AssetRef<Texture> texture = Texture::Decode(www.Body(), kDownloadedPicture)) return texture;
    Trace("Network", "first method didnt work");
    Trace("Network", "Done loading image from :{}", filepath);
    return BlankTexture(width, height);
}

}  // namespace QY::Functions
