/*
 * Runs a bullet from launch to being idle again, and offers two helpers for the gun itself.
 * InitAndAddForce places the bullet and then either pushes its rigid body or, when it has none,
 * just records direction and speed. Update switches the bullet off once it is outside the screen,
 * and that inactive state is what BulletPool looks for when it needs one to fire again. Retire is
 * the other way out: it destroys the object.
 */
#include "worlds/common/gun.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/input/screen_info.h"

using namespace Engine;

namespace Common {
namespace {

constexpr float kGrowSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kRemoveAfter = 0.101f;  ///< seconds: just after the shrink

}  // namespace

void GunBullet::Describe(Type<GunBullet>& type) {
    type.Field("speed", &GunBullet::speed);
    type.Field("force", &GunBullet::force);
    type.Field("inheritRotation", &GunBullet::inheritRotation);
    type.Field("addRandomAngleDirection", &GunBullet::addRandomAngleDirection);
    type.Field("randomAngleForce", &GunBullet::randomAngleForce);
    type.Field("tweenAtStart", &GunBullet::tweenAtStart);
}

void GunBullet::Wake() {
    // Read once here, because a launch with tweenAtStart sets the scale to 0 and needs the full
    // size to grow back to.
    m_startScale = GetTransform().LocalScale();
    m_collider = GetComponent<Collider>();
}

void GunBullet::Place(Vec3 position, Vec3 direction) {
    GetTransform().SetPosition(position);
    right = direction;
}

void GunBullet::InitAndAddForce(Vec3 position, Vec3 direction) {
    if (tweenAtStart) {
        GetTransform().SetLocalScale(0);
        Tweens::Scale(GetTransform(), m_startScale, kGrowSeconds).Easing(Ease::InSine);
    }
    Place(position, direction);
    rb2D = GetComponent<RigidBody>();
    if (rb2D) return AddRBForce();
    InitWithForceAndNoRB(position, direction, speed);
}

void GunBullet::InitWithForceAndNoRB(Vec3 position, Vec3 direction, float launchSpeed) {
    Place(position, direction);
    speed = launchSpeed;
    if (inheritRotation) GetTransform().SetRight(direction);
}

void GunBullet::InitWithoutShooting(Vec3 position, Vec3 direction) { Place(position, direction); }

void GunBullet::AddRBForce() {
    // The noise goes into a local, so `right` keeps the direction that was asked for and scatter
    // does not build up if the push is repeated.
    const Vec3 direction = addRandomAngleDirection ? AddNoiseOnAngle(right) : right;
    if (inheritRotation) GetTransform().SetRight(direction);
    if (!rb2D) return;
    // A reused body may still carry the motion of its last flight, which would add to the new
    // impulse.
    if (m_firedFromRest) {
        rb2D->SetVelocity(Vec2(0));
        rb2D->SetAngularVelocity(0);
    }
    rb2D->AddImpulse(Vec2(direction) * force);
}

float GunBullet::DrawScatter(float most) const { return Random::Range(-most, most); }

Vec3 GunBullet::AddNoiseOnAngle(Vec3 direction) const {
    const Vec2 turned = Rotated(Vec2(direction), DrawScatter(randomAngleForce));
    // Only x and y are turned and normalized; z passes through. A zero vector is returned as it
    // is, since it cannot be normalized.
    return {Length(turned) > 0 ? Normalized(turned) : turned, direction.z};
}

void GunBullet::Update() {
    m_timer += Time::Delta();
    if (m_timer <= kScreenTestPeriod) return;
    // Reset before the test, so a bullet put away here and fired again is next tested after about
    // 1 s, not the 3 s of a new one.
    m_timer = 0;
    // The collider's bounds are already where it is in the world.
    if (m_collider && !QY::Functions::ScreenInfo::IsInsideScreen(*m_collider, true)) Owner().SetActive(false);
}

void GunBullet::Retire(bool shrink) {
    // The flag is set on the first call, so later ones neither start a second tween nor destroy
    // again.
    if (std::exchange(m_destroying, true)) return;
    if (!shrink) return Destroy(Owner());
    Tweens::Scale(GetTransform(), 0.f, kShrinkSeconds);
    Destroy(Owner(), kRemoveAfter);
}

float AimDegrees(Vec2 pivot, Vec2 finger, Vec2 minMaxAngle) {
    const Vec2 toFinger = finger - pivot;
    // With limits of (-45, 60), a finger up and to the left at (-1, 1) from the pivot gives 135
    // degrees, held to 60.
    return std::clamp(glm::degrees(std::atan2(toFinger.y, toFinger.x)), minMaxAngle.x, minMaxAngle.y);
}

void PlayShotAnimation(const Ref<SkeletonAnimation>& skeleton, const std::string& animation, float timeScale) {
    if (!skeleton || animation.empty()) return;
    skeleton->timeScale = timeScale;
    skeleton->SetAnimation(0, animation, false);
}

}  // namespace Common
