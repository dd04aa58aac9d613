#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "worlds/marisel/map/score/player_customization_data.h"

class UIScrollLooper;

namespace Engine {
class Button;
class Image;
class ParticleSystem;
}  // namespace Engine

namespace WX {

class PaintshopController;

/// One button of the paint shop: its own copy of a costume or a sticker, which the submarine puts on at a tap.
class PaintshopUICustomizationElement : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PaintshopUICustomizationElement>& type);

    void InitializeUI(Engine::Ref<PaintshopController> controller, Engine::Ref<UIScrollLooper> scrollLooper, int index);
    void UpdateUIElement();
    void OnButtonClicked();

    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::Image> imageRenderer;
    Engine::Ref<Engine::Image> star;
    PlayerCustomizationElement customization;

private:
    void FindImages();

    int index = -1;
    Engine::Ref<UIScrollLooper> scrollLooper;
    Engine::Ref<PaintshopController> controller;
};

/// The paint shop: two rows of costumes and stickers, the submarine parked to try them on, and the way back to the map.
class PaintshopController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PaintshopController>& type);

    void UpdateSelectedUI();
    void AllowChangeCostumeDependingOnSelectedElements();
    void ShowCaseNotAvailableProduct(Engine::Ref<PaintshopUICustomizationElement> playerUIToBuy);
    void OnConfirmButtonClicked();
    void OnGoBackButtonClicked();
    void Select(const PlayerCustomizationElement& element);
    /// The submarine's worn elements become the selection; false, after an error, while the wardrobe or the
    /// submarine is not there yet.
    bool TakeCurrentElements();
    /// Without a name: the analytics' word for it, once "costume", "disguise", "sticker" and "_" are gone.
    static std::string ElementCode(const std::string& name);

    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> goBackButton;
    Engine::Ref<Engine::ParticleSystem> productBoughtParticles;
    Engine::Ref<Engine::ParticleSystem> productSelectedParticles;
    Engine::AssetRef<Engine::Sprite> selectedSprite;
    Engine::AssetRef<Engine::Sprite> notSelectedSprite;
    std::string confirmSound = "Paintshop/sfx_customization_confirm";
    Engine::Ref<UIScrollLooper> costumesUIScrollLooper;
    Engine::Ref<UIScrollLooper> detailsUIScrollLooper;
    Engine::Ref<PaintshopUICustomizationElement> costumesUIPrefab;
    Engine::Ref<PaintshopUICustomizationElement> detailsUIPrefab;

    PlayerCustomizationElement currentCostume;
    PlayerCustomizationElement currentDetail;

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Routine Begin();
    void BuildList(const std::vector<PlayerCustomizationElement>& elements, Engine::Ref<UIScrollLooper> looper,
                   Engine::Ref<PaintshopUICustomizationElement> prefab);
    void ReportFinalChoice();
    void Leave();

    std::vector<Engine::Ref<PaintshopUICustomizationElement>> m_uiElements;
};

}  // namespace WX
