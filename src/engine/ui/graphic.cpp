/*
 * Caches a graphic's triangles and rebuilds them only on demand: Draw goes through CurrentMesh,
 * which calls the subclass's BuildMesh when something has changed. While enabled, the graphic is
 * listed in its rectangle's parts, and joining or leaving that list also marks the layout dirty.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/layout.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<UiElement>();
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("raycastPadding", &Graphic::raycastPadding);
    type.Field("material", &Graphic::material);
    type.Field("properties", &Graphic::properties);
    type.Operation("SetColor", [](Graphic& self, Color color) { self.color = color; });
    type.Operation("SetAlpha", &Graphic::SetAlpha);
}

const AssetRef<Material>& Graphic::OwnMaterial() { return Material::Unshare(material, m_ownMaterial); }

const GraphicMesh& Graphic::CurrentMesh() {
    if (m_meshDirty || m_meshRect != LocalRect() || IsMeshStale()) {
        // Cleared before the build, so a MarkMeshDirty made inside BuildMesh still holds for the
        // next call.
        m_meshDirty = false;
        m_meshRect = LocalRect();
        m_mesh.Clear();
        BuildMesh(m_mesh);
    }
    return m_mesh;
}

void Graphic::Draw(DrawList& list, const Mat4& matrix, const Paint& paint) {
    CurrentMesh().Draw(list, matrix, paint, LocalRect());
}

void Graphic::OnEnable() {
    GetRectTransform().GetParts().graphics.push_back(this);
    MarkLayoutDirty();
}

void Graphic::OnDisable() {
    // The list holds a plain pointer, so a subclass that skips this would leave its entry behind.
    std::erase(GetRectTransform().GetParts().graphics, this);
    MarkLayoutDirty();
}

void Graphic::MarkLayoutDirty() { Layout::MarkDirty(GetRectTransform()); }

}  // namespace Engine
