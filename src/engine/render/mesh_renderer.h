#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh with smooth edges. The mesh comes from code, or from a `polygon` or a quad's `size` in data.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    /// The mesh that is drawn; the first call makes one, from `polygon` or `size` if they are given.
    const AssetRef<Mesh>& GetMesh() const;
    void SetMesh(AssetRef<Mesh> mesh) { m_sharedMesh = std::move(mesh); }
    /// The rectangle, in its own space, over which the texture is spread.
    const Rect& UvFrame() const { return m_uvFrame; }

    /// None: the material's "_MainTex".
    AssetRef<Texture> texture;
    Color color;
    /// Switch it off where see-through meshes meet edge to edge.
    bool smoothEdges = true;

private:
    AssetRef<Mesh> m_sharedMesh;
    mutable AssetRef<Mesh> m_ownMesh;
    std::vector<Vec2> m_polygon;
    Vec2 m_size{0};
    Rect m_uvFrame;
};

}  // namespace Engine
