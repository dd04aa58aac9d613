/*
 * Turns outlines into the convex pieces a physics shape consists of. `Trace` asks `Paths` for the
 * outlines and splits each one; `Paths` gives the authored ones, or those of the sprite or its
 * rectangle when nothing is authored. `SetPaths` calls `Reshape` because `Trace` then has a
 * different answer.
 */
#include "engine/physics/polygon_collider.h"

#include "engine/math/polygon.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Field("points", &PolygonCollider::m_points);
    type.Field("paths", &PolygonCollider::m_paths);
    type.Check([](const PolygonCollider& polygon, Checker& checker) {
        if (polygon.FitsArt()) return;
        for (const Path& path : polygon.Paths()) {
            if (SignedArea(path) == 0) checker.Fail("a polygon's path encloses nothing");
        }
    });
}
ENGINE_REGISTER(PolygonCollider);

std::vector<PolygonCollider::Path> PolygonCollider::Paths() const {
    if (FitsArt()) return Silhouette();
    std::vector<Path> paths = m_paths;
    if (!m_points.empty()) paths.insert(paths.begin(), m_points);
    return paths;
}

// `m_points` is cleared because `Paths` would otherwise keep putting the old outline first. An
// empty list makes the shape fit its art again.
void PolygonCollider::SetPaths(std::vector<Path> paths) {
    m_points.clear();
    m_paths = std::move(paths);
    Reshape();
}

std::vector<PolygonCollider::Path> PolygonCollider::Silhouette() const {
    const Ref<SpriteRenderer> art = GetComponent<SpriteRenderer>();
    if (!art || !art->sprite || art->drawMode != SpriteDrawMode::Simple || art->sprite->Outlines().empty()) {
        const ConvexPiece box = ConvexPiece::Box(ArtRect());
        return {Path(box.Corners().begin(), box.Corners().end())};
    }
    std::vector<Path> paths = art->sprite->Outlines();
    const Vec2 flip(art->flipX ? -1 : 1, art->flipY ? -1 : 1);
    // One flip alone reverses the winding, which either way round is accepted: with `flipX`, (2,
    // 1) becomes (-2, 1).
    for (Vec2& point : paths | std::views::join) point *= flip;
    return paths;
}

std::vector<ConvexPiece> PolygonCollider::Trace() const {
    std::vector<ConvexPiece> pieces;
    for (const Path& path : Paths()) {
        for (const Path& convex : SplitIntoConvex(path, ConvexPiece::kMaxCorners)) {
            pieces.push_back(ConvexPiece::Polygon(convex));
        }
    }
    return pieces;
}

}  // namespace Engine
