#include "engine/render/texture_decoding.h"

#include "engine/core/background.h"
#include "engine/storage/files.h"

namespace Engine {

Task<AssetRef<Texture>> DecodeInBackground(std::string file, TextureOptions options) {
    std::optional<Texture::Decoded> decoded =
        co_await InBackground([file = std::move(file)]() mutable { return Texture::DecodeFile(std::move(file)); });
    co_return decoded ? Texture::Create(std::move(*decoded), options) : nullptr;
}

Task<AssetRef<Texture>> ReadInBackground(std::filesystem::path file, TextureOptions options) {
    std::optional<Texture::Decoded> decoded = co_await InBackground([file = std::move(file)] {
        std::optional<std::string> bytes = ReadFile(file);
        return bytes ? Texture::DecodeFile(std::move(*bytes)) : std::nullopt;
    });
    co_return decoded ? Texture::Create(std::move(*decoded), options) : nullptr;
}

}  // namespace Engine
