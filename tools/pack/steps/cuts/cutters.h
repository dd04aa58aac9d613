#pragma once

#include <vector>

#include "engine/math/vector.h"

/// The ways to cut a picture into pieces. The picture is centred on the origin, with y up.
namespace Pack::Cutters {

struct Piece {
    Engine::Vec2 center;
    std::vector<Engine::Vec2> outline;  ///< anticlockwise, round `center`
};

/// About one piece comes of each cell.
struct Grid {
    Engine::Vec2 size;
    int columns = 1;
    int rows = 1;
    uint64_t seed = 0;
};

std::vector<Piece> Tiles(const Grid& grid);
/// Tiles with tabs that lock into their neighbours.
std::vector<Piece> Jigsaw(const Grid& grid);
/// Straight-edged splinters.
std::vector<Piece> Shards(const Grid& grid);
/// Stars, hearts and the like, punched out with picture left between them.
std::vector<Piece> Shapes(const Grid& grid);

}  // namespace Pack::Cutters
