/*
 * Draws one mesh: a shared one if it is set, otherwise one of its own that is built on first need.
 * Bounds and drawing both go through GetMesh, so either may be the call that builds it, even
 * though GetMesh is const.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("polygon", &MeshRenderer::m_polygon);
    type.Field("size", &MeshRenderer::m_size);
    type.Field("uvFrame", &MeshRenderer::m_uvFrame);
    type.Field("texture", &MeshRenderer::texture);
    type.Field("color", &MeshRenderer::color);
    type.Field("smoothEdges", &MeshRenderer::smoothEdges);
    // Described so that a clone shows the same mesh.
    type.Field("mesh", &MeshRenderer::m_sharedMesh);
}
ENGINE_REGISTER(MeshRenderer);

Bounds MeshRenderer::LocalBounds() const { return GetMesh()->GetBounds(); }

void MeshRenderer::Draw(DrawList& list) {
    const Mesh& mesh = *GetMesh();
    list.Add({.vertices = mesh.Vertices(),
              .indices = mesh.Indices(),
              .texture = texture.Get(),
              .outline = smoothEdges ? mesh.Outline() : std::span<const uint16_t>()},
             GetTransform().LocalToWorld(), MakePaint(color));
}

const AssetRef<Mesh>& MeshRenderer::GetMesh() const {
    if (m_sharedMesh) return m_sharedMesh;
    // Built once and then kept, so the polygon, size and frame have no effect on it afterwards.
    if (!m_ownMesh) {
        m_ownMesh = MakeAsset<Mesh>();
        const Vec2 half = m_size / 2.f;
        const std::vector<Vec2> quad = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
        // A size other than zero wins over the polygon. A size of (4, 2) gives a quad from (-2,
        // -1) to (2, 1), centred on the origin.
        m_ownMesh->SetPolygon(m_size == Vec2(0) ? m_polygon : quad, m_uvFrame);
    }
    return m_ownMesh;
}

}  // namespace Engine
