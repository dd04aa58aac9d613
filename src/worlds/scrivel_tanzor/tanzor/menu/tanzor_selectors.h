#pragma once

#include <vector>

#include "worlds/scrivel_tanzor/catalogue/menu_tiles.h"
#include "worlds/scrivel_tanzor/tanzor/tanzor_data_asset.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class VectorImage;
}  // namespace Engine

namespace VBTANZOR {

class TanzorMenuTile : public Catalogues::MenuTile {
public:
    void ResetSiblingOrder() { ResetSibling(); }

protected:
    /// False, with nothing done, while the menu is between two panes.
    bool AnswerTap(Engine::Ref<Engine::Transform> swelling);
};

/// The button of one category.
class TanzorCategorySelectorUI : public TanzorMenuTile {
public:
    static void Describe(Engine::Type<TanzorCategorySelectorUI>& type);

    void Initialize(CategoryTanzorData& category);
    void UpdateIsNewUI();
    void OpenTanzorMenu();

    Engine::Ref<Engine::VectorImage> categorySVGImage;
    Engine::Ref<Engine::Transform> tweenParent;
    std::vector<Engine::Ref<Engine::SceneObject>> newScrivelSpecialSceneObjects;  ///< shown while it is new
    Engine::Ref<Engine::Button> openCategoryButton;
    Engine::Ref<Engine::Image> boxImage;

private:
    Engine::AssetRef<Managers::TanzorDataAsset> m_catalogue;  ///< holds `categoryData`
    CategoryTanzorData* categoryData = nullptr;
};

/// The thumbnail of one jigsaw.
class TanzorSelectionImageSelector : public TanzorMenuTile {
public:
    static void Describe(Engine::Type<TanzorSelectionImageSelector>& type);

    /// Ends when the picture has loaded, or failed to.
    Engine::Routine Initialize(TanzorElementData* jigsaw);
    void SetTanzorTexture(Engine::AssetRef<Engine::Texture> texture);
    void OnTanzorClicked();

    bool isTanzorOfTheWeek = false;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Transform> parentTween;
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Image> frameImage;
    Engine::AssetRef<Engine::Texture> tanzorTexture;

private:
    void OnDestroy() override;

    Engine::AssetRef<Managers::TanzorDataAsset> m_catalogue;  ///< holds `tanzorData`
    TanzorElementData* tanzorData = nullptr;
};

}  // namespace VBTANZOR
