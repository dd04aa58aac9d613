#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/game_event.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/build_game_configuration.h"

namespace Engine {
class Button;
class GridLayout;
class Image;
}  // namespace Engine

namespace DM {

/// One cell of the category bar.
class CategoryModel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CategoryModel>& type);

    void Show(const BuildGameConfiguration::Category& category);

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Button> button;
};

/// The build game's bar of categories. One is always chosen, and its cell is larger.
class CategoryController : public Engine::Behaviour {
public:
    struct LayoutGroupUtility {
        static void Describe(Engine::Type<LayoutGroupUtility>& type);

        Engine::Vec2 cellSize{0};
        Engine::Vec2 cellSizeIncreased{0};
        Engine::Vec2 spacing{0};
        int topPadding = 0;
    };

    static void Describe(Engine::Type<CategoryController>& type);

    void SetLayoutParamsAccordingToDevice() { m_layout = bigratioLayout; }
    void UpdateContentLayout();

    Engine::AssetRef<BuildGameConfiguration> configuration;
    Engine::AssetRef<Engine::Template> template_;  ///< a cell
    Engine::Ref<Engine::GridLayout> content;
    std::vector<Engine::Ref<CategoryModel>> categoryModels;  ///< cells that the scene brings are used first
    Engine::AssetRef<QY::Modular::GameEvent> clickEvent;
    LayoutGroupUtility bigratioLayout;
    float increaseSizeDuration = 0;  ///< seconds

private:
    void Start() override;

    void Select(size_t category, size_t cell);

    LayoutGroupUtility m_layout;
    Engine::Ref<CategoryModel> m_selectedCell;
    size_t m_categorySelectedIndex = 0;
};

}  // namespace DM
