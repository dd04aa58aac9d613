#pragma once

#include "engine/ui/graphic_mesh.h"
#include "engine/ui/ui_element.h"

namespace Engine {

/// The base of what a canvas draws. A subclass gives `BuildMesh`, or `Draw` if it changes in every frame; colour, group
/// alpha and masks are applied for it. One that overrides `OnEnable` or `OnDisable` calls this class's too.
class Graphic : public UiElement, public INaturalSize {
public:
    static void Describe(Type<Graphic>& type);

    void SetAlpha(float alpha) { color.a = alpha; }
    /// A material of this graphic alone: the first call puts a copy in place of `material`.
    const AssetRef<Material>& OwnMaterial();
    /// Multiplies `color`. This is how a control shows its state without disturbing the colour.
    void SetStateTint(Color tint) { m_stateTint = tint; }
    /// `color` with the state's tint.
    Color ShownColor() const { return color * m_stateTint; }

    /// What layouts give it if they can. The height may depend on the present width, which is laid out first.
    virtual float PreferredWidth() const { return NaturalSize().value_or(Vec2(0)).x; }
    virtual float PreferredHeight() const { return NaturalSize().value_or(Vec2(0)).y; }
    std::optional<Vec2> NaturalSize() const override { return std::nullopt; }
    /// Whether it covers exactly its rectangle, so that a mask made of it can be a cheap clip.
    virtual bool IsPlainRectangle() const { return false; }
    /// If so, it is not drawn while its rectangle lies outside a mask above it.
    virtual bool KeepsToRectangle() const { return true; }

    /// Up to date: it is rebuilt here if it was marked dirty, is stale or the rectangle has changed.
    const GraphicMesh& CurrentMesh();
    /// Draws the mesh. Called only for frames that are really drawn, so it must change nothing the game can notice.
    virtual void Draw(DrawList& list, const Mat4& matrix, const Paint& paint);

    Color color;
    /// Whether its rectangle takes touches, for itself or for a control above it, and keeps them from what is behind.
    bool raycastTarget = true;
    float raycastPadding = 0;  ///< how far outside its rectangle it can be touched
    AssetRef<Material> material;
    PropertyBlock properties;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Fills an empty mesh, in local space round `LocalRect()`. Leave `color` out: it is applied when drawing.
    virtual void BuildMesh(GraphicMesh&) {}
    /// Asked before each drawing, for a subclass whose public fields shape its mesh.
    virtual bool IsMeshStale() const { return false; }
    void MarkMeshDirty() { m_meshDirty = true; }
    /// Says that the preferred size has changed.
    void MarkLayoutDirty();

private:
    GraphicMesh m_mesh;
    Rect m_meshRect;
    bool m_meshDirty = true;
    Color m_stateTint;
    Ref<Material> m_ownMaterial;
};

}  // namespace Engine
