/*
 * Keeps an object's x axis pointing away from a target, at once or with damping. While update is
 * on, useFixedUpdate chooses which one of FixedUpdate and LateUpdate does the turning; while it is
 * off, the object turns only when LookAtTarget is called from outside.
 */
#include "components/motion/look_at_target_2d.h"

#include "framework/utilities/transform_utility.h"

using namespace Engine;

void LookAtTarget2D::Describe(Type<LookAtTarget2D>& type) {
    type.Field("target", &LookAtTarget2D::target);
    type.Field("update", &LookAtTarget2D::update);
    type.Field("useFixedUpdate", &LookAtTarget2D::useFixedUpdate);
    type.Field("smooth", &LookAtTarget2D::smooth);
    type.Field("smoothTime", &LookAtTarget2D::smoothTime);
    type.Operation("LookAtTarget", &LookAtTarget2D::LookAtTarget);
    type.Operation("SetTarget", &LookAtTarget2D::SetTarget);
    type.Shorthand("target");
}
ENGINE_REGISTER(LookAtTarget2D);

void LookAtTarget2D::LookAtTarget() {
    if (!target) return;
    Transform& own = GetTransform();
    if (smooth) {
        // With the object at (0, 0) and the target at (3, 0) this is (-1, 0). Depth is dropped
        // before normalizing, so it cannot shorten the flat direction.
        const Vec3 away = Normalized(WithZ(own.Position() - target->Position(), 0));
        // m_refVelocity carries the damping's speed over from one call to the next.
        own.SetRight(SmoothDamp(own.Right(), away, m_refVelocity, smoothTime, Time::Delta()));
    } else {
        QY::Functions::TransformUtility::LookAt2D(own, *target);
    }
}

void LookAtTarget2D::FixedUpdate() {
    if (update && useFixedUpdate) LookAtTarget();
}

void LookAtTarget2D::LateUpdate() {
    if (update && !useFixedUpdate) LookAtTarget();
}
