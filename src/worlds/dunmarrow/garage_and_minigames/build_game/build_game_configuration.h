#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

/// What the build game's panel offers.
class BuildGameConfiguration : public Engine::DataAsset {
public:
    struct Item {
        static void Describe(Engine::Type<Item>& type);

        std::string label;
        bool available = true;  ///< it is shown either way
        Engine::AssetRef<Engine::Sprite> icon;
        Engine::AssetRef<Engine::Template> template_;  ///< its root has a `DM.AbstractItemModel`
        std::string remoteIconUrl;
    };

    struct Category {
        static void Describe(Engine::Type<Category>& type);

        std::string label;
        bool available = true;
        Engine::AssetRef<Engine::Sprite> icon;
        Engine::Color cellBackground;
        std::string remoteIconUrl;
        std::vector<Item> items;
        bool IsSelected = false;  ///< from the tap on its cell until the item list has shown it
    };

    struct CategoryContainer {
        std::vector<Category>& categories;
    };

    static void Describe(Engine::Type<BuildGameConfiguration>& type);

    CategoryContainer GetSerializableFormat() { return {categories}; }

    std::vector<Category> categories;
};
