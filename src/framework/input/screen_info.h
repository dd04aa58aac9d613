#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/transform.h"

namespace Engine {
class Collider;
class Renderer;
}  // namespace Engine

/// The screen's shape, and the part of the world that the main camera shows.
namespace QY::Functions::ScreenInfo {

inline constexpr float kRatioChangeSizeValue = 1.55f;       ///< narrower screens are shaped like a tablet
inline constexpr float kBigRatioReferenceSize = 1.777777f;  ///< just below 16:9, so that 16:9 counts
inline constexpr float kSmallRatioReferenceSize = 1.34f;    ///< about 4:3
inline constexpr float kIphoneXReferenceMinSize = 2;        ///< from here on, a long phone with a notch

/// The visible rectangle in world units, as of the last `Calculate`. Nothing refreshes it by itself.
struct VisibleArea {
    float height = 0, width = 0;
    float vertExtent = 0, horzExtent = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float orthoSize = 0;
};

/// `ScreenInfo::Visible().minX`.
const VisibleArea& Visible();
/// A perspective camera is measured at the plane `fovPlaneZPos`. Without a main camera the old rectangle stays.
void Calculate(float fovPlaneZPos = 0);
/// Calculates unless this has been called before.
void FirstCalculate();

float DeviceDiagonalSizeInInches();
bool IsTablet();
/// Width over height. It also rewrites the rectangle's `width` and `height`. Without a main camera: an error, and 16:9.
float GetAspectRatio();
/// 16:9 or wider.
bool IsInBigRatio();
/// `minValue` at 4:3 and `maxValue` at 16:9, and beyond them on screens beyond those.
float GetLerpedValueDependingOnRatio(float minValue, float maxValue);

// In these tests, touching the edge is outside. Bounds that come with a transform are relative to its position.
// `recalculateScreen` first runs `Calculate(fovPlaneZPos)`.

bool IsInsideScreen(const Engine::Bounds& worldBounds, bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreen(const Engine::Transform& transform, const Engine::Bounds& bounds, bool recalculateScreen = true,
                    float fovPlaneZPos = 0);
bool IsInsideScreen(const Engine::Transform& transform, Engine::Vec3 center, Engine::Vec3 extents,
                    bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreen(const Engine::Collider& collider, bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreen(const Engine::Renderer& renderer, bool recalculateScreen = true, float fovPlaneZPos = 0);

bool IsInsideScreenX(const Engine::Bounds& worldBounds, bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreenX(Engine::Vec3 position, Engine::Vec3 extents, bool recalculateScreen = true,
                     float fovPlaneZPos = 0);
bool IsInsideScreenX(const Engine::Transform& transform, const Engine::Bounds& bounds, bool recalculateScreen = true,
                     float fovPlaneZPos = 0);
bool IsInsideScreenX(const Engine::Transform& transform, Engine::Vec3 center, Engine::Vec3 extents,
                     bool recalculateScreen = true, float fovPlaneZPos = 0);

/// Wholly to the right of the screen.
bool OutsideScreenForward(const Engine::Transform& transform, const Engine::Bounds& bounds,
                          bool recalculateScreen = true, float fovPlaneZPos = 0);
bool OutsideScreenBackwards(const Engine::Transform& transform, const Engine::Bounds& bounds,
                            bool recalculateScreen = true, float fovPlaneZPos = 0);
bool OutsideScreenUp(const Engine::Transform& transform, const Engine::Bounds& bounds, bool recalculateScreen = true,
                     float fovPlaneZPos = 0);
bool OutsideScreenDown(const Engine::Transform& transform, const Engine::Bounds& bounds, bool recalculateScreen = true,
                       float fovPlaneZPos = 0);
/// Beyond that side, or fallen below the screen. This one alone ignores the centre of `bounds`.
bool OutsideScreenFromOneXSide(const Engine::Transform& transform, const Engine::Bounds& bounds, bool forward,
                               bool recalculateScreen = true, float fovPlaneZPos = 0);

// Percentages run from 0 at the left and bottom to 100, and on beyond the screen. Halves round to the even number.
// Without a main camera these throw, as any missing reference does.

Engine::Vec3 GetScreenPositionInPorcentage(Engine::Vec3 vector, bool inWorldSpace, bool roundToInt);
Engine::Vec3 GetScreenPositionInPorcentage(const Engine::Transform& transform, bool roundToInt = false);
float GetXScreenPositionInPorcentage(Engine::Vec3 worldPoint, bool roundToInt = false);
float GetXScreenPositionInPorcentage(const Engine::Transform& transform, bool roundToInt = false);
float GetVectorXScreenPositionInPorcentage(Engine::Vec2 worldPoint, bool roundToInt = false);

enum class BoundPosition { center, downCenter, topCenter, leftCenter, rightCenter };

/// The world point at those percentages.
Engine::Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, float zWorldPos = 0);
/// Where the middle of an object of that size goes for its `pivot` to lie at those percentages.
Engine::Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, const Engine::Bounds& bounds, BoundPosition pivot,
                                           float zWorldPos = 0);

}  // namespace QY::Functions::ScreenInfo
