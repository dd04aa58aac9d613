#include "engine/skeleton/skeleton_data.h"

#include "engine/assets/asset_loader.h"

namespace Engine {
namespace {

void Load(SkeletonData& data, PackedAsset& packed, ReadContext& context) {
    data.rig = Rig::Read(packed.data, context);
    Codec<decltype(data.sprites)>::Read(packed.data["sprites"], data.sprites, context);
}

const LoaderRegistration<SkeletonData> kLoader("rig", Load);

}  // namespace
}  // namespace Engine
