#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/modular/variables.h"

/// Fills a UI image with a sprite that is no part of its scene. One that came by address is let go while it is hidden.
class SpriteForImageLoader : public Engine::Behaviour {
public:
    enum class LoadFrom { addressables, resources };

    static void Describe(Engine::Type<SpriteForImageLoader>& type);

    void LoadSprite();
    /// Lets go of the sprite in the next frame, unless it is being shown again by then.
    void UnloadAsync();

    LoadFrom loadFrom = LoadFrom::addressables;
    bool loadOnEnabled = true;
    bool useModularVariable = true;  ///< when there is one; else `spriteAddress`
    Engine::AssetRef<QY::Modular::StringVariable> spriteAddressVariable;
    std::string spriteAddress;
    Engine::Ref<Engine::Image> image;  ///< its object's own by default

private:
    void Wake() override { m_loadFrom = loadFrom; }
    void OnEnable() override;
    void OnDisable() override;

    void LoadFromResources(const std::string& path);
    void OnAddressableSpriteLoaded(Engine::AssetRef<Engine::Sprite> sprite);
    void OnAddressableSpriteError();
    Engine::Task<> Release(bool unlessShownAgain);

    Engine::AssetRef<Engine::Sprite> m_loadedSprite;
    LoadFrom m_loadFrom = LoadFrom::addressables;
};
