/*
 * Holds the wardrobe's data and puts its pictures on renderers and UI images. An element builds a
 * sprite address from its own paths; LoadSprite fetches it asynchronously, stores it in the
 * matching list element of PlayerCustomizationData and passes it to a callback that shows it. The
 * data class keeps costumes, details and a buying order as separate copies tied together by name,
 * so a change in one list reaches another only when it is copied over. Resetting marks the
 * elements as bought in memory and writes flags based on price to StoredSettings.
 */
#include "worlds/marisel/map/score/player_customization_data.h"

#include "engine/render/sprite_renderer.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/image.h"
#include "framework/core/logger.h"
#include "worlds/marisel/map/score/score_manager.h"

using namespace Engine;

namespace WX {

// The three sprite references are left out: they are caches that LoadSprite fills at run time.
void PlayerCustomizationElement::Describe(Type<PlayerCustomizationElement>& type) {
    using Self = PlayerCustomizationElement;
    type.Field("name", &Self::name);
    type.Field("isCostume", &Self::isCostume);
    type.Field("bought", &Self::bought);
    type.Field("spriteName", &Self::spriteName);
    type.Field("uiImageName", &Self::uiImageName);
    type.Field("particlesName", &Self::particlesName);
    type.Field("soundName", &Self::soundName);
    type.Field("price", &Self::price);
    type.Field("position", &Self::position);
    type.Field("withDoor", &Self::withDoor);
    type.Field("hexleyAnimationSkinName", &Self::hexleyAnimationSkinName);
    type.Field("uiImageSize", &Self::uiImageSize);
    type.Field("justBought", &Self::justBought);
}

void PlayerCustomizationElement::CopyFrom(const PlayerCustomizationElement& other) {
    name = other.name;
    isCostume = other.isCostume;
    spriteName = other.spriteName;
    uiImageName = other.uiImageName;
    price = other.price;
    position = other.position;
    withDoor = other.withDoor;
    hexleyAnimationSkinName = other.hexleyAnimationSkinName;
    uiImageSize = other.uiImageSize;
    particlesName = other.particlesName;
    soundName = other.soundName;
    justBought = other.justBought;
    bought = true;
}

void PlayerCustomizationElement::LoadSprite(const std::string& address, Cache cache,
                                            std::function<void(AssetRef<Sprite>)> use, const char* failure) {
    // The cache argument is a pointer to member that selects which of the three sprites is meant,
    // so one routine serves them all. A hit calls use at once, before this method returns;
    // otherwise use runs when the load completes.
    if (this->*cache) return use(this->*cache);
    // The element may move (it lives in a list): the load finds it again by its name.
    const std::string wanted = name;
    const bool costume = isCostume;
    QY::AddressablesManager::LoadAssetAsync<Sprite>(
        address,
        {Lifetime::OfRuntime(),
         [wanted, costume, cache, use](AssetRef<Sprite> sprite) {
             // The sprite is stored only in list elements of the same name and kind, so a costume
             // and a detail that share a name are not mixed up. A copy outside the lists, such as
             // currentCostume, still has the sprite shown through use, but its own cache is not
             // filled here.
             if (const auto data = Manager::PlayerCustomizationData::Instance()) {
                 for (auto* list : {&data->customizationCostumes, &data->customizationDetails}) {
                     for (PlayerCustomizationElement& element : *list) {
                         if (element.name == wanted && element.isCostume == costume) element.*cache = sprite;
                     }
                 }
             }
             QY::Trace("Player", "Result Successful. Sprite is: {}", sprite->Name());
             use(sprite);
         }},
        {Lifetime::OfRuntime(), [failure](std::string) {
             QY::Trace("Player", "Result Is error. ");
             Log::Error("{}", failure);
         }});
}

namespace {

// Reached from the load callbacks only, so a sprite that was already cached leaves no trace here.
// The material and shader are traced for the body alone.
void TraceLoaded(const Ref<SpriteRenderer>& renderer, bool body) {
    QY::Trace("Player", "Loaded body sprite");
    if (!body || !renderer) return;
    QY::Trace("Player", "Material: {}", renderer->material ? renderer->material->Name() : std::string("none"));
    if (renderer->material && renderer->material->shader)
        QY::Trace("Player", "Shader: {}", renderer->material->shader->Name());
}

}  // namespace

void PlayerCustomizationElement::ShowSprite(const Ref<SpriteRenderer>& renderer, const AssetRef<Sprite>& sprite) {
    if (!renderer) return;
    renderer->sprite = sprite;
    // Replacement is meant for a material whose shader exists and reports itself unsupported; a
    // missing material or shader is left as it is.
    if (!renderer->material || !renderer->material->shader || renderer->material->shader->IsSupported()) return;
    QY::Trace("Player", "Material not supported. Trying to create new sprites material");
    renderer->ReplaceUnsupportedMaterial();
    // Assigned again so that the renderer ends up with the wanted picture whatever the replacement
    // did to it.
    renderer->sprite = sprite;
}

void PlayerCustomizationElement::AssignSprite(Ref<SpriteRenderer> rend) {
    QY::Trace("Player", "Assigning body sprite");
    // Testing the cache here sends a known sprite straight to ShowSprite, without the traces that
    // follow a load.
    if (bodySprite) return ShowSprite(rend, bodySprite);
    LoadSprite(
        kResources + spriteName + ".png", &PlayerCustomizationElement::bodySprite,
        [rend](AssetRef<Sprite> sprite) {
            ShowSprite(rend, sprite);
            TraceLoaded(rend, true);
        },
        "Could not retrive sprite for disguise!");
}

void PlayerCustomizationElement::AssignDoorSprite(Ref<SpriteRenderer> rend) {
    QY::Trace("Player", "Assigning door sprite");
    if (doorSprite) return ShowSprite(rend, doorSprite);
    // A spriteName of "Textures/Paintshop/Player/red" leads to
    // "Marisel/Addressable_Resources/Textures/Paintshop/Player/red_door.png"; the body uses the
    // same path without "_door".
    LoadSprite(
        kResources + spriteName + "_door.png", &PlayerCustomizationElement::doorSprite,
        [rend](AssetRef<Sprite> sprite) {
            ShowSprite(rend, sprite);
            TraceLoaded(rend, false);
        },
        "Could not retrive sprite for disguise!");
}

void PlayerCustomizationElement::AssignUIImage(Ref<Image> uiImage) {
    // Set at once, without waiting for the load; the callback tests the image again because it can
    // be gone by then.
    if (uiImage) uiImage->preserveAspect = true;
    LoadSprite(
        kResources + uiImageName + ".png", &PlayerCustomizationElement::uiImageSprite,
        [uiImage](AssetRef<Sprite> sprite) {
            if (uiImage) uiImage->sprite = sprite;
        },
        "Could not load sprite");
}

namespace Manager {

void PlayerCustomizationData::Describe(Type<PlayerCustomizationData>& type) {
    using Self = PlayerCustomizationData;
    type.Field("customizationCostumes", &Self::customizationCostumes);
    type.Field("customizationDetails", &Self::customizationDetails);
    type.Field("customizationOrderToBuy", &Self::customizationOrderToBuy);
    type.Field("currentCostume", &Self::currentCostume);
    type.Field("currentDetail", &Self::currentDetail);
    type.Field("currentElementToBuy", &Self::currentElementToBuy);
}
ENGINE_REGISTER(PlayerCustomizationData);

Event<const PlayerCustomizationElement*>& PlayerCustomizationData::OnProductUnlocked() {
    struct Shared {
        Event<const PlayerCustomizationElement*> unlocked;
    };
    return State<Shared>().unlocked;
}

void PlayerCustomizationData::UpdateCurrentElementToBuy() {
    QY::Trace("Debug", "No product to unlock found");
    if (const auto score = ScoreManager::Instance()) score->RestartNumberOfStars();
    // Listeners get null as the product and must test it before use. The star count is restarted
    // before they run.
    OnProductUnlocked().Invoke(nullptr);
}

// Updates entries already in customizationOrderToBuy and adds none, so their order stays. Costumes
// go first; if a detail has the same name, its values are the ones that remain.
void PlayerCustomizationData::CopyBuyOrderDataArrayFromOtherArrays() {
    for (const auto* list : {&customizationCostumes, &customizationDetails}) {
        for (const PlayerCustomizationElement& element : *list) {
            const auto namesake =
                std::ranges::find(customizationOrderToBuy, element.name, &PlayerCustomizationElement::name);
            if (namesake != customizationOrderToBuy.end()) namesake->CopyFrom(element);
        }
    }
}

void PlayerCustomizationData::CopyCustomizationElementFromPainthopUIElement(
    const PlayerCustomizationElement& buttonElement) {
    // The button's isCostume alone picks the list that is searched, and a name not found there
    // changes nothing.
    auto& list = buttonElement.isCostume ? customizationCostumes : customizationDetails;
    const auto namesake = std::ranges::find(list, buttonElement.name, &PlayerCustomizationElement::name);
    if (namesake != list.end()) namesake->CopyFrom(buttonElement);
}

void PlayerCustomizationData::ResetPlayerCustomization() {
    const auto data = Instance();
    if (!data) return QY::Trace("Debug", "No instance found, returning");
    StoredSettings::SetInt(ScoreManager::kStars, 0);
    const auto reset = [](std::vector<PlayerCustomizationElement>& list, bool costume,
                          PlayerCustomizationElement& worn) {
        for (PlayerCustomizationElement& element : list) {
            element.isCostume = costume;
            // The element's name doubles as its storage key. The stored flag follows the price, so
            // a price of 0 stores 1 and a price of 5 stores 0, while the bought field in memory
            // becomes true for both.
            StoredSettings::SetInt(element.name, element.price < 1 ? 1 : 0);
            element.bought = true;
            element.justBought = false;
            // Copied after the fields above are set, so that the worn copy has them too. If
            // several names contain "default", the last one stays; if none does, the worn element
            // is unchanged.
            if (element.IsDefault()) worn = element;
        }
    };
    reset(data->customizationCostumes, true, data->currentCostume);
    reset(data->customizationDetails, false, data->currentDetail);
    data->CopyBuyOrderDataArrayFromOtherArrays();
    // The copy above passes over entries that have no namesake in either list, so the flags are
    // set here for the whole buying order.
    for (PlayerCustomizationElement& element : data->customizationOrderToBuy) {
        element.bought = true;
        element.justBought = false;
    }
    StoredSettings::SetString(kCurrentCostume, "");
    StoredSettings::SetString(kCurrentDetail, "");
}

void PlayerCustomizationData::PrepareForBuild() {
    QY::Trace("Debug", "***Preparing Player Customization Data for Build");
    const auto data = Instance();
    if (!data) return QY::Trace("Debug", "No instance found, returning");
    const auto free = [](const PlayerCustomizationElement& element) { return element.price < 1; };
    if (const auto costume = std::ranges::find_if(data->customizationCostumes, free);
        costume != data->customizationCostumes.end()) {
        data->currentCostume = *costume;
    }
    if (const auto detail = std::ranges::find_if(data->customizationDetails, free);
        detail != data->customizationDetails.end()) {
        data->currentDetail = *detail;
    }
    // Runs after the choices above, so an element with "default" in its name replaces the free one
    // picked there. The first free element remains worn only where no name in its list contains
    // "default".
    ResetPlayerCustomization();
    QY::Trace("Debug", "***Player Customization Data prepared for Build without errors");
}

}  // namespace Manager

}  // namespace WX
