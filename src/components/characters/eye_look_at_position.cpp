/*
 * Steps a pupil towards a goal worked out afresh in each update: its rest position while the
 * target is near, otherwise a point off that rest in the target's direction.
 */
#include "components/characters/eye_look_at_position.h"

using namespace Engine;

void EyeLookAtPosition::Describe(Type<EyeLookAtPosition>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("position", &EyeLookAtPosition::position);
    type.Field("eyesCenter", &EyeLookAtPosition::eyesCenter);
    type.Field("maxDistance", &EyeLookAtPosition::maxDistance);
    type.Field("speedStep", &EyeLookAtPosition::speedStep);
    type.Field("minDistanceToUpdate", &EyeLookAtPosition::minDistanceToUpdate);
}
ENGINE_REGISTER(EyeLookAtPosition);

void EyeLookAtPosition::OnStart() {
    m_startLocalPos = GetTransform().LocalPosition();
    if (!eyesCenter) eyesCenter = GetTransform().Parent();
}

void EyeLookAtPosition::OnUpdate() {
    if (!position || !eyesCenter) return;
    // The step doesn't depend on the frame time: at 0.1, a goal 1 unit away takes about ten
    // updates.
    GetTransform().SetLocalPosition(MoveTowards(GetTransform().LocalPosition(), LocalGoal(), speedStep));
}

Vec3 EyeLookAtPosition::LocalGoal() const {
    const Vec3 toTarget = WithZ(position->value(), GetTransform().Position().z) - eyesCenter->Position();
    if (Length(ToVec2(toTarget)) < minDistanceToUpdate) return m_startLocalPos;
    // Only the direction counts, not how far the target is: one 3 right and 4 up, at the same
    // depth, gives (0.6, 0.8) times `maxDistance`.
    return WithZ(m_startLocalPos + Normalized(toTarget) * maxDistance, 0);
}
