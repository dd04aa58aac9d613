#pragma once

#include <filesystem>

#include "engine/ui/raw_image.h"

namespace VBSCRIVEL {

namespace Constants::Data {
inline constexpr char ScreenshotFolderName[] = "Screenshot";
std::filesystem::path ScreenshotDataPath();
}  // namespace Constants::Data

/// Keeps pictures of the screen as PNG files in the screenshot folder. Their names come from downloaded content, so
/// all but plain file names are refused.
class ScreenshotController : public Engine::Behaviour {
public:
    using TextureRef = Engine::AssetRef<Engine::Texture>;

    static void Describe(Engine::Type<ScreenshotController>& type);

    /// Captures at once, at `superSize` times the screen's size. The file follows a moment later.
    void TakeSnapshotAndSaveToPath(const std::string& pathName, int superSize);
    /// A missing file calls nothing.
    void LoadScreenshotFromLocal(const std::string& pathName, Engine::Callback<TextureRef> onTextureLoaded);
    /// Of the last loaded texture, which `test` then shows.
    void ResizeTexture(int width, int height);
    /// Without `texture`, the last loaded one.
    void ResizeTextureAndSaveToPersistentData(const std::string& pathName, int width, int height,
                                              TextureRef texture = {});
    void ResizeTextureAndSaveToPersistentData(const std::string& pathName, const std::string& fromLocalTexture,
                                              int width, int height);

    TextureRef lastLoadedTexture;
    // For a developer: setting `testResize` shrinks the last loaded texture and shows it.
    Engine::Ref<Engine::RawImage> test;
    bool testResize = false;

private:
    void Update() override;
};

}  // namespace VBSCRIVEL
