/*
 * Gives a sprite renderer three file URLs in turn, a missing file, a file that is no picture and a
 * real PNG, and checks after each whether a sprite is shown.
 */
#include "worlds/dunmarrow/driving/camera/retrieve_texture_test.h"

#include "engine/net/url.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

using namespace Engine;

namespace DM {
namespace {

using DunmarrowPictureTest = EngineTest;

TEST_F(DunmarrowPictureTest, OnlyAGoodDownloadReplacesTheSprite) {
    const std::filesystem::path folder = Runtime::Options().dataFolder;
    WriteFileAtomically(folder / "broken.png", "no picture");
    WriteFileAtomically(folder / "good.png", Pixels::Filled(4, 2, Color{}).EncodePng());
    const Ref<SpriteRenderer> picture = Add<SpriteRenderer>();
    const Ref<RetrieveTextureTest> retriever = picture->AddComponent<RetrieveTextureTest>();

    // The good file must come last: the sprite starts empty, and once it is set a failed download
    // could no longer be told from a successful one.
    for (const auto& [file, shown] : {std::pair{"missing.png", false}, {"broken.png", false}, {"good.png", true}}) {
        retriever->AssignTexture(FileUrl(folder / file));
        runtime->Settle();
        Step(3);
        EXPECT_EQ(static_cast<bool>(picture->sprite), shown) << file;
    }
}

}  // namespace
}  // namespace DM
