/*
 * Loads a rig asset in two reads of the same packed data, the rig and then its "sprites" entry;
 * `ReadWhole` goes over both without filling a `SkeletonData`.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/assets/asset_loader.h"

namespace Engine {
namespace {

using Sprites = decltype(SkeletonData::sprites);

void Load(SkeletonData& data, PackedAsset& packed, ReadContext& context) {
    data.rig = Rig::Read(packed.data, context);
    Codec<Sprites>::Read(packed.data["sprites"], data.sprites, context);
}

void ReadWhole(const PackedAsset& packed, ReadContext& context) {
    Rig::Read(packed.data, context);
    kErasedCodec<Sprites>.check(packed.data["sprites"], context);
}

const LoaderRegistration<SkeletonData> kLoader("rig", Load, {}, ReadWhole);

}  // namespace
}  // namespace Engine
