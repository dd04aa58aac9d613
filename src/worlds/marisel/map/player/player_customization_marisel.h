#pragma once

#include "engine/scene/behaviour.h"
#include "worlds/marisel/map/score/player_customization_data.h"

namespace Engine {
class SpriteRenderer;
}

namespace WX {

/// Puts a costume and a sticker on the submarine.
class PlayerCustomizationMarisel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayerCustomizationMarisel>& type);

    /// With `saveToData` the wardrobe records it as worn, for the rest of the visit.
    void ChangeCostume(const PlayerCustomizationElement& customization, bool saveToData);
    void ChangeDetail(const PlayerCustomizationElement& customization, bool saveToData);
    void ResetToDefaultCostume();
    void RemoveDetail();
    void SaveCostumeToData(const PlayerCustomizationElement& customization);
    void SaveDetailsToData(const PlayerCustomizationElement& customization);
    void ChangeCostumeToSavedOne();
    void ChangeDetailToSavedOne();
    void OnCustomizationInit(Engine::AssetRef<Manager::PlayerCustomizationData> instance, bool found);

    Engine::Ref<Engine::SpriteRenderer> detailRenderer;
    Engine::Ref<Engine::SpriteRenderer> bodyRenderer;
    Engine::Ref<Engine::SpriteRenderer> doorRenderer;
    std::string defaultCostumeId = "costume_default";
    std::string defaultDetailId = "sticker_default";

    PlayerCustomizationElement currentCostume;  ///< what it shows now; the name is empty for none
    PlayerCustomizationElement currentDetail;

private:
    void Start() override;
    bool Ready() const;
    /// A load that ends after the child has chosen something else only fills the cache.
    bool StillShowing(const std::string& name, bool costume) const;
};

}  // namespace WX
