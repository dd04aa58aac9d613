#include "pack/steps/cuts/cutters.h"

#include <array>
#include <functional>

#include "engine/math/random_generator.h"

using namespace Engine;

namespace Pack::Cutters {
namespace {

using Outline = std::vector<Vec2>;

Vec2 CellSize(const Grid& grid) { return grid.size / Vec2(grid.columns, grid.rows); }

/// One piece for each cell, from the top left. `cut` gets the cell's column, its row from the bottom, and its middle.
std::vector<Piece> ForEachCell(const Grid& grid, const std::function<Piece(int, int, Vec2)>& cut) {
    std::vector<Piece> pieces;
    for (int row = grid.rows - 1; row >= 0; --row) {
        for (int column = 0; column < grid.columns; ++column) {
            pieces.push_back(cut(column, row, (Vec2(column, row) + 0.5f) * CellSize(grid) - grid.size / 2.f));
        }
    }
    return pieces;
}

Outline Box(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

/// The first half of a tab as three cubic curves: x along the edge from its middle, y out of it, in tab sizes.
constexpr std::array<std::array<float, 2>, 10> kHalfTab = {{{-1.3f, 0},
                                                            {-0.9f, 0},
                                                            {-0.3f, -0.12f},
                                                            {-0.3f, 0.14f},
                                                            {-0.3f, 0.3f},
                                                            {-0.52f, 0.42f},
                                                            {-0.52f, 0.66f},
                                                            {-0.52f, 0.94f},
                                                            {-0.26f, 1.08f},
                                                            {0, 1.08f}}};

/// Appends the tab of the edge from `from` to `to`: outwards for `side` 1, and inwards for -1.
void AppendTab(Outline& outline, Vec2 from, Vec2 to, float size, float side) {
    constexpr int kStepsACurve = 6;
    Outline half;
    for (size_t first = 0; first + 3 < kHalfTab.size(); first += 3) {
        const auto point = [&](size_t i) { return Vec2(kHalfTab[first + i][0], kHalfTab[first + i][1]); };
        for (int step = 0; step < kStepsACurve; ++step) {
            const float t = static_cast<float>(step) / kStepsACurve, u = 1 - t;
            half.push_back(u * u * u * point(0) + 3 * u * u * t * point(1) + 3 * u * t * t * point(2) +
                           t * t * t * point(3));
        }
    }
    const Vec2 along = Normalized(to - from) * size, out = -Perpendicular(along) * side, middle = (from + to) / 2.f;
    for (const Vec2& point : half) outline.push_back(middle + along * point.x + out * point.y);
    outline.push_back(middle + out * kHalfTab.back()[1]);
    for (auto point = half.rbegin(); point != half.rend(); ++point)
        outline.push_back(middle - along * point->x + out * point->y);
}

/// Keeps the part of a convex outline that is nearer to `own` than to `other`.
Outline NearerPart(const Outline& outline, Vec2 own, Vec2 other) {
    const auto beyond = [&](Vec2 point) { return Dot(point - (own + other) / 2.f, other - own); };
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (beyond(a) <= 0) kept.push_back(a);
        if (beyond(a) * beyond(b) < 0) kept.push_back(a + (b - a) * (beyond(a) / (beyond(a) - beyond(b))));
    }
    return kept;
}

/// Rounds the corners off by cutting them, again and again.
Outline Rounded(Outline outline) {
    for (const float cut : {0.12f, 0.25f, 0.25f}) {
        Outline finer;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            finer.insert(finer.end(), {Lerp(a, b, cut), Lerp(b, a, cut)});
        }
        outline = std::move(finer);
    }
    return outline;
}

/// Corners all round from the top, whose distances from the middle take turns.
Outline Radial(int corners, std::vector<float> radii) {
    Outline outline;
    for (int i = 0; i < corners; ++i) outline.push_back(Direction(90 + 360.f * i / corners) * radii[i % radii.size()]);
    return Rounded(std::move(outline));
}

/// Each is about one unit in radius.
std::vector<Outline> ShapeLibrary() {
    const Outline heart = {{0, -1.05f},     {0.7f, -0.4f},   {1.02f, 0.15f},  {0.98f, 0.65f},
                           {0.62f, 0.95f},  {0.22f, 0.88f},  {0, 0.55f},      {-0.22f, 0.88f},
                           {-0.62f, 0.95f}, {-0.98f, 0.65f}, {-1.02f, 0.15f}, {-0.7f, -0.4f}};
    const Outline house = {{-0.75f, -0.95f}, {0.75f, -0.95f}, {0.75f, 0.05f}, {1.15f, 0.05f},
                           {0, 1.1f},        {-1.15f, 0.05f}, {-0.75f, 0.05f}};
    const Outline triangle = {{-1.2f, -0.9f}, {1.2f, -0.9f}, {0, 1.2f}};
    return {Radial(10, {1.16f, 0.6f}),    Radial(16, {0.98f}), Rounded(heart),
            Rounded(Box({1.75f, 1.75f})), Rounded(triangle),   Radial(24, {1.04f, 0.94f, 0.62f, 0.94f}),
            Radial(4, {1.14f}),           Rounded(house),      Radial(6, {1.03f})};
}

}  // namespace

std::vector<Piece> Tiles(const Grid& grid) {
    return ForEachCell(grid, [&](int, int, Vec2 middle) { return Piece{middle, Box(CellSize(grid))}; });
}

std::vector<Piece> Jigsaw(const Grid& grid) {
    constexpr float kTabShare = 0.25f;  // of a cell's shorter side
    const Outline corners = Box(CellSize(grid));
    const float tabSize = std::min(CellSize(grid).x, CellSize(grid).y) * kTabShare;
    return ForEachCell(grid, [&](int column, int row, Vec2 middle) {
        const bool inner[] = {row > 0, column < grid.columns - 1, row < grid.rows - 1, column > 0};
        Piece piece{middle};
        for (int edge = 0; edge < 4; ++edge) {
            piece.outline.push_back(corners[edge]);
            // Like a chessboard: half the pieces have their tabs above and below, the others at their sides.
            const float side = (column + row + edge + grid.seed) % 2 == 0 ? 1 : -1;
            if (inner[edge]) AppendTab(piece.outline, corners[edge], corners[(edge + 1) % 4], tabSize, side);
        }
        return piece;
    });
}

std::vector<Piece> Shards(const Grid& grid) {
    constexpr float kScatter = 0.3f;  // of a cell
    RandomGenerator random(grid.seed);
    std::vector<Piece> pieces = ForEachCell(grid, [&](int, int, Vec2 middle) {
        return Piece{middle + random.OnUnitCircle() * CellSize(grid) * kScatter, Box(grid.size)};
    });
    for (Piece& piece : pieces) {
        for (const Piece& other : pieces) {
            if (&other != &piece) piece.outline = NearerPart(piece.outline, piece.center, other.center);
        }
    }
    for (Piece& piece : pieces) {
        Vec2 low = grid.size, high = -grid.size;
        for (const Vec2& point : piece.outline)
            std::tie(low, high) = std::pair(glm::min(low, point), glm::max(high, point));
        piece.center = (low + high) / 2.f;
        for (Vec2& point : piece.outline) point -= piece.center;
    }
    return pieces;
}

std::vector<Piece> Shapes(const Grid& grid) {
    constexpr float kRadiusShare = 0.43f;  // of a cell's shorter side
    const std::vector<Outline> library = ShapeLibrary();
    const Vec2 cell = CellSize(grid);
    const float radius = std::min(cell.x, cell.y) * kRadiusShare;
    size_t next = grid.seed;
    return ForEachCell(grid, [&](int, int row, Vec2 middle) {
        const float stagger = (cell.x - cell.y) / 3 * (row % 2 == 0 ? 1 : -1);
        Piece piece{middle + Vec2(stagger, 0), library[next++ % library.size()]};
        for (Vec2& point : piece.outline) point *= radius;
        return piece;
    });
}

}  // namespace Pack::Cutters
