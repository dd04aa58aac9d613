#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"

/// Foods and aliens match when their colours are equal.
enum class CratersMinigameColor : int32_t { Null = 0, None, Blue, Green, Orange, Pink, Purple, Red, Yellow };

/// One food: its icon, the picture of the copy under the finger, and the skin of the alien that eats it.
class CraterMinigameItemData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CraterMinigameItemData>& type);

    CratersMinigameColor Color() const { return color; }
    const Engine::AssetRef<Engine::Sprite>& SidebarSprite() const { return sidebarSprite; }
    const Engine::AssetRef<Engine::Sprite>& InstanceSprite() const {
        return commonSprite ? sidebarSprite : instanceSprite;
    }
    const std::string& SkinName() const { return skinName; }

    Engine::AssetRef<Engine::Sprite> sidebarSprite;
    bool commonSprite = true;  ///< the copy shows the icon too
    Engine::AssetRef<Engine::Sprite> instanceSprite;
    std::string skinName;
    CratersMinigameColor color = CratersMinigameColor::None;
};
