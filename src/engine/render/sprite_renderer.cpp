/*
 * Turns a sprite, its flips and its draw mode into one entry of the draw list. A simple sprite
 * goes there directly; the other modes first build geometry for `size`. Bounds and built geometry
 * start from the same frame, so that they agree.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {
namespace {

struct SlicedGeometry {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("drawMode", &SpriteRenderer::drawMode);
    type.Field("size", &SpriteRenderer::size);
    type.Shorthand("sprite");
    type.Operation("SetSprite", &SpriteRenderer::SetSprite);
    type.Operation("SetColor", &SpriteRenderer::SetColor);
    type.Operation("SetAlpha", &SpriteRenderer::SetAlpha);
}
ENGINE_REGISTER(SpriteRenderer);

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect frame = Frame();
    const Vec2 center = frame.Center();
    // Flips mirror about the pivot: a centre at x = 2 moves to -2 with `flipX`.
    return {{flipX ? -center.x : center.x, flipY ? -center.y : center.y, 0}, {glm::abs(frame.Size()) / 2.f, 0}};
}

void SpriteRenderer::PrepareAhead() {
    if (sprite && sprite->GetTexture()) sprite->GetTexture()->PrefetchNear();
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Mat4 matrix = GetTransform().LocalToWorld();
    // Negating an axis column leaves the position, in column 3, where it was.
    if (flipX) matrix[0] = -matrix[0];
    if (flipY) matrix[1] = -matrix[1];
    if (drawMode == SpriteDrawMode::Simple) return list.Add(*sprite, matrix, MakePaint(color));

    auto& [vertices, indices] = State<SlicedGeometry>();
    vertices.clear();
    indices.clear();
    sprite->AppendSliced(Frame(), 1, drawMode == SpriteDrawMode::Tiled ? 1 : 0, vertices, indices);
    list.Add({.vertices = vertices, .indices = indices, .sprite = sprite.Get(), .frame = Frame()}, matrix,
             MakePaint(color));
}

// Needs a sprite, which both callers check. Outside `Simple`, pivot (0.5, 0) and size (4, 2) give
// a frame from (-2, 0) to (2, 2).
Rect SpriteRenderer::Frame() const {
    if (drawMode == SpriteDrawMode::Simple) return sprite->Frame();
    return Rect::FromMinMax(-sprite->Pivot() * size, (1.f - sprite->Pivot()) * size);
}

}  // namespace Engine
