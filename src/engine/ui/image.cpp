/*
 * Builds the mesh of a sprite, or of a plain quad without one, stretched, sliced or tiled over the
 * picture's rectangle. A full picture is written straight into the mesh. A partial fill first
 * builds the whole picture in a scratch mesh, then copies over what lies inside the half planes of
 * the fill. BuildMesh chooses the path, PictureRect gives the area, and AddPicture makes the
 * triangles for both paths.
 */
#include "engine/ui/image.h"

#include "engine/ui/detail/mesh_cutting.h"

namespace Engine {
namespace {

/// Sprites measure themselves in world units.
constexpr float kCanvasUnitsPerWorldUnit = Sprite::kDefaultPixelsPerUnit;

void AddStraightFill(GraphicMesh& mesh, const GraphicMesh::Piece& whole, const Rect& target, Axis axis, float amount,
                     bool reversed) {
    Vec2 normal(0);
    normal[axis] = reversed ? 1 : -1;
    // The normal points to the part that is kept. A horizontal fill of 0.25 keeps the left
    // quarter; reversed, the plane moves to 0.75 and the right quarter stays. The point's other
    // coordinate has no effect, as the normal is zero there.
    AddInside(mesh, whole, {{target.PointAt(Vec2(reversed ? 1 - amount : amount)), normal}});
}

/// One quarter at a time, because only a convex sector can be cut out by half planes.
void AddRadialFill(GraphicMesh& mesh, const GraphicMesh::Piece& whole, const Rect& target, float amount,
                   bool reversed) {
    constexpr float kQuarter = 90;
    const float turn = reversed ? 1 : -1;
    const float sweep = amount * 360;
    // Angles start at 90 degrees and decrease as the fill grows, or increase when reversed. The
    // factor turns the normal along with the direction, so it points into the sweep either way;
    // the closing edge uses its negative.
    const auto normalAt = [&](float degrees) { return Perpendicular(Direction(kQuarter + turn * degrees)) * turn; };
    for (float from = 0; from < sweep; from += kQuarter) {
        // The last sector is cut short: an amount of 0.7 sweeps 252 degrees, as 0 to 90, 90 to 180
        // and 180 to 252.
        const float to = std::min(from + kQuarter, sweep);
        AddInside(mesh, whole, {{target.Center(), normalAt(from)}, {target.Center(), -normalAt(to)}});
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("sliced", &Image::sliced);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fillCenter", &Image::fillCenter);
    type.Field("tiled", &Image::tiled);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillReversed", &Image::fillReversed);
    type.Shorthand("sprite");
    type.Operation("SetSprite", [](Image& self, AssetRef<Sprite> sprite) { self.sprite = std::move(sprite); });
    type.Operation("SetFillAmount", [](Image& self, float amount) { self.fillAmount = amount; });
    type.Operation("SetNativeSize", &Image::SetNativeSize);
}
ENGINE_REGISTER(Image);

void Image::SetNativeSize() {
    if (const std::optional<Vec2> size = NaturalSize()) GetRectTransform().SetSize(*size);
}

std::optional<Vec2> Image::NaturalSize() const {
    if (!sprite) return std::nullopt;
    return sprite->Size() * kCanvasUnitsPerWorldUnit;
}

void Image::BuildMesh(GraphicMesh& mesh) {
    // Recorded ahead of the early returns, so that an empty result also counts as built from these
    // fields.
    m_built = CurrentShape();
    const Rect target = PictureRect();
    if (target.IsEmpty()) return;
    if (fill == Fill::None || fillAmount >= 1) return AddPicture(mesh, target);
    if (fillAmount <= 0) return;

    GraphicMesh& whole = State<GraphicMesh>();  // scratch: a fill may change in every frame
    AddPicture(whole, target);
    // The scratch mesh's sprite does not come along with the cut triangles, so the target's piece
    // gets it here.
    mesh.SetSprite(Shown());
    if (fill == Fill::Radial) {
        AddRadialFill(mesh, whole.Current(), target, fillAmount, fillReversed);
    } else {
        const Axis axis = fill == Fill::Horizontal ? kHorizontal : kVertical;
        AddStraightFill(mesh, whole.Current(), target, axis, fillAmount, fillReversed);
    }
    // Leaves the scratch mesh empty for the next fill, which relies on finding nothing in it, and
    // releases the sprite.
    whole.Clear();
}

Image::Shape Image::CurrentShape() const {
    return {Shown().GetHandle(), preserveAspect, sliced, borderScale, fillCenter, tiled, fill,
            fillAmount,          fillReversed};
}

Rect Image::PictureRect() const {
    const Rect& rect = LocalRect();
    const AssetRef<Sprite>& shown = Shown();
    if (!shown || !preserveAspect) return rect;
    // A sprite of 1 by 1 in a rectangle of 200 by 100 has room (200, 100); the smaller factor
    // gives a picture of 100 by 100.
    const Vec2 room = rect.Size() / shown->Size();
    const Vec2 size = shown->Size() * std::min(room.x, room.y);
    // Local space has its origin at the pivot, so the pivot also decides where the spare room
    // goes: at 0.5 the picture is centred, at 0 it sits against the lower edge of that axis.
    const Vec2 corner = -size * GetRectTransform().Pivot();
    return Rect::FromMinMax(corner, corner + size);
}

void Image::AddPicture(GraphicMesh& mesh, const Rect& target) const {
    const AssetRef<Sprite>& shown = Shown();
    if (!shown) return mesh.AddQuad(target, {0, 0, 1, 1});
    mesh.SetSprite(shown);
    GraphicMesh::Piece& piece = mesh.Current();
    // Slicing without a border would have nothing to hold fixed, so such a sprite takes the simple
    // stretched path below.
    if (tiled || (sliced && shown->Border() != Vec4(0))) {
        const float scale = borderScale * kCanvasUnitsPerWorldUnit;
        shown->AppendSlicedOpaqueAreas(target, scale, tiled, piece.opaqueAreas, fillCenter);
        return shown->AppendSliced(target, scale, tiled ? scale : 0, piece.vertices, piece.indices, fillCenter);
    }
    shown->AppendStretchedOpaqueAreas(target, piece.opaqueAreas);
    mesh.AddTriangles(shown->Vertices(), shown->Indices());
    // Vertices arrive in the sprite's own units and are mapped from its frame to the target: the
    // frame's minimum goes to the target's corner, its middle to the target's middle. The loop
    // covers the whole piece, so the piece must have been empty before this call.
    for (Vertex& vertex : piece.vertices) {
        vertex.position = target.PointAt((vertex.position - shown->Frame().Min()) / shown->Size());
    }
}

}  // namespace Engine
