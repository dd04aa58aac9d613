/*
 * Moves its object after a shared position with tweens and turns it the same way. `OnUpdate`
 * watches the target and the `following` flag, and starts new tweens through `HeadFor` only when
 * one of them calls for it; in between, the running ones do the work. When updating ends, the
 * object is put back home at once.
 */
#include "components/distance/follow_position_while_in_zone.h"

#include <utility>

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kReturnSeconds = 10;
constexpr float kLookAtStretch = 1.5f;
constexpr Vec3 kArtAngles{0, -90, 0};  ///< lays the child's x axis along its parent's z axis

}  // namespace

void FollowPositionWhileInZone::Describe(Type<FollowPositionWhileInZone>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("target", &FollowPositionWhileInZone::target).Required();
    type.Field("returnToStartPosition", &FollowPositionWhileInZone::returnToStartPosition);
    type.Field("returnPosition", &FollowPositionWhileInZone::returnPosition);
    type.Field("axisConstraint", &FollowPositionWhileInZone::axisConstraint);
    type.Field("followTime", &FollowPositionWhileInZone::followTime);
    type.Field("lookAtTime", &FollowPositionWhileInZone::lookAtTime);
    type.Field("following", &FollowPositionWhileInZone::following);
    type.Operation("SetFollowing", &FollowPositionWhileInZone::SetFollowing);
    type.Operation("SetNotFollowing", &FollowPositionWhileInZone::SetNotFollowing);
}
ENGINE_REGISTER(FollowPositionWhileInZone);

void FollowPositionWhileInZone::OnStart() {
    // The object's own place stands in as the last target, so the first update while following
    // sets off unless the target is already there.
    m_startPosition = m_targetLastPos = GetTransform().Position();
    TurnTowards(target->value());
    if (const Ref<Transform> art = GetTransform().Child(0)) art->SetLocalEulerAngles(kArtAngles);
}

void FollowPositionWhileInZone::OnUpdate() {
    // Stored in every update, so the change from following to not following is seen just once and
    // starts one glide home.
    const bool wasFollowing = std::exchange(m_lastFollowing, following);
    // A target at rest starts no new tween, and the running one can finish.
    if (following && !Approximately(target->value(), m_targetLastPos)) {
        m_targetLastPos = target->value();
        HeadFor(m_targetLastPos, followTime);
    } else if (!following && wasFollowing && returnToStartPosition) {
        HeadFor(Home(), kReturnSeconds);
    }
}

void FollowPositionWhileInZone::OnEndedUpdating() {
    // Stopped first, or the tween would pull the object away from home again.
    m_followTween.Kill();
    GetTransform().SetPosition(Home());
}

void FollowPositionWhileInZone::HeadFor(Vec3 point, float seconds) {
    // The old tween must go before the new one, or both would move the object.
    m_followTween.Kill();
    m_followTween = Tweens::Move(this, point, seconds);
    TurnTowards(point);
}

// Giving the point the object's own coordinate on the chosen axis leaves only a turn about that
// axis. With Y, an object at (1, 2, 0) and a point at (4, 6, 0), it looks at (4, 2, 0) and stays
// level.
void FollowPositionWhileInZone::TurnTowards(Vec3 point) {
    const Vec3 here = GetTransform().Position();
    if (axisConstraint == AxisConstraint::X) point.x = here.x;
    if (axisConstraint == AxisConstraint::Y) point.y = here.y;
    if (axisConstraint == AxisConstraint::Z) point.z = here.z;
    m_lookAtTween.Kill();
    // The default `lookAtTime` of 0.5 gives a turn of 0.75 seconds.
    m_lookAtTween = Tweens::LookAt(this, point, lookAtTime * kLookAtStretch);
}
