#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace QY::Functions::Math {

/// No further apart than 10 to the power of `-precision`.
bool AlmostEquals(float float1, float float2, int precision);

Engine::Vec3 GetPointInLine(Engine::Vec3 startPoint, Engine::Vec3 endPoint, float t, bool clamp);
Engine::Color GetColorBetweenTwoColors(Engine::Color startPoint, Engine::Color endPoint, float t, bool clamp);
Engine::Vec3 GetMiddlePoint(Engine::Vec3 startPoint, Engine::Vec3 endPoint);
/// The point `distance` beyond `startPoint`, on the side away from `endPoint`.
Engine::Vec3 GetPointInLineWithDistance(Engine::Vec3 startPoint, Engine::Vec3 endPoint, float distance);
/// Anticlockwise.
Engine::Vec2 Rotate(Engine::Vec2 v, float degrees);

/// The ends of a range must differ. Nothing is clamped unless asked for.
float TransformValueInNewRange(float old_value, float old_min, float old_max, float new_min, float new_max);
float GetValueFromNormalizedRange(float normalized_value, float min_range, float max_range);
float NormalizeRange(float valueInrange, float minValue, float maxValue, bool clampValues);
/// For angles in 0..360. A range may pass through 0, as 330..30 does.
float ClampAngle(float angle, float min, float max);

/// On the rim of a circle of that radius.
Engine::Vec2 RandomPointOnUnitCircle(float radius);
/// In the rectangle of `size` round `reference + offset`, at the transform's z; zero without a transform.
Engine::Vec3 GenerateRandomPosition(Engine::Ref<Engine::Transform> transform, Engine::Vec2 reference,
                                    Engine::Vec2 offset, Engine::Vec2 size);
/// Moves the transform, if there is one, to an x and a y in `min..max`.
void GenerateRandomPosition(Engine::Ref<Engine::Transform> transform, float min, float max);

/// Infinite at speed 0.
float GetDurationFromDistance(Engine::Vec2 begin, Engine::Vec2 end, float speed);
float GetDurationFromDistance(Engine::Vec3 begin, Engine::Vec3 end, float speed);

/// `position`, with the height of the renderer's bottom edge on the screen (0..1) as z: lower things come in front.
Engine::Vec3 GetZFromViewPort(Engine::Vec3 position, const Engine::Renderer& mesh);
void AssignZFromViewPort(Engine::Transform& transform, const Engine::Renderer& mesh);
/// The point of the plane at `z` that lies under a screen point.
Engine::Vec3 GetWorldPositionOnPlane(const Engine::Camera& cam, Engine::Vec2 screenPosition, float z);

}  // namespace QY::Functions::Math
