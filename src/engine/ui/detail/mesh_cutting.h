#pragma once

#include "engine/ui/graphic_mesh.h"

namespace Engine {

/// The side of a line through `point` that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Adds what of the triangles lies in all the half planes.
void AddInside(GraphicMesh& mesh, const GraphicMesh::Piece& triangles, std::initializer_list<HalfPlane> planes);

}  // namespace Engine
