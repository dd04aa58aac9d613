#pragma once

#include "engine/render/shader.h"

namespace Engine {

/// A shader with values for its properties. Whatever the shader, "_MainTex" is the picture of a mesh or a line and
/// "_MainTex_ST" its tiling; "_Color" tints, unless the shader declares it for a use of its own.
class Material : public DataAsset, public PropertyBlock {
public:
    static void Describe(Type<Material>& type);

    /// Takes the shader's defaults for what the data leaves out.
    void AfterLoad() override;
    AssetRef<Material> Copy() const;
    /// Replaces `material` with a copy, unless it is the copy that `own` remembers.
    static const AssetRef<Material>& Unshare(AssetRef<Material>& material, Ref<Material>& own);
    /// For the packer: reports those of `values` that this material's shader would never read.
    void CheckNames(const PropertyBlock& values, Checker& checker) const;

    AssetRef<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(AssetRef<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// None draws the picture as it is.
    AssetRef<Shader> shader;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace Engine
