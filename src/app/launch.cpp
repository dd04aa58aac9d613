/*
 * Turns the user's text and the folders on disk into checked values, then opens a scene. The steps
 * share no state, and each reports failure by throwing, so a caller can use a result without
 * testing it.
 */
#include "app/launch.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/assets/scene_loading.h"
#include "engine/storage/files.h"

namespace App {

namespace fs = std::filesystem;

Engine::PixelSize ParseSize(std::string_view text) {
    constexpr int kShortestSide = 160, kLongestSide = 8192;
    const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };

    Engine::PixelSize size;
    char cross = 0;
    std::istringstream stream{std::string(text)};
    // The height must reach the end of the text: "1280x720" reads as 1280, x and 720 and passes,
    // while "1280x720p" leaves a letter over and is refused.
    if (stream >> size.width >> cross >> size.height && stream.eof() && cross == 'x' && fits(size.width) &&
        fits(size.height)) {
        return size;
    }
    throw std::runtime_error(
        fmt::format("--size expects WxH, each from {} to {}, not '{}'", kShortestSide, kLongestSide, text));
}

fs::path FindContentFolder() {
    // A build keeps the packed content beside bin/; an installed program finds it under share/, as its peers do.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // For a program at /usr/bin/kestrova the prefix is /usr, so /usr/content is tried before
    // /usr/share/kestrova.
    const fs::path built = prefix / "content", installed = prefix / kInstalledContent;
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder / "app")) return folder;
    }
    throw std::runtime_error(
        fmt::format("no packed content in {} or {}: run kestrova-pack", built.string(), installed.string()));
}

fs::path PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that is already there is no error.
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
    Engine::RemoveUnfinishedWrites(folder);
    // Made absolute so that a later change of the working directory does not move it.
    return fs::absolute(folder);
}

void OpenFirstScene(std::string_view scene) {
    if (!Engine::SceneLoading::LoadNow(scene)) throw std::runtime_error(fmt::format("cannot open the scene {}", scene));
}

}  // namespace App
