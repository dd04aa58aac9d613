/*
 * Binds the asset's fields to the names that data uses for them and registers the type. Renaming a
 * string here cuts off data already written with it.
 */
#include "worlds/dunmarrow/driving/world/dunmarrow_settings_data_asset.h"

void DunmarrowSettingsDataAsset::Describe(Engine::Type<DunmarrowSettingsDataAsset>& type) {
    type.Field("groundColor", &DunmarrowSettingsDataAsset::groundColor);
    type.Field("isChristmas", &DunmarrowSettingsDataAsset::isChristmas);
    type.Field("christmasGroundColor", &DunmarrowSettingsDataAsset::christmasGroundColor);
}
ENGINE_REGISTER(DunmarrowSettingsDataAsset);
