#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Camera;
}

/// Lays world objects out in shares of an orthographic camera's view, from 0 at its left and bottom to 1.
namespace QY::Functions::ViewFitting {

Engine::Vec2 PointAt(const Engine::Camera& camera, Engine::Vec2 shares);
/// The scale at which a picture of that size spans those shares. It keeps its proportions unless both axes are fitted;
/// with neither, the height is.
Engine::Vec2 ScaleToSpan(const Engine::Camera& camera, Engine::Vec2 size, Engine::Vec2 shares, bool fitX, bool fitY);

}  // namespace QY::Functions::ViewFitting
