/*
 * Loads a sprite by address or from resources and puts it in the image. A load by address ends in
 * a callback, which keeps the sprite in m_loadedSprite until Release gives it back. A sprite from
 * resources is not kept there, so hiding leaves it in the image. Enabling and disabling go through
 * the same public methods that scene data may call.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/sprite_for_image_loader.h"

#include "engine/assets/assets.h"
#include "framework/content/addressables_manager.h"

using namespace Engine;

void SpriteForImageLoader::Describe(Type<SpriteForImageLoader>& type) {
    type.Field("loadFrom", &SpriteForImageLoader::loadFrom);
    type.Field("loadOnEnabled", &SpriteForImageLoader::loadOnEnabled);
    type.Field("useModularVariable", &SpriteForImageLoader::useModularVariable);
    type.Field("spriteAddressVariable", &SpriteForImageLoader::spriteAddressVariable);
    type.Field("spriteAddress", &SpriteForImageLoader::spriteAddress);
    type.Field("image", &SpriteForImageLoader::image);
    type.Operation("LoadSprite", &SpriteForImageLoader::LoadSprite);
    type.Operation("UnloadAsync", &SpriteForImageLoader::UnloadAsync);
}
ENGINE_REGISTER(SpriteForImageLoader);

void SpriteForImageLoader::OnEnable() {
    if (loadOnEnabled) LoadSprite();
}

void SpriteForImageLoader::OnDisable() {
    if (m_loadedSprite) UnloadAsync();
}

void SpriteForImageLoader::LoadSprite() {
    if (!image) image = GetComponent<Image>();
    if (!image) return Log::Error("Could not find image reference. Please assign ({})", Path());
    const std::string address =
        useModularVariable && spriteAddressVariable ? spriteAddressVariable->text() : spriteAddress;
    // The source was copied at waking, so later changes to loadFrom have no effect.
    if (m_loadFrom == LoadFrom::resources) return LoadFromResources(address);
    QY::AddressablesManager::LoadAssetPersistentAsync<Sprite>(address,
                                                              {this, &SpriteForImageLoader::OnAddressableSpriteLoaded},
                                                              {this, &SpriteForImageLoader::OnAddressableSpriteError});
}

void SpriteForImageLoader::LoadFromResources(const std::string& path) {
    const AssetRef<Sprite> sprite = Assets::FindResource<Sprite>(path);
    if (!sprite) return Log::Error("Could not find sprite from resources ({})", Path());
    image->sprite = sprite;
}

void SpriteForImageLoader::OnAddressableSpriteLoaded(AssetRef<Sprite> sprite) {
    // Stored before the check, because UnloadAsync releases what m_loadedSprite holds; the object
    // may have been hidden while the load ran.
    m_loadedSprite = sprite;
    if (!ActiveInHierarchy() || !image) return UnloadAsync();
    image->sprite = sprite;
}

void SpriteForImageLoader::OnAddressableSpriteError() {
    Log::Error("Could not load sprite from addressables ({})", Path());
}

// The state is read now, not in the next frame: a request made while hidden is dropped if the
// component is shown again, but one made while it shows goes through.
void SpriteForImageLoader::UnloadAsync() { StartTask(Release(!ActiveAndEnabled())); }

Task<> SpriteForImageLoader::Release(bool unlessShownAgain) {
    co_await NextFrame();
    if (!m_loadedSprite || (unlessShownAgain && ActiveAndEnabled())) co_return;
    // Emptied in the same step, so that a second waiting Release finds nothing and the asset is
    // not released twice.
    QY::AddressablesManager::ReleaseAsset(std::exchange(m_loadedSprite, {}));
    if (image) image->sprite = {};
}
