#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// One or more filled outlines, concave or not, in either winding. Without any it takes the silhouette of the object's
/// sprite, else its rectangle.
class PolygonCollider : public Collider {
public:
    using Path = std::vector<Vec2>;

    static void Describe(Type<PolygonCollider>& type);

    std::vector<Path> Paths() const;
    void SetPaths(std::vector<Path> paths);
    /// The first path.
    Path Points() const { return Paths().front(); }
    /// Replaces all paths by one.
    void SetPoints(Path points) { SetPaths({std::move(points)}); }

private:
    std::vector<ConvexPiece> Trace() const override;
    bool FitsArt() const override { return m_points.empty() && m_paths.empty(); }
    std::vector<Path> Silhouette() const;

    Path m_points;  ///< the short way to author a single path
    std::vector<Path> m_paths;
};

}  // namespace Engine
