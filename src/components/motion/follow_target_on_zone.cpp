/*
 * Moves its children towards slots while a target is inside a zone, and back to their places when
 * it is not. Wake records where each child stood, and its index pairs it with a slot. OnEnable
 * fixes the zone in the world. LateUpdate then picks a goal for each follower, and Steer takes one
 * frame's step towards it.
 */
#include "components/motion/follow_target_on_zone.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Engine;

namespace {

constexpr float kAwakeDistance = 50;  ///< units from the target

}  // namespace

void FollowTargetOnZone::Describe(Type<FollowTargetOnZone>& type) {
    type.Field("followTargetPosition", &FollowTargetOnZone::followTargetPosition).Required();
    type.Field("followSlots", &FollowTargetOnZone::followSlots);
    type.Field("speed", &FollowTargetOnZone::speed);
    type.Field("rotationSpeed", &FollowTargetOnZone::rotationSpeed);
    type.Field("startAndEndDistancesToAccelerate", &FollowTargetOnZone::startAndEndDistancesToAccelerate);
    type.Field("followingZoneOffset", &FollowTargetOnZone::followingZoneOffset);
    type.Field("followingZoneSize", &FollowTargetOnZone::followingZoneSize);
}
ENGINE_REGISTER(FollowTargetOnZone);

void FollowTargetOnZone::Wake() {
    for (const Ref<Transform>& child : GetTransform().Children()) m_followers.push_back({child, child->Position()});
}

void FollowTargetOnZone::OnEnable() {
    // The zone does not move along with the object; it is placed again only at the next enabling.
    m_zone = Rect::FromCenter(ToVec2(GetTransform().Position()) + followingZoneOffset, followingZoneSize);
}

void FollowTargetOnZone::LateUpdate() {
    const Vec3 target = followTargetPosition->value();
    // Beyond this distance the followers stop where they are, even on their way home.
    if (Distance(target, GetTransform().Position()) > kAwakeDistance) return;
    // A rectangle of no size turns the overlap into a test of one point.
    const bool following = m_zone.Overlaps({target.x, target.y, 0, 0});
    for (size_t i = 0; i < std::min(m_followers.size(), followSlots.size()); ++i) {
        Follower& follower = m_followers[i];
        // A missing follower or slot is passed over but keeps its index, so the other pairs stay
        // the same. With three children and two slots, the third child is not moved.
        if (follower.transform && followSlots[i]) Steer(follower, following ? followSlots[i]->value() : follower.home);
    }
}

void FollowTargetOnZone::Steer(Follower& follower, Vec3 goal) const {
    Transform& transform = *follower.transform;
    const Vec3 toGoal = goal - transform.Position();
    // With distances 1 and 5, a follower 3 units away gets a pace of 0.5; at speed 4 and a frame
    // of 0.02 s it moves 0.04 units. At distance 1 the pace is 0.
    const float pace =
        InverseLerp(startAndEndDistancesToAccelerate.x, startAndEndDistancesToAccelerate.y, Length(toGoal));
    // Only a part of the turn is made in a frame, a tenth of it at rotationSpeed 5 and 0.02 s. The
    // move follows this heading and not the goal, so the path curves.
    follower.heading = LerpAngle(follower.heading, Heading(ToVec2(toGoal)), Time::Delta() * rotationSpeed);
    transform.Move(ToVec3(Direction(follower.heading)) * (pace * speed * Time::Delta()));

    const bool forward = toGoal.x > 0;
    if (std::exchange(follower.goingForward, forward) == forward) return;
    const Vec3 scale = transform.LocalScale();
    // Taking the absolute value first makes the sign depend on the direction alone, whatever it
    // was before.
    transform.SetLocalScale({std::abs(scale.x) * (forward ? 1.f : -1.f), scale.y, 1});
}
