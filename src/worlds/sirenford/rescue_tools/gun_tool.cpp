#include "worlds/sirenford/rescue_tools/gun_tool.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "framework/input/screen_info.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr float kGrowSeconds = 0.15f, kShrinkSeconds = 0.1f, kRemoveAfter = 0.101f;

}  // namespace

void SirenfordGunToolBullet::Describe(Type<SirenfordGunToolBullet>& type) {
    using Self = SirenfordGunToolBullet;
    type.Field("speed", &Self::speed);
    type.Field("force", &Self::force);
    type.Field("inheritRotation", &Self::inheritRotation);
    type.Field("addRandomAngleDirection", &Self::addRandomAngleDirection);
    type.Field("randomAngleForce", &Self::randomAngleForce);
    type.Field("tweenAtStart", &Self::tweenAtStart);
    type.Field("shrinkBeforeRemoval", &Self::shrinkBeforeRemoval);
    type.Operation("RemoveObject", &Self::RemoveObject);
}
ENGINE_REGISTER(SirenfordGunToolBullet);

void SirenfordGunToolBullet::Wake() {
    m_startScale = GetTransform().LocalScale();
    m_collider = GetComponent<Collider>();
}

void SirenfordGunToolBullet::Place(Vec3 position, Vec3 direction) {
    GetTransform().SetPosition(position);
    right = direction;
}

void SirenfordGunToolBullet::InitAndAddForce(Vec3 position, Vec3 direction) {
    if (tweenAtStart) {
        GetTransform().SetLocalScale(0);
        Tweens::Scale(GetTransform(), m_startScale, kGrowSeconds).Easing(Ease::InSine);
    }
    Place(position, direction);
    rb2D = GetComponent<RigidBody>();
    if (rb2D) return AddRBForce();
    InitWithForceAndNoRB(position, direction, speed);
}

void SirenfordGunToolBullet::InitWithForceAndNoRB(Vec3 position, Vec3 direction, float launchSpeed) {
    Place(position, direction);
    speed = launchSpeed;
    if (inheritRotation) GetTransform().SetRight(direction);
}

void SirenfordGunToolBullet::InitWithoutShooting(Vec3 position, Vec3 direction) { Place(position, direction); }

void SirenfordGunToolBullet::AddRBForce() {
    if (addRandomAngleDirection) right = AddNoiseOnAngle(right);
    if (inheritRotation) GetTransform().SetRight(right);
    if (rb2D) rb2D->SetVelocity(rb2D->Velocity() + Vec2(right) * force / std::max(rb2D->Mass(), 1e-3f));
}

Vec3 SirenfordGunToolBullet::AddNoiseOnAngle(Vec3 direction) const {
    const float angle = glm::radians(QY::DataManager::GetRandomRange(-randomAngleForce, randomAngleForce));
    const Vec3 turned{direction.x * std::cos(angle) - direction.y * std::sin(angle),
                      direction.x * std::sin(angle) + direction.y * std::cos(angle), direction.z};
    return glm::length(turned) > 0 ? glm::normalize(turned) : turned;
}

void SirenfordGunToolBullet::Update() {
    m_timer += Time::Delta();
    if (m_timer <= kScreenTestPeriod) return;
    if (m_collider && !QY::Functions::ScreenInfo::IsInsideScreen(*m_collider, true)) Owner().SetActive(false);
    m_timer = 0;
}

void SirenfordGunToolBullet::RemoveObject() {
    if (m_removing) return;
    m_removing = true;
    if (!shrinkBeforeRemoval) return Destroy(Owner());
    Tweens::Scale(GetTransform(), 0.f, kShrinkSeconds);
    Destroy(Owner(), kRemoveAfter);
}

void SirenfordGunToolController::Describe(Type<SirenfordGunToolController>& type) {
    using Self = SirenfordGunToolController;
    type.Base<SirenfordToolController>();
    type.Field("minMaxAngle", &Self::minMaxAngle);
    type.Field("skeleton", &Self::skeleton);
    type.Field("bulletAnimTime", &Self::bulletAnimTime);
    type.Field("bulletAnimation", &Self::bulletAnimation);
    type.Field("falldownToolTargetTime", &Self::falldownToolTargetTime).Required();
    type.Field("bulletTemplate", &Self::bulletTemplate).Required();
    type.Field("isMovingTool", &Self::isMovingTool);
    type.Operation("Shoot", &Self::Shoot);
    type.Operation("ClearBullets", &Self::ClearBullets);
}
ENGINE_REGISTER(SirenfordGunToolController);

void SirenfordGunToolController::OnTouchBegan(Vec3 worldPos) {
    isMovingTool = true;
    cooldownTimer = 0;
    touchPosition = {worldPos.x, worldPos.y, 0};
    Shoot();
}

void SirenfordGunToolController::OnTouchUpdated(Vec3 worldPos) {
    if (!isMovingTool || !pivot) return;
    touchPosition = {worldPos.x, worldPos.y, 0};
    const Vec3 toFinger = touchPosition - pivot->Position();
    const float angle = std::clamp(glm::degrees(std::atan2(toFinger.y, toFinger.x)), minMaxAngle.x, minMaxAngle.y);
    pivot->SetEulerAngles({0, 0, angle + 90});
    cooldownTimer -= Time::Delta();
    if (cooldownTimer > 0) return;
    cooldownTimer = falldownToolTargetTime->value();
    Shoot();
}

void SirenfordGunToolController::OnTouchEnded(Vec3 worldPos, float, float) {
    touchPosition = {worldPos.x, worldPos.y, 0};
}

void SirenfordGunToolController::Shoot() {
    Ref<SirenfordGunToolBullet> bullet;
    for (size_t index = m_bulletInstances.size(); index-- > 0;) {
        if (!m_bulletInstances[index]) {
            m_bulletInstances.erase(m_bulletInstances.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (!bullet && !m_bulletInstances[index]->Owner().ActiveSelf()) bullet = m_bulletInstances[index];
    }
    if (!bullet) {
        const Ref<SceneObject> made = Instantiate(bulletTemplate);
        bullet = made ? made->GetComponent<SirenfordGunToolBullet>() : nullptr;
        if (!bullet) return;
        m_bulletInstances.push_back(bullet);
    }
    bullet->SetEnabled(true);
    bullet->Owner().SetActive(true);
    bullet->InitAndAddForce(CrossPosition(), pivot ? -pivot->Up() : Vec3(1, 0, 0));
    if (skeleton && !bulletAnimation.empty()) {
        skeleton->timeScale = bulletAnimTime;
        skeleton->SetAnimation(0, bulletAnimation, false);
    }
}

void SirenfordGunToolController::ClearBullets() {
    for (auto bullet = m_bulletInstances.rbegin(); bullet != m_bulletInstances.rend(); ++bullet) {
        if (*bullet) Destroy((*bullet)->Owner());
    }
    m_bulletInstances.clear();
}

}  // namespace Sirenford
