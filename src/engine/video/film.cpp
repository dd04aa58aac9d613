#include "engine/video/film.h"

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace Engine {

void Film::Describe(Type<Film>& type) {
    type.Field("seconds", &Film::seconds);
    type.Field("stills", &Film::stills);
}
ENGINE_REGISTER(Film);

AssetRef<Texture> Film::LoadStill(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == path.npos || !IsPlainFileName(path.substr(0, slash)) || !IsPlainFileName(path.substr(slash + 1)))
        return nullptr;
    const std::optional<std::string> file = ReadFile(Runtime::Options().contentFolder / "videos" / path);
    return file ? Texture::Decode(*file) : nullptr;
}

}  // namespace Engine
