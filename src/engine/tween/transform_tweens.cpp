/*
 * Builds tweens for a transform by pairing a property, which reads and writes one aspect of it,
 * with a kind of motion. Plain moves, scales and unbounded turns go through Animate, while
 * shortest turns, hops, wobbles and paths start their own timeline types on the runner. Narrower
 * forms cut a Part out of the whole property, so that they touch only their own axes.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/tween/detail/routes.h"
#include "engine/tween/detail/tween_runner.h"

namespace Engine::Tweens {
namespace {

using Kind = TweenKind;

// Channel indices, passed to Part as the first channel to take.
constexpr int kX = 0, kY = 1, kZ = 2;

/// With the accessors as template arguments, the property holds no state and needs no allocation.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
TweenProperty Accessors(Kind kind) {
    return TweenProperty::Of<Transform>([](Transform& transform) { return (transform.*Get)(); },
                                        [](Transform& transform, Vec3 value) { (transform.*Set)(value); }, kind);
}

TweenProperty Position() { return Accessors<&Transform::Position, &Transform::SetPosition>(Kind::Move); }
TweenProperty LocalPosition() {
    return Accessors<&Transform::LocalPosition, &Transform::SetLocalPosition>(Kind::MoveLocal);
}
TweenProperty LocalScale() { return Accessors<&Transform::LocalScale, &Transform::SetLocalScale>(Kind::Scale); }
TweenProperty Angles() { return Accessors<&Transform::EulerAngles, &Transform::SetEulerAngles>(Kind::Rotate); }
TweenProperty LocalAngles() {
    return Accessors<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(Kind::RotateLocal);
}

/// The angles added to the rotation that the transform had when they were read.
TweenProperty AddedAngles(Kind kind) {
    const bool isLocal = kind == Kind::RotateBy;
    // Both lambdas copy this pointer, so write sees the rotation that read stored. A read
    // therefore has to come before the first write.
    const auto base = std::make_shared<Quat>();
    const auto read = [=](Transform& transform) {
        *base = isLocal ? transform.LocalRotation() : transform.Rotation();
        // The tweened value is the added turn, not the rotation itself, so it starts from zero.
        // Reading again after a restart takes the rotation of that moment as the new base.
        return Vec3(0);
    };
    const auto write = [=](Transform& transform, Vec3 added) {
        // The order of the factors decides the axes: with the added turn on the right it is about
        // the object's own axes, with it on the left about those of the world.
        if (isLocal) return transform.SetLocalRotation(*base * FromEuler(added));
        transform.SetRotation(FromEuler(added) * *base);
    };
    return TweenProperty::Of<Transform>(read, write, kind);
}

// Takes two channels from x on, so z is never written and stays free for another tween. The part
// keeps the kind of the whole.
Tween AnimatePlane(Mover mover, const TweenProperty& whole, Vec2 to, float seconds) {
    return Animate(mover.Get(), whole.Part(kX, 2, whole.kind), to, seconds);
}

Tween AnimateAngles(Mover mover, TweenProperty angles, TweenValue to, float seconds, Turn turn) {
    // Animate goes through the numbers as given: from 10 to 730 degrees is two full turns, which a
    // shortest turn would leave out.
    if (turn == Turn::Beyond360) return Animate(mover.Get(), std::move(angles), to, seconds);
    return TweenRunner::Start<ShortestTurn>(mover.Get(), std::move(angles), to.channels, seconds);
}

Tween Hop(Mover mover, TweenProperty position, Vec3 to, float height, int hops, float seconds) {
    // The tween itself goes straight to the target, and the offset adds the arcs on top. Detour
    // takes its target as a Vec4, hence the padding with 0.
    return TweenRunner::Start<Detour>(mover.Get(), std::move(position), Vec4(to, 0), seconds, HopOffset(height, hops));
}

/// Moves about the start value without going anywhere.
Tween Wobble(Mover mover, TweenProperty property, float seconds, Detour::Offset offset) {
    // A target of zero, taken relative to the start, makes the end equal to the start. All visible
    // motion thus comes from the offset.
    return TweenRunner::Start<Detour>(mover.Get(), std::move(property), Vec4(0), seconds, std::move(offset)).Relative();
}

}  // namespace

Tween Move(Mover mover, Vec3 to, float seconds) { return Animate(mover.Get(), Position(), to, seconds); }

Tween Move(Mover mover, Vec2 to, float seconds) { return AnimatePlane(mover, Position(), to, seconds); }

Tween MoveX(Mover mover, float to, float seconds) {
    // Has a kind of its own, MoveX, so that it can be told apart from a tween of the whole
    // position.
    return Animate(mover.Get(), Position().Part(kX, 1, Kind::MoveX), to, seconds);
}

Tween MoveY(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), Position().Part(kY, 1, Kind::MoveY), to, seconds);
}

Tween MoveZ(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), Position().Part(kZ, 1, Kind::MoveZ), to, seconds);
}

Tween MoveLocal(Mover mover, Vec3 to, float seconds) { return Animate(mover.Get(), LocalPosition(), to, seconds); }

Tween MoveLocal(Mover mover, Vec2 to, float seconds) { return AnimatePlane(mover, LocalPosition(), to, seconds); }

Tween MoveLocalX(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), LocalPosition().Part(kX, 1, Kind::MoveLocalX), to, seconds);
}

Tween MoveLocalY(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), LocalPosition().Part(kY, 1, Kind::MoveLocalY), to, seconds);
}

Tween MoveLocalZ(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), LocalPosition().Part(kZ, 1, Kind::MoveLocalZ), to, seconds);
}

Tween Scale(Mover mover, Vec3 to, float seconds) { return Animate(mover.Get(), LocalScale(), to, seconds); }

Tween Scale(Mover mover, Vec2 to, float seconds) { return AnimatePlane(mover, LocalScale(), to, seconds); }

// Fills all three axes with the one number, so 2 becomes (2, 2, 2), and z is scaled too, unlike in
// the Vec2 form.
Tween Scale(Mover mover, float to, float seconds) { return Scale(mover, Vec3(to), seconds); }

Tween ScaleX(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), LocalScale().Part(kX, 1, Kind::ScaleX), to, seconds);
}

Tween ScaleY(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), LocalScale().Part(kY, 1, Kind::ScaleY), to, seconds);
}

Tween ScaleZ(Mover mover, float to, float seconds) {
    return Animate(mover.Get(), LocalScale().Part(kZ, 1, Kind::ScaleZ), to, seconds);
}

Tween Rotate(Mover mover, Vec3 to, float seconds, Turn turn) {
    return AnimateAngles(mover, Angles(), to, seconds, turn);
}

Tween Rotate(Mover mover, float to, float seconds, Turn turn) {
    // Only the z channel is cut out, so x and y keep their angles. The kind stays Rotate, as there
    // is no separate one for a single axis here.
    return AnimateAngles(mover, Angles().Part(kZ, 1, Kind::Rotate), to, seconds, turn);
}

Tween RotateLocal(Mover mover, Vec3 to, float seconds, Turn turn) {
    return AnimateAngles(mover, LocalAngles(), to, seconds, turn);
}

Tween RotateLocal(Mover mover, float to, float seconds, Turn turn) {
    return AnimateAngles(mover, LocalAngles().Part(kZ, 1, Kind::RotateLocal), to, seconds, turn);
}

Tween RotateBy(Mover mover, Vec3 degrees, float seconds) {
    // Goes straight to Animate and not through AnimateAngles, since the size of the turn matters:
    // 720 runs from 0 to 720 and gives two turns, where a shortest turn would give none.
    return Animate(mover.Get(), AddedAngles(Kind::RotateBy), degrees, seconds);
}

// The number becomes a turn about z, so 90 is passed on as 90 times the forward axis.
Tween RotateBy(Mover mover, float degrees, float seconds) { return RotateBy(mover, kForward * degrees, seconds); }

Tween RotateByWorld(Mover mover, Vec3 degrees, float seconds) {
    // Differs from RotateBy only in the kind, by which AddedAngles chooses the world rotation and
    // the order of the factors.
    return Animate(mover.Get(), AddedAngles(Kind::RotateByWorld), degrees, seconds);
}

Tween LookAt(Mover mover, Vec3 point, float seconds) {
    // Works on the world angles, because the point is given in the world as well.
    return TweenRunner::Start<LookingTurn>(mover.Get(), Angles(), Vec4(point, 0), seconds);
}

Tween Jump(Mover mover, Vec3 to, float height, int hops, float seconds) {
    return Hop(mover, Position(), to, height, hops, seconds);
}

Tween JumpLocal(Mover mover, Vec3 to, float height, int hops, float seconds) {
    return Hop(mover, LocalPosition(), to, height, hops, seconds);
}

Tween PunchPosition(Mover mover, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The length goes both to the tween and to the offset, and the two have to agree, as the
    // offset is worked out for that duration. Writing the local position lets the object go on
    // following its parent meanwhile.
    return Wobble(mover, LocalPosition(), seconds, PunchOffset(punch, seconds, vibrato, elasticity));
}

Tween PunchRotation(Mover mover, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(mover, LocalAngles(), seconds, PunchOffset(punch, seconds, vibrato, elasticity));
}

Tween PunchRotation(Mover mover, float punch, float seconds, int vibrato, float elasticity) {
    return PunchRotation(mover, kForward * punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Mover mover, TweenValue punch, float seconds, int vibrato, float elasticity) {
    // The punch may come as one number or as a vector, and the offset needs a value for each axis.
    return Wobble(mover, LocalScale(), seconds, PunchOffset(punch.As<Vec3>(), seconds, vibrato, elasticity));
}

Tween ShakePosition(Mover mover, Vec3 strength, float seconds, const Shake& shake) {
    return Wobble(mover, LocalPosition(), seconds, ShakeOffset(strength, seconds, shake));
}

Tween ShakePosition(Mover mover, float strength, float seconds, const Shake& shake) {
    // One number shakes x and y only. With z at 0 the depth stays as it is.
    return ShakePosition(mover, Vec3(strength, strength, 0), seconds, shake);
}

Tween ShakeRotation(Mover mover, TweenValue strength, float seconds, const Shake& shake) {
    // In contrast to the position, a single number here reaches all three axes.
    return Wobble(mover, LocalAngles(), seconds, ShakeOffset(strength.As<Vec3>(), seconds, shake));
}

Tween ShakeScale(Mover mover, TweenValue strength, float seconds, const Shake& shake) {
    return Wobble(mover, LocalScale(), seconds, ShakeOffset(strength.As<Vec3>(), seconds, shake));
}

Tween Path(Mover mover, std::vector<Vec3> waypoints, float seconds, PathShape shape) {
    // The waypoints arrive by value and are moved on, so the caller's vector is not needed once
    // the tween has started.
    return TweenRunner::Start<WaypointRoute>(mover.Get(), Position(), std::move(waypoints), seconds, shape);
}

Tween PathLocal(Mover mover, std::vector<Vec3> waypoints, float seconds, PathShape shape) {
    return TweenRunner::Start<WaypointRoute>(mover.Get(), LocalPosition(), std::move(waypoints), seconds, shape);
}

Tween Spiral(Mover mover, float seconds, const SpiralShape& shape) {
    // A wobble has no target of its own, so whether the object ends where it began depends on the
    // offset alone.
    return Wobble(mover, LocalPosition(), seconds, SpiralOffset(seconds, shape));
}

}  // namespace Engine::Tweens
