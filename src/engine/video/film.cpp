#include "engine/video/film.h"

#include "engine/core/runtime.h"
#include "engine/render/texture_decoding.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

/// A still is made 640 pixels wide by the packer, of a film at most as wide as a screen; its file is a JPEG.
constexpr PictureLimits kStill{1920 * 1080, 4 << 20};

Task<AssetRef<Texture>> Nothing() { co_return nullptr; }

}  // namespace

void Film::Describe(Type<Film>& type) {
    type.Field("seconds", &Film::seconds);
    type.Field("stills", &Film::stills);
}
ENGINE_REGISTER(Film);

Task<AssetRef<Texture>> Film::LoadStill(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == path.npos || !IsPlainFileName(path.substr(0, slash)) || !IsPlainFileName(path.substr(slash + 1)))
        return Nothing();
    return ReadInBackground(Runtime::Options().contentFolder / "videos" / path, kStill);
}

}  // namespace Engine
