#pragma once

#include <vector>

#include "engine/math/vector.h"

/// The geometry of a traced stroke: the line that a finger follows, and what is derived from it.
namespace Pack::StrokePaths {

/// A piece of a stroke's drawing: a point to go straight to, or an arc of an ellipse from one angle to another
/// (degrees, anticlockwise; the other way when `to` is less than `from`).
struct Piece {
    bool arc = false;
    Engine::Vec2 point;  ///< or the arc's centre
    Engine::Vec2 radii;
    float from = 0, to = 0;
};

/// The line through the pieces, with arcs cut into chords no longer than `chord`.
std::vector<Engine::Vec2> Trace(const std::vector<Piece>& pieces, float chord);
float LengthOf(const std::vector<Engine::Vec2>& line);
/// Points at equal distances along the line, at most `spacing` apart, from its start to its end.
std::vector<Engine::Vec2> Resample(const std::vector<Engine::Vec2>& line, float spacing);
/// Convex outlines that together cover everything within `halfWidth` of the line: a band along each segment and a
/// round joint at each point.
std::vector<std::vector<Engine::Vec2>> Corridor(const std::vector<Engine::Vec2>& line, float halfWidth);

}  // namespace Pack::StrokePaths
