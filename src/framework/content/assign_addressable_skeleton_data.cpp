/*
 * Loads skeleton data by address and gives it to a skeleton component. Wake starts the load,
 * OnCompleted assigns the result or gives it back, and `loaded` tells OnDestroy whether a release
 * is still owed.
 */
#include "framework/content/assign_addressable_skeleton_data.h"

#include "framework/content/addressables_manager.h"

using namespace Engine;

void AssignAddressableSkeletonData::Describe(Type<AssignAddressableSkeletonData>& type) {
    type.Field("skeletonAssetData", &AssignAddressableSkeletonData::skeletonAssetData).Required();
    type.Field("skeleton", &AssignAddressableSkeletonData::skeleton);
}
ENGINE_REGISTER(AssignAddressableSkeletonData);

void AssignAddressableSkeletonData::Wake() {
    if (!skeleton) skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) return;
    QY::AddressablesManager::LoadAssetAsync<SkeletonData>(skeletonAssetData,
                                                          {this, &AssignAddressableSkeletonData::OnCompleted});
}

void AssignAddressableSkeletonData::OnCompleted(AssetRef<SkeletonData> data) {
    loadedAsset = data;
    // The component is tested again because the load may end well after Wake found it.
    loaded = data && skeleton;
    if (loaded) return skeleton->SetData(data);
    Log::Error("Address: could not find or assign the skeleton data");
    QY::AddressablesManager::ReleaseAsset(loadedAsset);
}

void AssignAddressableSkeletonData::OnDestroy() {
    // A failed load was already given back in OnCompleted, so `loaded` keeps it from being
    // released twice.
    if (loaded) QY::AddressablesManager::ReleaseAsset(std::exchange(loadedAsset, nullptr));
}
