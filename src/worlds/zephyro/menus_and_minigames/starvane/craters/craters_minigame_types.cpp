/*
 * Names the food's fields for the engine's type system; only the sidebar picture is required,
 * because the copy uses it too while commonSprite is set.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_types.h"

using namespace Engine;

void CraterMinigameItemData::Describe(Type<CraterMinigameItemData>& type) {
    using Self = CraterMinigameItemData;
    type.Field("sidebarSprite", &Self::sidebarSprite).Required();
    type.Field("commonSprite", &Self::commonSprite);
    type.Field("instanceSprite", &Self::instanceSprite);
    type.Field("skinName", &Self::skinName);
    type.Field("color", &Self::color);
}
ENGINE_REGISTER(CraterMinigameItemData);
