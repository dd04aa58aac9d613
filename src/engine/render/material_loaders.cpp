// Loads shaders and materials.

#include "engine/assets/asset_loader.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

template <class T>
void LoadFields(T& asset, PackedAsset& packed, ReadContext& context) {
    Codec<T>::Read(packed.data, asset, context);
}

const LoaderRegistration<Shader> kShaderLoader("shader", LoadFields<Shader>);
const LoaderRegistration<Material> kMaterialLoader("material", LoadFields<Material>);

}  // namespace
}  // namespace Engine
