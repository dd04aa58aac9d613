#pragma once

#include "engine/render/sprite.h"
#include "framework/content/data_asset_addressable.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace WX {

/// One costume (a paint job with its skin and door) or one sticker for the submarine.
struct PlayerCustomizationElement {
    static void Describe(Engine::Type<PlayerCustomizationElement>& type);

    static constexpr char kResources[] = "Marisel/Addressable_Resources/";

    /// Everything but the pictures; and it is bought, whatever the other says.
    void CopyFrom(const PlayerCustomizationElement& other);
    /// Puts a costume's picture on a renderer, on a plain material when this device cannot draw the renderer's own.
    static void ShowSprite(const Engine::Ref<Engine::SpriteRenderer>& renderer,
                           const Engine::AssetRef<Engine::Sprite>& sprite);
    void AssignSprite(Engine::Ref<Engine::SpriteRenderer> rend);
    void AssignDoorSprite(Engine::Ref<Engine::SpriteRenderer> rend);
    void AssignUIImage(Engine::Ref<Engine::Image> uiImage);
    bool IsDefault() const { return name.find("default") != std::string::npos; }

    std::string name;
    bool isCostume = true;
    bool bought = false;
    std::string spriteName = "Textures/Paintshop/Player/";
    std::string uiImageName = "Textures/Paintshop/UI/";
    std::string particlesName = "Textures/Paintshop/Particles/";
    std::string soundName;
    int price = 1;
    Engine::Vec3 position{0};  ///< of a sticker, on the submarine
    bool withDoor = false;     ///< a sticker that leaves the door showing
    std::string hexleyAnimationSkinName = "normal";
    Engine::Vec3 uiImageSize{1, 1, 0};
    bool justBought = false;

    Engine::AssetRef<Engine::Sprite> uiImageSprite;
    Engine::AssetRef<Engine::Sprite> doorSprite;
    Engine::AssetRef<Engine::Sprite> bodySprite;

private:
    using Cache = Engine::AssetRef<Engine::Sprite> PlayerCustomizationElement::*;
    void LoadSprite(const std::string& address, Cache cache, std::function<void(Engine::AssetRef<Engine::Sprite>)> use,
                    const char* failure);
};

namespace Manager {

/// The submarine's wardrobe: the costumes and stickers, what it wears, and the order in which stars would unlock them.
class PlayerCustomizationData : public DataAssetAddressable<PlayerCustomizationData> {
public:
    static void Describe(Engine::Type<PlayerCustomizationData>& type);

    static constexpr char kCurrentCostume[] = "current_costume";
    static constexpr char kCurrentDetail[] = "current_detail";

    /// Raised with the product that the stars now count towards; none, here.
    static Engine::Event<const PlayerCustomizationElement*>& OnProductUnlocked();

    /// There is never a product to unlock: every element is the child's from the start.
    void UpdateCurrentElementToBuy();
    void CopyBuyOrderDataArrayFromOtherArrays();
    /// The wardrobe's element of the button's name takes the button's copy.
    void CopyCustomizationElementFromPainthopUIElement(const PlayerCustomizationElement& buttonElement);
    static void ResetPlayerCustomization();
    static void PrepareForBuild();

    std::vector<PlayerCustomizationElement> customizationCostumes;
    std::vector<PlayerCustomizationElement> customizationDetails;
    std::vector<PlayerCustomizationElement> customizationOrderToBuy;
    PlayerCustomizationElement currentCostume;
    PlayerCustomizationElement currentDetail;
    PlayerCustomizationElement currentElementToBuy;
    Engine::AssetRef<Engine::Sprite> LastProductUnlockedSprite;
};

}  // namespace Manager

}  // namespace WX
