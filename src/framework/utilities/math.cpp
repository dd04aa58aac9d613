/*
 * Stateless helpers for interpolation, ranges, angles, random points and camera projection. The
 * range functions build on one another: a value is turned into a share of its old range, then
 * spread over the new one.
 */
#include "framework/utilities/math.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

using namespace Engine;

namespace QY::Functions::Math {

namespace {

Vec2 RandomPointIn(const Rect& rect) {
    // x is drawn before y; swapping them would turn the same random sequence into other points.
    const float x = Random::Range(rect.Left(), rect.Right());
    return {x, Random::Range(rect.Bottom(), rect.Top())};
}

}  // namespace

bool AlmostEquals(float float1, float float2, int precision) {
    // Precision counts decimal places: 2 allows a difference of about 0.01.
    return std::abs(float1 - float2) <= std::pow(10.0f, static_cast<float>(-precision));
}

Vec3 GetPointInLine(Vec3 startPoint, Vec3 endPoint, float t, bool clamp) {
    return LerpUnclamped(startPoint, endPoint, clamp ? Clamp01(t) : t);
}

Color GetColorBetweenTwoColors(Color startPoint, Color endPoint, float t, bool clamp) {
    // Lerp holds t within 0 to 1 by itself.
    return clamp ? Lerp(startPoint, endPoint, t) : LerpUnclamped(startPoint, endPoint, t);
}

Vec3 GetMiddlePoint(Vec3 startPoint, Vec3 endPoint) { return Lerp(startPoint, endPoint, 0.5f); }

Vec3 GetPointInLineWithDistance(Vec3 startPoint, Vec3 endPoint, float distance) {
    return startPoint + Normalized(startPoint - endPoint) * distance;
}

Vec2 Rotate(Vec2 v, float degrees) { return Rotated(v, degrees); }

float TransformValueInNewRange(float old_value, float old_min, float old_max, float new_min, float new_max) {
    // Nothing is clamped: from 0..10 to 100..200, 5 gives 150 and 15 gives 250.
    return GetValueFromNormalizedRange(NormalizeRange(old_value, old_min, old_max, false), new_min, new_max);
}

float GetValueFromNormalizedRange(float normalized_value, float min_range, float max_range) {
    return LerpUnclamped(min_range, max_range, normalized_value);
}

float NormalizeRange(float valueInrange, float minValue, float maxValue, bool clampValues) {
    // The two limits must differ, or this divides by zero. They may be reversed: 2 in the range 10
    // to 0 gives 0.8.
    const float share = (valueInrange - minValue) / (maxValue - minValue);
    return clampValues ? Clamp01(share) : share;
}

float ClampAngle(float angle, float min, float max) {
    // Near 0 the angles are made signed, so that a range across 0 is continuous. With limits -35
    // and 8, 350 becomes -10, lies inside and returns as 350, while 300 becomes -60, is held at
    // -35 and returns as 325.
    if (angle < 90 || angle > 270) {
        for (float* degrees : {&angle, &min, &max}) {
            if (*degrees > 180) *degrees -= 360;
        }
    }
    angle = Clamp(angle, min, max);
    return angle < 0 ? angle + 360 : angle;
}

Vec2 RandomPointOnUnitCircle(float radius) { return Random::OnUnitCircle() * radius; }

Vec3 GenerateRandomPosition(Ref<Transform> transform, Vec2 reference, Vec2 offset, Vec2 size) {
    if (!transform) return Vec3(0);
    // The rectangle is centred on reference plus offset; the transform supplies only the depth.
    return ToVec3(RandomPointIn(Rect::FromCenter(reference + offset, size)), transform->Position().z);
}

void GenerateRandomPosition(Ref<Transform> transform, float min, float max) {
    // Both limits serve for x and y alike, giving a square in world coordinates. The depth is
    // kept.
    if (transform) transform->SetPositionXY(RandomPointIn(Rect::FromMinMax(Vec2(min), Vec2(max))));
}

// A distance of 5 at speed 2 takes 2.5 seconds; the speed must not be zero.
float GetDurationFromDistance(Vec2 begin, Vec2 end, float speed) { return Distance(begin, end) / speed; }

float GetDurationFromDistance(Vec3 begin, Vec3 end, float speed) { return Distance(begin, end) / speed; }

Vec3 GetZFromViewPort(Vec3 position, const Renderer& mesh) {
    const Camera& camera = *Camera::Main();
    // The viewport height of the mesh's lower edge becomes the returned z, so 0.25 there gives a z
    // of 0.25. A main camera has to exist.
    const Vec3 viewport = camera.WorldToViewport({position.x, mesh.WorldBounds().Min().y, 0});
    return {camera.ViewportToWorld(viewport).x, position.y, viewport.y};
}

void AssignZFromViewPort(Transform& transform, const Renderer& mesh) {
    transform.SetPosition(GetZFromViewPort(transform.Position(), mesh));
}

Vec3 GetWorldPositionOnPlane(const Camera& cam, Vec2 screenPosition, float z) {
    return cam.ScreenToPlane(screenPosition, z);
}

}  // namespace QY::Functions::Math
