/*
 * Dresses the submarine: a costume is a body sprite, a door sprite and a skeleton skin, and a
 * sticker is one more sprite at its own position. Start applies what the wardrobe data records, at
 * once if the data is there and otherwise when it reports itself ready. A change first notes the
 * new element as current and then loads its sprites asynchronously; a finished load is shown only
 * if its element is still the current one. Saving copies the element into the shared data, from
 * which it can be put on again.
 */
#include "worlds/marisel/map/player/player_customization_marisel.h"

#include "engine/render/sprite_renderer.h"
#include "framework/core/logger.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/world/game_manager_marisel.h"

using namespace Engine;

namespace WX {

using Manager::PlayerCustomizationData;

void PlayerCustomizationMarisel::Describe(Type<PlayerCustomizationMarisel>& type) {
    using Self = PlayerCustomizationMarisel;
    type.Field("detailRenderer", &Self::detailRenderer).Required();
    type.Field("bodyRenderer", &Self::bodyRenderer).Required();
    type.Field("doorRenderer", &Self::doorRenderer);
    type.Field("defaultCostumeId", &Self::defaultCostumeId);
    type.Field("defaultDetailId", &Self::defaultDetailId);
}
ENGINE_REGISTER(PlayerCustomizationMarisel);

void PlayerCustomizationMarisel::Start() {
    QY::Trace("Player", "Called Player customization Start");
    if (Manager::GameManagerMarisel::PlayerCustomization()) {
        OnCustomizationInit(PlayerCustomizationData::Instance().Get(), true);
    } else {
        PlayerCustomizationData::OnDataAssetSingletonInitialized().Add(
            this, &PlayerCustomizationMarisel::OnCustomizationInit);
    }
    for (const Ref<SpriteRenderer>& renderer : {bodyRenderer, detailRenderer, doorRenderer}) {
        // The replacement is tried first, so it also takes place in the editor; only the error
        // message is held back there.
        if (renderer && renderer->ReplaceUnsupportedMaterial() && !GAManagerMarisel::InEditor())
            Log::Error("Material has an invalid shader. Temporarily creating new one");
    }
}

bool PlayerCustomizationMarisel::Ready() const {
    // The door is not required here, because the code that uses it tests it separately.
    return bodyRenderer && detailRenderer && PlayerCustomizationData::Instance();
}

bool PlayerCustomizationMarisel::StillShowing(const std::string& name, bool costume) const {
    return (costume ? currentCostume.name : currentDetail.name) == name;
}

// Serves both as the direct call from Start and as the listener for the data. An empty name means
// that nothing was recorded: the costume then falls back to the default, while the sticker is
// taken off.
void PlayerCustomizationMarisel::OnCustomizationInit(AssetRef<PlayerCustomizationData>, bool found) {
    const auto data = PlayerCustomizationData::Instance();
    if (!found || !data) return Log::Error("Player customization Instance not found!");
    if (data->currentCostume.name.empty()) {
        QY::Trace("Debug", "No start costume found");
        ResetToDefaultCostume();
    } else {
        QY::Trace("Debug", "Start Costume: {}", data->currentCostume.name);
        ChangeCostume(data->currentCostume, true);
    }
    if (data->currentDetail.name.empty()) {
        QY::Trace("Debug", "No start sticker found");
        RemoveDetail();
    } else {
        QY::Trace("Debug", "Start Sticker: {}", data->currentDetail.name);
        ChangeDetail(data->currentDetail, true);
    }
}

void PlayerCustomizationMarisel::ChangeCostume(const PlayerCustomizationElement& customization, bool saveToData) {
    if (!Ready()) return Log::Error("no detail renderer to remove detail or customization instance is null");
    // Set before the loads begin, because their callbacks compare against it. If the child picks A
    // and then B, A's late sprite finds B's name here and is dropped.
    currentCostume = customization;
    if (customization.spriteName.empty()) {
        bodyRenderer->Owner().SetActive(false);
        QY::Trace("Player", "is empty detail");
    } else {
        // The callback may run when the caller's element is gone, so the name and the renderer are
        // copied into it.
        const std::string name = customization.name;
        const Ref<SpriteRenderer> body = bodyRenderer;
        QY::AddressablesManager::LoadAssetAsync<Sprite>(
            PlayerCustomizationElement::kResources + customization.spriteName + ".png",
            {this,
             [this, name, body](AssetRef<Sprite> sprite) {
                 if (StillShowing(name, true)) PlayerCustomizationElement::ShowSprite(body, sprite);
             }},
            {this, [](std::string) { Log::Error("Could not retrive sprite for disguise!"); }});
        // The body is switched on without waiting for the load, and keeps the sprite it had until
        // the new one arrives.
        bodyRenderer->Owner().SetActive(true);
        const auto animation = Manager::PlayerControllerMarisel::Animation();
        if (animation && animation->skeleton) {
            animation->ChangeSkin(customization.hexleyAnimationSkinName);
        } else {
            Log::Error("Could not assign new costume!");
        }
    }
    // The door has a picture of its own: a sprite name of "diver" loads "diver.png" for the body
    // and "diver_door.png" here. Whether the door is visible is decided by the sticker, in
    // ChangeDetail and RemoveDetail.
    if (doorRenderer && !customization.spriteName.empty()) {
        const std::string name = customization.name;
        const Ref<SpriteRenderer> door = doorRenderer;
        QY::AddressablesManager::LoadAssetAsync<Sprite>(
            PlayerCustomizationElement::kResources + customization.spriteName + "_door.png",
            {this,
             [this, name, door](AssetRef<Sprite> sprite) {
                 if (StillShowing(name, true)) PlayerCustomizationElement::ShowSprite(door, sprite);
             }},
            {this, [](std::string) { Log::Error("Could not retrive sprite for disguise!"); }});
    }
    if (saveToData) SaveCostumeToData(customization);
}

void PlayerCustomizationMarisel::ResetToDefaultCostume() {
    QY::Trace("Player", "Reseting to default costume");
    const auto data = PlayerCustomizationData::Instance();
    if (!data) return;
    for (const PlayerCustomizationElement& costume : data->customizationCostumes) {
        // Part of the name is enough and the first match in the list wins, so "costume_default"
        // also matches "costume_default_2". Without a match the submarine keeps what it wears.
        if (costume.name.find(defaultCostumeId) != std::string::npos) return ChangeCostume(costume, true);
    }
}

void PlayerCustomizationMarisel::ChangeDetail(const PlayerCustomizationElement& customization, bool saveToData) {
    if (!Ready()) return Log::Error("no detail renderer to remove detail or customization instance is null");
    currentDetail = customization;
    if (customization.spriteName.empty()) {
        RemoveDetail();
        // RemoveDetail has just blanked currentDetail; putting the element back keeps its name, so
        // the save below records this choice and not an empty one.
        currentDetail = customization;
    } else {
        const std::string name = customization.name;
        const Ref<SpriteRenderer> sticker = detailRenderer;
        QY::AddressablesManager::LoadAssetAsync<Sprite>(
            PlayerCustomizationElement::kResources + customization.spriteName + ".png",
            {this,
             [this, name, sticker](AssetRef<Sprite> sprite) {
                 if (StillShowing(name, false)) PlayerCustomizationElement::ShowSprite(sticker, sprite);
             }},
            {this, [](std::string) { Log::Error("Could not retrive sprite for disguise!"); }});
        detailRenderer->GetTransform().SetLocalPosition(customization.position);
        detailRenderer->Owner().SetActive(true);
        // withDoor tells whether the door stays visible with this sticker; RemoveDetail brings the
        // door back.
        if (doorRenderer) doorRenderer->Owner().SetActive(customization.withDoor);
    }
    if (saveToData) SaveDetailsToData(currentDetail);
}

// Clears only what the submarine shows; the wardrobe data keeps its record. With the current name
// empty, a named sticker that is still loading is dropped when it arrives.
void PlayerCustomizationMarisel::RemoveDetail() {
    if (!detailRenderer) return Log::Error("no detail renderer to remove detail");
    if (doorRenderer) doorRenderer->Owner().SetActive(true);
    detailRenderer->sprite = nullptr;
    detailRenderer->Owner().SetActive(false);
    currentDetail = {};
    currentDetail.name.clear();
    currentDetail.spriteName.clear();
}

void PlayerCustomizationMarisel::SaveCostumeToData(const PlayerCustomizationElement& customization) {
    if (const auto data = PlayerCustomizationData::Instance()) data->currentCostume = customization;
}

void PlayerCustomizationMarisel::SaveDetailsToData(const PlayerCustomizationElement& customization) {
    if (const auto data = PlayerCustomizationData::Instance()) data->currentDetail = customization;
}

void PlayerCustomizationMarisel::ChangeCostumeToSavedOne() {
    if (const auto data = PlayerCustomizationData::Instance()) ChangeCostume(data->currentCostume, true);
}

void PlayerCustomizationMarisel::ChangeDetailToSavedOne() {
    const auto data = PlayerCustomizationData::Instance();
    if (!data) return;
    // An empty name stands for no sticker, so there is nothing to load.
    if (data->currentDetail.name.empty()) return RemoveDetail();
    ChangeDetail(data->currentDetail, true);
}

}  // namespace WX
