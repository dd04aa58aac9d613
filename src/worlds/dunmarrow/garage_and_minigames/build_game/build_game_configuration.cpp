/*
 * Describes the build game's data to the engine by field name: a configuration holds categories,
 * and each category holds its items.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/build_game_configuration.h"

using namespace Engine;

void BuildGameConfiguration::Item::Describe(Type<Item>& type) {
    type.Field("label", &Item::label);
    type.Field("available", &Item::available);
    type.Field("icon", &Item::icon);
    type.Field("template", &Item::template_);
    type.Field("remoteIconUrl", &Item::remoteIconUrl);
}

// `IsSelected` is left out on purpose of the described fields: it is running state, which
// `CategoryController` sets and clears as cells are chosen.
void BuildGameConfiguration::Category::Describe(Type<Category>& type) {
    type.Field("label", &Category::label);
    type.Field("available", &Category::available);
    type.Field("icon", &Category::icon);
    type.Field("cellBackground", &Category::cellBackground);
    type.Field("remoteIconUrl", &Category::remoteIconUrl);
    type.Field("items", &Category::items);
}

void BuildGameConfiguration::Describe(Type<BuildGameConfiguration>& type) {
    type.Field("categories", &BuildGameConfiguration::categories);
}
ENGINE_REGISTER(BuildGameConfiguration);
