#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/render/vector_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/vector_image.h"

/// Fills a vector renderer, or else a vector image, with a picture that is loaded by address when it wakes.
class AssignAddressableSVGAsset : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignAddressableSVGAsset>& type);

    void Wake() override;
    void OnDestroy() override;

    Engine::AssetReference svgAssetRef;
    Engine::Ref<Engine::VectorRenderer> rend;  ///< this object's by default
    Engine::Ref<Engine::VectorImage> uiRend;   ///< likewise
    bool loadOnlyIfVectorGraphicsIsNull = true;
    bool loaded = false;
    Engine::AssetRef<Engine::Sprite> loadedAsset;

private:
    /// The picture of the renderer or image to fill; null when there is neither.
    Engine::AssetRef<Engine::Sprite>* FindGraphic();
    void OnCompleted(Engine::AssetRef<Engine::Sprite> asset);
};
