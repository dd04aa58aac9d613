/*
 * Measures the world rectangle that the main camera shows into one shared record, and tests boxes
 * against it. The overloads turn a transform, collider or renderer into world bounds and pass them
 * on to a few basic comparisons. Each test can measure anew first; otherwise it uses whatever the
 * last measurement left, which is all zeros before the first one. The percentage conversions ask
 * the camera directly and neither read nor change the record.
 */
#include "framework/input/screen_info.h"

#include "engine/device/device.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "framework/core/constants.h"
#include "framework/utilities/math.h"

using namespace Engine;

namespace QY::Functions::ScreenInfo {
namespace {

constexpr float kSmallestTabletInches = 6.5f;
constexpr float kFallbackRatio = 16.0f / 9;
constexpr float kWholePercent = 100;

struct Measurements {
    VisibleArea area;
    bool firstCalculationDone = false;
};

// The width follows from the height: a half height of 5 on a 16:9 screen gives 10 by about 17.8.
// The extents and edges are not touched here.
void SetHalfHeight(VisibleArea& area, float halfHeight) {
    area.height = 2 * halfHeight;
    area.width = area.height * Screen::Aspect();
}

// The result refers to the shared record, so a later `Calculate` changes what the caller sees
// through it.
const VisibleArea& AreaFor(bool recalculateScreen, float fovPlaneZPos) {
    if (recalculateScreen) Calculate(fovPlaneZPos);
    return Visible();
}

// Adds the position only, so the transform's rotation and scale have no effect on the box.
Bounds Placed(const Transform& transform, const Bounds& bounds) {
    return {transform.Position() + bounds.center, bounds.extents};
}

// The direction from the pivot to the middle, to be multiplied by the extents: from the bottom
// edge the middle lies one half height up.
Vec3 PivotToMiddle(BoundPosition pivot) {
    switch (pivot) {
        case BoundPosition::downCenter:
            return {0, 1, 0};
        case BoundPosition::topCenter:
            return {0, -1, 0};
        case BoundPosition::leftCenter:
            return {1, 0, 0};
        case BoundPosition::rightCenter:
            return {-1, 0, 0};
        default:
            return Vec3(0);
    }
}

}  // namespace

const VisibleArea& Visible() { return State<Measurements>().area; }

void Calculate(float fovPlaneZPos) {
    const Ref<Camera> camera = Constants::Cam::Main();
    if (!camera) return;
    const Vec3 position = camera->GetTransform().Position();
    // A perspective view widens with distance: with a field of view of 60 degrees and the plane 10
    // units in front, half the height is 10 * tan(30), about 5.8. The plane must have a greater z
    // than the camera, or the height turns negative and the minimum and maximum edges change
    // places.
    const float halfHeight = camera->orthographic
                                 ? camera->orthographicSize
                                 : (fovPlaneZPos - position.z) * std::tan(glm::radians(camera->fieldOfView / 2));

    VisibleArea& area = State<Measurements>().area;
    SetHalfHeight(area, halfHeight);
    area.orthoSize = area.vertExtent = halfHeight;
    area.horzExtent = area.width / 2;
    area.minX = position.x - area.horzExtent;
    area.maxX = position.x + area.horzExtent;
    area.minY = position.y - area.vertExtent;
    area.maxY = position.y + area.vertExtent;
}

void FirstCalculate() {
    // The flag is set even when `Calculate` finds no camera, so later calls do not try again.
    if (!std::exchange(State<Measurements>().firstCalculationDone, true)) Calculate();
}

// A screen of 2048 by 1536 pixels has a diagonal of 2560, which at 320 dpi makes 8 inches. An
// unknown dpi of 0 counts as 1, which avoids the division by zero but returns the diagonal in
// pixels, far above the tablet limit.
float DeviceDiagonalSizeInInches() {
    const float dpi = Device::ScreenDpi();
    return glm::length(Screen::Size()) / (dpi == 0 ? 1 : dpi);
}

bool IsTablet() { return DeviceDiagonalSizeInInches() > kSmallestTabletInches; }

float GetAspectRatio() {
    const Ref<Camera> camera = Constants::Cam::Main();
    if (!camera) {
        Log::Error("No cam to check screen ratio. Setting to medium by default");
        return kFallbackRatio;
    }
    // Only the width and height are rewritten; the extents and edges stay as `Calculate` left
    // them.
    SetHalfHeight(State<Measurements>().area, camera->orthographicSize);
    return Screen::Aspect();
}

// Without a main camera the fallback of 16:9 reaches the reference size, so the answer is true.
bool IsInBigRatio() {
    FirstCalculate();
    return GetAspectRatio() >= kBigRatioReferenceSize;
}

float GetLerpedValueDependingOnRatio(float minValue, float maxValue) {
    return Math::TransformValueInNewRange(GetAspectRatio(), kSmallRatioReferenceSize, kBigRatioReferenceSize, minValue,
                                          maxValue);
}

// Any overlap is enough: with a right edge at 9, a box from 8 to 12 is inside. The x test must
// come first, because it does the measuring that the reads of `Visible()` after it rely on.
bool IsInsideScreen(const Bounds& worldBounds, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreenX(worldBounds, recalculateScreen, fovPlaneZPos) && Visible().minY < worldBounds.Max().y &&
           worldBounds.Min().y < Visible().maxY;
}

bool IsInsideScreen(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreen(Placed(transform, bounds), recalculateScreen, fovPlaneZPos);
}

bool IsInsideScreen(const Transform& transform, Vec3 center, Vec3 extents, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreen(transform, Bounds{center, extents}, recalculateScreen, fovPlaneZPos);
}

bool IsInsideScreen(const Collider& collider, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreen(collider.WorldBounds(), recalculateScreen, fovPlaneZPos);
}

bool IsInsideScreen(const Renderer& renderer, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreen(renderer.WorldBounds(), recalculateScreen, fovPlaneZPos);
}

bool IsInsideScreenX(const Bounds& worldBounds, bool recalculateScreen, float fovPlaneZPos) {
    const VisibleArea& area = AreaFor(recalculateScreen, fovPlaneZPos);
    return area.minX < worldBounds.Max().x && worldBounds.Min().x < area.maxX;
}

bool IsInsideScreenX(Vec3 position, Vec3 extents, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreenX(Bounds{position, extents}, recalculateScreen, fovPlaneZPos);
}

bool IsInsideScreenX(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float fovPlaneZPos) {
    return IsInsideScreenX(Placed(transform, bounds), recalculateScreen, fovPlaneZPos);
}

bool IsInsideScreenX(const Transform& transform, Vec3 center, Vec3 extents, bool recalculateScreen,
                     float fovPlaneZPos) {
    return IsInsideScreenX(transform, Bounds{center, extents}, recalculateScreen, fovPlaneZPos);
}

// The comparison is strict, as in the inside tests, so a box that starts exactly at the right edge
// is neither inside nor outside. The three tests below work the same way.
bool OutsideScreenForward(const Transform& transform, const Bounds& bounds, bool recalculateScreen,
                          float fovPlaneZPos) {
    return Placed(transform, bounds).Min().x > AreaFor(recalculateScreen, fovPlaneZPos).maxX;
}

bool OutsideScreenBackwards(const Transform& transform, const Bounds& bounds, bool recalculateScreen,
                            float fovPlaneZPos) {
    return Placed(transform, bounds).Max().x < AreaFor(recalculateScreen, fovPlaneZPos).minX;
}

bool OutsideScreenUp(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float fovPlaneZPos) {
    return Placed(transform, bounds).Min().y > AreaFor(recalculateScreen, fovPlaneZPos).maxY;
}

bool OutsideScreenDown(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float fovPlaneZPos) {
    return Placed(transform, bounds).Max().y < AreaFor(recalculateScreen, fovPlaneZPos).minY;
}

bool OutsideScreenFromOneXSide(const Transform& transform, const Bounds& bounds, bool forward, bool recalculateScreen,
                               float fovPlaneZPos) {
    // Dropping the centre puts the box squarely around the transform's position.
    const Bounds centred{Vec3(0), bounds.extents};
    if (OutsideScreenDown(transform, centred, recalculateScreen, fovPlaneZPos)) return true;
    // The test above has already measured if that was asked for, so these pass false and reuse the
    // rectangle.
    return forward ? OutsideScreenForward(transform, centred, false)
                   : OutsideScreenBackwards(transform, centred, false);
}

Vec3 GetScreenPositionInPorcentage(Vec3 vector, bool inWorldSpace, bool roundToInt) {
    const Camera& camera = *Constants::Cam::Main();
    // Pixels become a share of the camera's size: x = 480 on a width of 1920 gives 25. When
    // `inWorldSpace` is false, `vector` is taken to be in pixels already. The z of the result is 0
    // either way.
    const Vec2 percent =
        Vec2(inWorldSpace ? camera.WorldToScreen(vector) : vector) * kWholePercent / camera.PixelSize();
    return roundToInt ? Vec3(Round(percent.x), Round(percent.y), 0) : Vec3(percent, 0);
}

Vec3 GetScreenPositionInPorcentage(const Transform& transform, bool roundToInt) {
    return GetScreenPositionInPorcentage(transform.Position(), true, roundToInt);
}

float GetXScreenPositionInPorcentage(Vec3 worldPoint, bool roundToInt) {
    return GetScreenPositionInPorcentage(worldPoint, true, roundToInt).x;
}

float GetXScreenPositionInPorcentage(const Transform& transform, bool roundToInt) {
    return GetScreenPositionInPorcentage(transform, roundToInt).x;
}

float GetVectorXScreenPositionInPorcentage(Vec2 worldPoint, bool roundToInt) {
    return GetXScreenPositionInPorcentage(Vec3(worldPoint, 0), roundToInt);
}

// The viewport runs from 0 to 1, hence the division: 50 and 50 become 0.5 and 0.5, the middle of
// the view. `zWorldPos` is only put into the result and does not influence x and y.
Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, float zWorldPos) {
    return {Vec2(Constants::Cam::Main()->ViewportToWorld(Vec3(xPos, yPos, 0) / kWholePercent)), zWorldPos};
}

// Only the extents of `bounds` count, not its centre. With `downCenter`, a `yPos` of 0 and a half
// height of 2, the middle goes 2 units above the bottom edge, so that the object stands on it.
Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, const Bounds& bounds, BoundPosition pivot, float zWorldPos) {
    return SetScreenPositionInPorcentage(xPos, yPos, zWorldPos) + PivotToMiddle(pivot) * bounds.extents;
}

}  // namespace QY::Functions::ScreenInfo
