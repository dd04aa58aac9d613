#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Engine::Tweens {

/// The transform to animate, given as itself, its scene object or any component of that: `this` will do.
class Mover {
public:
    Mover(const Node& node) : m_transform(node.GetTransform()) {}
    Mover(const Node* node) : m_transform(node ? &node->GetTransform() : nullptr) {}
    template <class T>
    Mover(const Ref<T>& node) : Mover(node.Get()) {}

    Ref<Transform> Get() const { return m_transform; }

private:
    Ref<Transform> m_transform;
};

// The `Vec2` and one-axis forms leave the other axes free for other tweens.
Tween Move(Mover mover, Vec3 to, float seconds);
Tween Move(Mover mover, Vec2 to, float seconds);
Tween MoveX(Mover mover, float to, float seconds);
Tween MoveY(Mover mover, float to, float seconds);
Tween MoveZ(Mover mover, float to, float seconds);
Tween MoveLocal(Mover mover, Vec3 to, float seconds);
Tween MoveLocal(Mover mover, Vec2 to, float seconds);
Tween MoveLocalX(Mover mover, float to, float seconds);
Tween MoveLocalY(Mover mover, float to, float seconds);
Tween MoveLocalZ(Mover mover, float to, float seconds);

/// The local scale; a number stands for all axes.
Tween Scale(Mover mover, Vec3 to, float seconds);
Tween Scale(Mover mover, Vec2 to, float seconds);
Tween Scale(Mover mover, float to, float seconds);
Tween ScaleX(Mover mover, float to, float seconds);
Tween ScaleY(Mover mover, float to, float seconds);
Tween ScaleZ(Mover mover, float to, float seconds);

enum class Turn {
    Shortest,
    Beyond360,  ///< from the present angles, read in 0..360, to the given ones, however far that is
};

// To Euler angles. A number is the angle about z, and leaves x and y as they are.
Tween Rotate(Mover mover, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(Mover mover, float to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Mover mover, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Mover mover, float to, float seconds, Turn turn = Turn::Shortest);
/// Adds a turn of any size about the object's own axes.
Tween RotateBy(Mover mover, Vec3 degrees, float seconds);
Tween RotateBy(Mover mover, float degrees, float seconds);
Tween RotateByWorld(Mover mover, Vec3 degrees, float seconds);
/// Turns the z axis towards a point in the world. `Tween::Reaim` takes another point.
Tween LookAt(Mover mover, Vec3 point, float seconds);

/// Travels to `to` in `hops` arcs that rise `height` above the straight way.
Tween Jump(Mover mover, Vec3 to, float height, int hops, float seconds);
Tween JumpLocal(Mover mover, Vec3 to, float height, int hops, float seconds);

// Kicks the local value by `punch` and lets it swing back. `vibrato` is swings a second; `elasticity`, in 0..1, is how
// far it swings past its rest. A number stands for all axes of a scale, and for z of a rotation.
Tween PunchPosition(Mover mover, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Mover mover, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Mover mover, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Mover mover, TweenValue punch, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
    int vibrato = 10;       ///< jolts a second
    float randomness = 90;  ///< degrees by which a jolt may stray from going straight back
    bool fadeOut = true;
};

// Jolts the local value about and ends where it began. A number stands for x and y of a position, else for all axes.
Tween ShakePosition(Mover mover, Vec3 strength, float seconds, const Shake& shake = {});
Tween ShakePosition(Mover mover, float strength, float seconds, const Shake& shake = {});
Tween ShakeRotation(Mover mover, TweenValue strength, float seconds, const Shake& shake = {});
Tween ShakeScale(Mover mover, TweenValue strength, float seconds, const Shake& shake = {});

enum class PathShape { Straight, Smooth };

/// From where it is through the waypoints, by length.
Tween Path(Mover mover, std::vector<Vec3> waypoints, float seconds, PathShape shape = PathShape::Smooth);
Tween PathLocal(Mover mover, std::vector<Vec3> waypoints, float seconds, PathShape shape = PathShape::Smooth);

struct SpiralShape {
    bool returns = true;   ///< winds in again from half time on
    float speed = 1;       ///< units a second by which the radius changes
    float frequency = 10;  ///< radians a second
    float depth = 0;       ///< how far it travels along z at its widest
};

/// Winds outwards from its local position, in the plane of the screen.
Tween Spiral(Mover mover, float seconds, const SpiralShape& shape = {});

}  // namespace Engine::Tweens
