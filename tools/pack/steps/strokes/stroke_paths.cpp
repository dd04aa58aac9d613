/*
 * Turns a drawing of points and elliptical arcs into a line of points and then into outlines
 * around it. Trace flattens the drawing and drops points that coincide with the one before,
 * Resample spaces points evenly by distance along such a line, and Corridor surrounds a line with
 * convex polygons. `chord` and `spacing` must be above zero, as lengths are divided by them.
 */
#include "pack/steps/strokes/stroke_paths.h"

#include <cmath>
#include <numbers>

using Engine::Vec2;

namespace Pack::StrokePaths {
namespace {

constexpr int kJointSides = 10;

Vec2 OnEllipse(const Piece& arc, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return arc.point + Vec2(arc.radii.x * std::cos(radians), arc.radii.y * std::sin(radians));
}

}  // namespace

std::vector<Vec2> Trace(const std::vector<Piece>& pieces, float chord) {
    std::vector<Vec2> line;
    const auto add = [&](Vec2 point) {
        if (line.empty() || Engine::Distance(line.back(), point) > 1e-4f) line.push_back(point);
    };
    for (const Piece& piece : pieces) {
        if (!piece.arc) {
            add(piece.point);
            continue;
        }
        const float sweep = std::abs(piece.to - piece.from) * std::numbers::pi_v<float> / 180;
        const float around = sweep * std::max(piece.radii.x, piece.radii.y);
        // The larger radius makes `around` at least the arc's true length. A quarter circle of
        // radius 1 with a chord of 0.5 gives 1.571 / 0.5, so four steps and five points.
        const int steps = std::max(2, static_cast<int>(std::ceil(around / chord)));
        for (int i = 0; i <= steps; ++i) {
            add(OnEllipse(piece,
                          piece.from + (piece.to - piece.from) * static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
    return line;
}

float LengthOf(const std::vector<Vec2>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Engine::Distance(line[i - 1], line[i]);
    return length;
}

std::vector<Vec2> Resample(const std::vector<Vec2>& line, float spacing) {
    if (line.size() < 2) return line;
    const float length = LengthOf(line);
    // A line of length 1 at spacing 0.3 gets four steps of 0.25. The small allowance stops
    // rounding from adding a step when the length is a whole multiple of the spacing.
    const int count = std::max(1, static_cast<int>(std::ceil(length / spacing - 1e-4f)));
    const float step = length / static_cast<float>(count);
    std::vector<Vec2> points{line.front()};
    float wanted = step, walked = 0;
    for (size_t i = 1; i < line.size() && static_cast<int>(points.size()) < count; ++i) {
        const float segment = Engine::Distance(line[i - 1], line[i]);
        while (walked + segment >= wanted && static_cast<int>(points.size()) < count) {
            points.push_back(line[i - 1] + (line[i] - line[i - 1]) * ((wanted - walked) / segment));
            wanted += step;
        }
        walked += segment;
    }
    // The loop stops one point short, so the end is the line's own last point, free of rounding.
    points.push_back(line.back());
    return points;
}

std::vector<std::vector<Vec2>> Corridor(const std::vector<Vec2>& line, float halfWidth) {
    std::vector<std::vector<Vec2>> pieces;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = Engine::Normalized(line[i] - line[i - 1]);
        const Vec2 side = Vec2(-along.y, along.x) * halfWidth;
        pieces.push_back({line[i - 1] - side, line[i] - side, line[i] + side, line[i - 1] + side});
    }
    // Bands of neighbouring segments leave a wedge open on the outside of a bend; the joints are
    // there to cover it.
    for (const Vec2& joint : line) {
        std::vector<Vec2> round;
        for (int k = 0; k < kJointSides; ++k) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kJointSides;
            round.push_back(joint + Vec2(std::cos(angle), std::sin(angle)) * halfWidth);
        }
        pieces.push_back(std::move(round));
    }
    return pieces;
}

}  // namespace Pack::StrokePaths
