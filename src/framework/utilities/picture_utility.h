#pragma once

#include <string_view>

#include "engine/net/http_request.h"
#include "engine/render/sprite.h"

namespace QY::Functions {

// A resource that is not installed gives nothing. A finished request without bytes gives the fallback, and one whose
// bytes are no picture a blank one. `filepath` is only for the log.

namespace SpriteUtility {

Engine::AssetRef<Engine::Sprite> GetSpriteFromResources(std::string_view path);
/// Over the whole texture, with its pivot in the middle.
Engine::AssetRef<Engine::Sprite> CreateSpriteFromTexture(Engine::AssetRef<Engine::Texture> texture);
Engine::AssetRef<Engine::Sprite> CreateSpriteFromWWW(const Engine::HttpRequest& www,
                                                     Engine::AssetRef<Engine::Sprite> fallbackSprite,
                                                     std::string_view filepath);

}  // namespace SpriteUtility

namespace TextureUtility {

Engine::AssetRef<Engine::Texture> GetTextureFromResources(std::string_view path);
/// `width` and `height` are those of the blank picture.
Engine::AssetRef<Engine::Texture> CreateTextureFromWWW(const Engine::HttpRequest& www,
                                                       Engine::AssetRef<Engine::Texture> fallbackTexture,
                                                       std::string_view filepath, int width, int height);

}  // namespace TextureUtility

}  // namespace QY::Functions
