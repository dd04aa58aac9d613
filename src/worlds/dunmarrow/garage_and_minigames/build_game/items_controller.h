#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/abstract_item_model.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/build_game_configuration.h"

class BasicGridLayout;

namespace DM {

class ItemUIModel;
class UIScrollLooperDM;

/// The build game's row of items. Its own position marks the panel's upper edge, so its canvas needs a camera.
class ItemsController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ItemsController>& type);

    /// Fills the row from the category that has just been chosen, if one has.
    void DisplayCategoryItem();

    Engine::AssetRef<BuildGameConfiguration> localConfiguration;
    Engine::AssetRef<Engine::Template> template_;  ///< a cell
    Engine::Ref<UIScrollLooperDM> scroll;
    Engine::Ref<BasicGridLayout> content;
    std::vector<Engine::Ref<ItemUIModel>> itemModels;  ///< reused from category to category
    Engine::AssetRef<ItemsUIPanel> panel;

private:
    void Start() override;
};

}  // namespace DM
