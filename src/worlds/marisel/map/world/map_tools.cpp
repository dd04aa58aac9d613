/*
 * Small independent helpers for the maps: one sorts a backdrop mesh, one resets the submarine's
 * looks, one gives access to a local data asset, and one holds switches for editor drawings. They
 * share no state with one another.
 */
#include "worlds/marisel/map/world/map_tools.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "framework/core/data_manager.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_customization_marisel.h"
#include "worlds/marisel/map/score/player_customization_data.h"

using namespace Engine;

namespace WX {

void SetLayerSortingOrderMarisel::Describe(Type<SetLayerSortingOrderMarisel>& type) {
    type.Field("sortingLayer", &SetLayerSortingOrderMarisel::sortingLayer);
    type.Field("sortingOrder", &SetLayerSortingOrderMarisel::sortingOrder);
}
ENGINE_REGISTER(SetLayerSortingOrderMarisel);

// The values are copied once, so changing the fields after Start does not move the mesh. An object
// without a MeshRenderer is left alone.
void SetLayerSortingOrderMarisel::Start() {
    const auto mesh = GetComponent<MeshRenderer>();
    if (!mesh) return;
    mesh->sortingLayer = sortingLayer;
    mesh->order = sortingOrder;
}

void DebugBuildResetProducts::Describe(Type<DebugBuildResetProducts>& type) {
    type.Operation("ResetCustomization", &DebugBuildResetProducts::ResetCustomization);
}
ENGINE_REGISTER(DebugBuildResetProducts);

void DebugBuildResetProducts::Start() {
    if (const auto button = GetComponent<Button>())
        button->onClick.Add(this, &DebugBuildResetProducts::ResetCustomization);
}

// The stored customization is reset first, whether or not a submarine exists. The costume and
// sticker are then changed on the live one, if there is one.
void DebugBuildResetProducts::ResetCustomization() {
    Manager::PlayerCustomizationData::ResetPlayerCustomization();
    if (const auto wardrobe = Manager::PlayerControllerMarisel::Customization()) {
        wardrobe->ResetToDefaultCostume();
        wardrobe->RemoveDetail();
    }
}

void LocalDataManagerMarisel::Describe(Type<LocalDataManagerMarisel>& type) {
    type.Field("UserSession", &LocalDataManagerMarisel::UserSession);
    type.Field("LocalFilePaths", &LocalDataManagerMarisel::LocalFilePaths);
}
ENGINE_REGISTER(LocalDataManagerMarisel);

// The asset is looked up once and its AssetRef is kept in the shared state, while callers get a
// weak reference.
Ref<LocalDataManagerMarisel> LocalDataManagerMarisel::Instance() {
    struct Loaded {
        AssetRef<LocalDataManagerMarisel> asset;
        bool tried = false;
    };
    Loaded& loaded = State<Loaded>();
    if (!loaded.tried) {
        // Marked before the lookup and whatever its result, so a missing asset is not searched for
        // again on each call.
        loaded.tried = true;
        loaded.asset = Assets::FindResource<LocalDataManagerMarisel>(kResourceName);
    }
    return loaded.asset.Weak();
}

// Empties the list only; the files that it names are not touched. The call may itself be what
// first loads the asset.
void LocalDataManagerMarisel::ClearLocalPathsStatic() {
    if (const auto data = Instance()) data->LocalFilePaths.clear();
}

// Goes to the framework's user info, not to the UserSession held by this asset.
void LocalDataManagerMarisel::ClearUserDataWithoutStoredSettingsStatic() {
    if (const auto user = QY::DataManager::UserInfo()) user->ClearData();
}

}  // namespace WX

namespace WX::Manager {

// ShowGizmos() reads only showGizmos, and answers false while there is no instance. The other
// switches are independent of it, so a drawing that should obey both has to test both.
void GizmosMapManager::Describe(Type<GizmosMapManager>& type) {
    type.Field("showGizmos", &GizmosMapManager::showGizmos);
    type.Field("showFishZones", &GizmosMapManager::showFishZones);
    type.Field("showCameraSizes", &GizmosMapManager::showCameraSizes);
    type.Field("showAnimationTriggers", &GizmosMapManager::showAnimationTriggers);
    type.Field("showBezierPaths", &GizmosMapManager::showBezierPaths);
    type.Field("showBubbleZones", &GizmosMapManager::showBubbleZones);
}
ENGINE_REGISTER(GizmosMapManager);

}  // namespace WX::Manager
