#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/scene/behaviour.h"
#include "engine/skeleton/skeleton_animation.h"

/// Gives a skeleton its data, which is loaded by address when it wakes.
class AssignAddressableSkeletonData : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignAddressableSkeletonData>& type);

    void Wake() override;
    void OnDestroy() override;

    Engine::AssetReference skeletonAssetData;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;  ///< this object's by default
    Engine::AssetRef<Engine::SkeletonData> loadedAsset;
    bool loaded = false;

private:
    void OnCompleted(Engine::AssetRef<Engine::SkeletonData> data);
};
