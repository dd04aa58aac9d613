/*
 * Turns shares of a camera's view into world points and picture scales.
 */
#include "framework/input/view_fitting.h"

#include "engine/render/camera.h"

using namespace Engine;

namespace QY::Functions::ViewFitting {

Vec2 PointAt(const Camera& camera, Vec2 shares) { return camera.ViewportToWorld({shares, 0}); }

Vec2 ScaleToSpan(const Camera& camera, Vec2 size, Vec2 shares, bool fitX, bool fitY) {
    // A view of 20 by 10, a picture of 4 by 5 and shares of 0.5 give (2.5, 1).
    const Vec2 fitted = camera.VisibleRect().Size() / size * shares;
    const float x = fitX ? fitted.x : fitted.y;
    return {x, fitY ? fitted.y : x};
}

}  // namespace QY::Functions::ViewFitting
