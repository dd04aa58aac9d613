// Loads shaders and materials.

#include "engine/assets/asset_loader.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

template <class T>
void LoadFields(T& asset, PackedAsset& packed, ReadContext& context) {
    // Nothing is returned, so a problem in the data can only be told through `context`.
    Codec<T>::Read(packed.data, asset, context);
}

template <class T>
void CheckFields(const PackedAsset& packed, ReadContext& context) {
    TypeOf<T>().Check(packed.data, context);
}

// Both objects stand at namespace scope, so their constructors run during static initialisation,
// without a call from elsewhere.
const LoaderRegistration<Shader> kShaderLoader("shader", LoadFields<Shader>, {}, CheckFields<Shader>);
const LoaderRegistration<Material> kMaterialLoader("material", LoadFields<Material>, {}, CheckFields<Material>);

}  // namespace
}  // namespace Engine
