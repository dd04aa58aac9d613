/*
 * Downloads a picture and shows it as a sprite on a sprite renderer, a UI image or both.
 * AssignTexture stores the address and starts the Download routine, which waits first for the
 * request and then for the decoding. AfterInfoFound is invoked at the very end, so a failed
 * download does not reach its listeners.
 */
#include "worlds/dunmarrow/driving/camera/retrieve_texture_test.h"

#include "engine/net/http_request.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_decoding.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace DM {

void RetrieveTextureTest::Describe(Type<RetrieveTextureTest>& type) {
    type.Field("spriterRenderer", &RetrieveTextureTest::spriterRenderer);
    type.Field("UIImage", &RetrieveTextureTest::UIImage);
    type.Field("wwwTexture", &RetrieveTextureTest::wwwTexture);
    type.Field("AfterInfoFound", &RetrieveTextureTest::AfterInfoFound);
    type.Operation("AssignTexture", &RetrieveTextureTest::AssignTexture);
}
ENGINE_REGISTER(RetrieveTextureTest);

void RetrieveTextureTest::AssignTexture(std::string url) {
    wwwTexture = std::move(url);
    // Looked up only while empty, so a renderer set beforehand wins. Either target may stay null,
    // which is why Download checks both.
    if (!spriterRenderer) spriterRenderer = GetComponent<SpriteRenderer>();
    if (!UIImage) UIImage = GetComponent<Image>();
    StartRoutine(Download());
}

Routine RetrieveTextureTest::Download() {
    const HttpRequest request = HttpRequest::Get(wwwTexture);
    co_await request;
    if (!request.Succeeded()) co_return Log::Warning("{}", request.Error());
    // The decoder gets its own string made from the body.
    const AssetRef<Texture> texture = co_await DecodeInBackground(std::string(request.Body()), kDownloadedPicture);
    if (!texture) co_return Log::Warning("The download is no picture");

    Log::Info("retrieved texture");
    const AssetRef<Sprite> sprite = Sprite::Create(texture);
    if (spriterRenderer) spriterRenderer->sprite = sprite;
    if (UIImage) UIImage->sprite = sprite;
    AfterInfoFound.Invoke();
}

}  // namespace DM
