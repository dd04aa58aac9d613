/*
 * Captures the screen to PNG files, loads them back and resizes them. Loading and writing both run
 * in the background, and the most recently loaded texture is kept in lastLoadedTexture, which the
 * resizing methods work on. Both loading and saving accept plain file names only and resolve them
 * inside the screenshot folder. A load belongs to the component and stops with it, whereas a save
 * belongs to the runtime and outlives it.
 */
#include "worlds/common/painting/screenshot_controller.h"

#include "engine/core/background.h"
#include "engine/core/runtime.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_decoding.h"
#include "engine/storage/files.h"
#include "framework/content/www_utility.h"

using namespace Engine;

namespace VBSCRIVEL {
namespace {

/// A photo is a capture of the screen, at one of its pixels to a pixel: a 4K screen's at most, and its PNG file.
constexpr PictureLimits kPhoto{3840 * 2160, 64 << 20};

// Path and pixels are taken by value and moved into the background job, so the write does not
// depend on anything the caller still holds.
Routine WritePng(std::filesystem::path path, Pixels pixels) {
    co_await InBackground([path = std::move(path), pixels = std::move(pixels)] {
        // The folder may not exist before the first save.
        std::filesystem::create_directories(path.parent_path());
        WriteFileAtomically(path, pixels.EncodePng());
        return true;
    });
}

/// The file is written even if the scene ends first.
void Save(const std::string& fileName, Pixels pixels) {
    if (!IsPlainFileName(fileName)) return Log::Error("no snapshot taken");
    StartTask(Lifetime::OfRuntime(), WritePng(Constants::Data::ScreenshotDataPath() / fileName, std::move(pixels)));
}

}  // namespace

std::filesystem::path Constants::Data::ScreenshotDataPath() {
    return Runtime::Options().dataFolder / ScreenshotFolderName;
}

void ScreenshotController::Describe(Type<ScreenshotController>& type) {
    type.Field("test", &ScreenshotController::test);
    type.Field("testResize", &ScreenshotController::testResize);
    type.Operation("TakeSnapshotAndSaveToPath", &ScreenshotController::TakeSnapshotAndSaveToPath);
}
ENGINE_REGISTER(ScreenshotController);

void ScreenshotController::Update() {
    constexpr int kTestSide = 500;  // pixels
    // Clearing the flag as it is read gives one resize for each time it is set, not one per frame.
    if (std::exchange(testResize, false)) ResizeTexture(kTestSide, kTestSide);
}

void ScreenshotController::TakeSnapshotAndSaveToPath(const std::string& pathName, int superSize) {
    Save(pathName, Graphics::Capture(superSize));
}

// The routine's lambda captures nothing and takes all it needs as parameters. Parameters are kept
// in the coroutine's frame, while captures would live in the temporary lambda and be gone when the
// routine resumes.
void ScreenshotController::LoadScreenshotFromLocal(const std::string& pathName, Callback<TextureRef> onTextureLoaded) {
    if (!IsPlainFileName(pathName)) return;
    // The routine ends with this component.
    StartRoutine([](ScreenshotController* self, std::filesystem::path path, Callback<TextureRef> loaded) -> Routine {
        // The limits come to 8,294,400 pixels and 67,108,864 bytes.
        const TextureRef texture = co_await ReadInBackground(std::move(path), kPhoto);
        // On failure the callback is not called and the previously loaded texture stays.
        if (!texture) co_return;
        self->lastLoadedTexture = texture;
        loaded(texture);
    }(this, Constants::Data::ScreenshotDataPath() / pathName, std::move(onTextureLoaded)));
}

void ScreenshotController::ResizeTexture(int width, int height) {
    if (!lastLoadedTexture) return;
    // The pixels are replaced inside the same texture, so other holders of that reference see the
    // new size too.
    lastLoadedTexture->SetPixels(lastLoadedTexture->ReadPixels().Resized(width, height));
    if (test) test->texture = lastLoadedTexture;
}

void ScreenshotController::ResizeTextureAndSaveToPersistentData(const std::string& pathName, int width, int height,
                                                                TextureRef texture) {
    // A null texture means that the last loaded one is used; if there is none either, nothing is
    // resized or saved.
    if (texture) lastLoadedTexture = std::move(texture);
    ResizeTexture(width, height);
    if (lastLoadedTexture) Save(pathName, lastLoadedTexture->ReadPixels());
}

void ScreenshotController::ResizeTextureAndSaveToPersistentData(const std::string& pathName,
                                                                const std::string& fromLocalTexture, int width,
                                                                int height) {
    // The names and sizes are captured by value because the callback runs after this call has
    // returned, when the reference parameters may no longer be valid. The overload it calls
    // overwrites the texture just loaded, then saves it under pathName, leaving the source file
    // alone unless both names are equal.
    LoadScreenshotFromLocal(fromLocalTexture, {this, [=, this](TextureRef loaded) {
                                                   ResizeTextureAndSaveToPersistentData(pathName, width, height,
                                                                                        std::move(loaded));
                                               }});
}

}  // namespace VBSCRIVEL
