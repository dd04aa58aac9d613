/*
 * Aims the tool's pivot at the finger and fires bullets from a pool while the touch goes on. A
 * touch fires one shot at once; each update then turns the pivot and fires again when the cooldown
 * has run out. Both paths go through Shoot, which takes the direction from the pivot's current
 * rotation, so turning has to come before firing.
 */
#include "worlds/sirenford/rescue_tools/gun_tool.h"

#include "framework/core/data_manager.h"

using namespace Engine;

namespace Sirenford {

void SirenfordGunToolBullet::Describe(Type<SirenfordGunToolBullet>& type) {
    type.Base<GunBullet>();
    type.Field("shrinkBeforeRemoval", &SirenfordGunToolBullet::shrinkBeforeRemoval);
    type.Operation("RemoveObject", &SirenfordGunToolBullet::RemoveObject);
}
ENGINE_REGISTER(SirenfordGunToolBullet);

// Scatter is even to both sides: a limit of 5 draws between -5 and 5.
float SirenfordGunToolBullet::DrawScatter(float most) const { return QY::DataManager::GetRandomRange(-most, most); }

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
    // Clearing the cooldown lets the first update fire as soon as it has aimed.
    cooldownTimer = 0;
    touchPosition = {worldPos.x, worldPos.y, 0};
    Shoot();
}

void SirenfordGunToolController::OnTouchUpdated(Vec3 worldPos) {
    if (!isMovingTool || !pivot) return;
    touchPosition = {worldPos.x, worldPos.y, 0};
    const float angle = Common::AimDegrees(Vec2(pivot->Position()), Vec2(touchPosition), minMaxAngle);
    // An aim of 0 degrees sets the pivot to 90, which swings its down axis round to point along
    // +x.
    pivot->SetEulerAngles({0, 0, angle + kBarrelTurn});
    cooldownTimer -= Time::Delta();
    if (cooldownTimer > 0) return;
    // The interval is read anew for each shot, so a changed value counts from the next one.
    cooldownTimer = falldownToolTargetTime->value();
    Shoot();
}

void SirenfordGunToolController::OnTouchEnded(Vec3 worldPos, float, float) {
    touchPosition = {worldPos.x, worldPos.y, 0};
}

void SirenfordGunToolController::Shoot() {
    // The barrel points along the pivot's down axis, towards the finger.
    if (!m_bulletInstances.Fire(bulletTemplate, CrossPosition(), pivot ? -pivot->Up() : Vec3(1, 0, 0))) return;
    // Reached only when the pool reports a shot, so the skeleton does not play for a bullet that
    // was not fired.
    Common::PlayShotAnimation(skeleton, bulletAnimation, bulletAnimTime);
}

void SirenfordGunToolController::ClearBullets() { m_bulletInstances.Clear(); }

}  // namespace Sirenford
