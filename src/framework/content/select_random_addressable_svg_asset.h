#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

/// Gives its object's vector renderer one picture, picked at random and loaded by address.
class SelectRandomAddressableSVGAsset : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SelectRandomAddressableSVGAsset>& type);

    void Start() override;

    std::string commonAddressPath;
    std::vector<std::string> svgAssets;
    Engine::AssetRef<Engine::Sprite> asset;

private:
    std::string AddressOf(const std::string& name) const;
    void OnCompleted(Engine::AssetRef<Engine::Sprite> loaded);
};
