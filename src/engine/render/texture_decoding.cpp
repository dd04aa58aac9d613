/*
 * Decodes pictures away from the main thread: each coroutine hands the file to a worker, suspends
 * until the result is back, and then makes the texture, which has to happen on the main thread.
 */
#include "engine/render/texture_decoding.h"

#include "engine/core/background.h"
#include "engine/storage/files.h"

namespace Engine {

Task<AssetRef<Texture>> DecodeInBackground(std::string file, PictureLimits limits, TextureOptions options) {
    std::optional<Texture::Decoded> decoded = co_await InBackground(
        [file = std::move(file), limits]() mutable { return Texture::DecodeFile(std::move(file), limits); });
    co_return decoded ? Texture::Create(std::move(*decoded), options) : nullptr;
}

Task<AssetRef<Texture>> ReadInBackground(std::filesystem::path file, PictureLimits limits, TextureOptions options) {
    std::optional<Texture::Decoded> decoded = co_await InBackground([file = std::move(file), limits] {
        // A file larger than the picture can be is not read either.
        std::optional<std::string> bytes = ReadFile(file, limits.mostFileBytes);
        // A file that cannot be read gives the same empty result as one that fails to decode, so
        // the caller gets null for both.
        return bytes ? Texture::DecodeFile(std::move(*bytes), limits) : std::nullopt;
    });
    co_return decoded ? Texture::Create(std::move(*decoded), options) : nullptr;
}

}  // namespace Engine
