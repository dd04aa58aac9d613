#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/vector_image.h"
#include "framework/sound/sound_string.h"
#include "worlds/scrivel_tanzor/catalogue/menu_tiles.h"
#include "worlds/scrivel_tanzor/scrivel/scrivel_data_asset.h"

namespace VBSCRIVEL {

inline constexpr char kPencilSound[] = "scrivel_sfx_pencil_surface_one_shot.ogg";

/// A tile of the menus. When tapped it bounces, in front of its neighbours.
class ScrivelMenuTile : public Catalogues::MenuTile {
public:
    static void Describe(Engine::Type<ScrivelMenuTile>& type);

    Engine::Ref<Engine::Button> button;          ///< none: its own
    Engine::Ref<Engine::Transform> tweenParent;  ///< what bounces; none: the first child

protected:
    void BindButton(Engine::Callback<> onClick);
    void Bounce();
};

/// A category: opens its pages.
class CategoryScrivelSelector : public ScrivelMenuTile {
public:
    static void Describe(Engine::Type<CategoryScrivelSelector>& type);

    void Init(CategoryScrivelData& category);
    void UpdateIsNewUI();
    void OpenCategory();

    Engine::Ref<Engine::VectorImage> imageRenderer;
    std::vector<Engine::Ref<Engine::SceneObject>> newScrivelSpecialSceneObjects;

private:
    CategoryScrivelData* data = nullptr;
};

/// A page: opens it on the canvas.
class ScrivelSelectPaintingAndLoadGameScene : public ScrivelMenuTile {
public:
    static void Describe(Engine::Type<ScrivelSelectPaintingAndLoadGameScene>& type);

    /// Ends when the outline has loaded, or has failed to.
    Engine::Routine Initialize(ScrivelElementData* page);
    Engine::Routine AssignScrivelAsset();
    void SetScrivelTexture(Engine::AssetRef<Engine::Sprite> svgAsset) { image->sprite = std::move(svgAsset); }
    /// The menus show no saved paintings.
    void AssignSavedScrivel() const;
    void LoadMainGame();

    Engine::Ref<Engine::VectorImage> image;  ///< none: its own
    Engine::Ref<Engine::RectTransform> maskForSavedScrivel;
    Engine::Ref<Engine::RawImage> savedScrivelRawImage;
    bool isScrivelOfTheWeek = false;
    SoundString onClickedSound{kPencilSound};

private:
    ScrivelElementData* scrivelElementData = nullptr;
};

}  // namespace VBSCRIVEL
