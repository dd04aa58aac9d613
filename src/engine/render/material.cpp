/*
 * Describes a material to the type system, fills it out after loading with the properties its
 * shader declares, and copies it. The values live in the entry list inherited from PropertyBlock:
 * those from data are there first, and AfterLoad appends only ids that are still absent.
 */
#include "engine/render/material.h"

namespace Engine {

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader);
    type.Field("blend", &Material::blend);
    type.Field("properties", &Material::m_entries);
    type.Check([](const Material& self, Checker& checker) { self.CheckNames(self, checker); });
}
ENGINE_REGISTER(Material);

void Material::AfterLoad() {
    if (!shader) return;
    for (const Entry& declared : shader->properties.Entries()) {
        if (!HasProperty(declared.id)) m_entries.push_back(declared);
    }
}

const AssetRef<Material>& Material::Unshare(AssetRef<Material>& material, Ref<Material>& own) {
    // `own` remembers the copy made by an earlier call, so calling again with the same pair keeps
    // that copy instead of making another. An empty `material` gets a fresh one without a shader.
    if (!material || material.Weak() != own) {
        material = material ? material->Copy() : MakeAsset<Material>();
        own = material.Weak();
    }
    return material;
}

AssetRef<Material> Material::Copy() const {
    AssetRef<Material> copy = MakeAsset<Material>();
    copy->SetName(Name());
    copy->shader = shader;
    copy->blend = blend;
    copy->m_entries = m_entries;
    return copy;
}

void Material::CheckNames(const PropertyBlock& values, Checker& checker) const {
    // Accepted whatever the shader declares, and also when there is none.
    std::vector<std::string> known = {"_Color", "_MainTex", "_MainTex_ST"};
    if (shader) {
        for (const Entry& declared : shader->properties.Entries()) known.push_back(declared.id.Name());
        for (const PropertyId id : shader->textures) known.push_back(id.Name());
        for (const PropertyId id : shader->palette) known.push_back(id.Name());
    }
    for (const Entry& entry : values.Entries()) checker.ExpectName("shader property", entry.id.Name(), known);
}

}  // namespace Engine
