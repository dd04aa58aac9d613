/*
 * Aims the plane's gun at the finger and fires pooled bullets at a steady interval while the
 * finger is down. DOEnableToolAnimation brings the gun out, but it ignores touches until UseTool
 * arms it with a bullet template. The touch handlers only record the finger's position and whether
 * it is down; Update does the turning and the shooting from that state. StopTool disarms the gun,
 * and Disable also puts it away.
 */
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/zephyro/flight/plane_tools/outline_flash.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kSwingOutSeconds = 1;
constexpr float kSwingInSeconds = 0.5f;
constexpr float kShrinkSeconds = 1;
constexpr float kSoundFade = 0.2f;
// With the finger right on the pivot there is no direction to aim in, so the gun keeps its last
// angle.
constexpr float kLeastAim = 1e-5f;  // world units from the pivot to the finger that still give a direction

}  // namespace

void ZephyroGunToolBullet::Describe(Type<ZephyroGunToolBullet>& type) {
    type.Base<GunBullet>();
    type.Field("destroyOnContact", &ZephyroGunToolBullet::destroyOnContact);
    type.Field("scaleBeforeDestroy", &ZephyroGunToolBullet::scaleBeforeDestroy);
}
ENGINE_REGISTER(ZephyroGunToolBullet);

// The required fields are used below without a null check. The outline, the skeleton and
// isUsingToolVariable may be left out.
void ZephyroGunToolController::Describe(Type<ZephyroGunToolController>& type) {
    using Self = ZephyroGunToolController;
    type.Field("minMaxAngle", &Self::minMaxAngle);
    type.Field("isUsingToolVariable", &Self::isUsingToolVariable);
    type.Field("equipSound", &Self::equipSound);
    type.Field("OnStartUsingTool", &Self::OnStartUsingTool);
    type.Field("OnStoppedUsingTool", &Self::OnStoppedUsingTool);
    type.Field("PlayWinkAnimationEvent", &Self::PlayWinkAnimationEvent);
    type.Field("gunPivot", &Self::gunPivot).Required();
    type.Field("gunTargetPosition", &Self::gunTargetPosition).Required();
    type.Field("bulletsOrigin", &Self::bulletsOrigin).Required();
    type.Field("outlineRenderer", &Self::outlineRenderer);
    type.Field("skeleton", &Self::skeleton);
    type.Field("bulletAnimTime", &Self::bulletAnimTime);
    type.Field("bulletAnimation", &Self::bulletAnimation);
    type.Field("onShootSounds", &Self::onShootSounds);
    type.Field("waterBulletsLoopSound", &Self::waterBulletsLoopSound);
    type.Field("falldownToolTargetTime", &Self::falldownToolTargetTime).Required();
}
ENGINE_REGISTER(ZephyroGunToolController);

void ZephyroGunToolController::Wake() {
    allowTouch = true;
    // Read before the first flash, because FlashOutline sets the renderer's alpha to 0 and the lit
    // value would be lost.
    if (outlineRenderer) m_outlinerStartAlpha = outlineRenderer->color.a;
}

void ZephyroGunToolController::OnEnable() {
    // A finger held down while the gun was switched off must not go on firing when it comes back;
    // a new touch is needed.
    m_isMovingTool = false;
    gunPivot->SetRotation(Quat(1, 0, 0, 0));
    if (skeleton && !bulletAnimation.empty()) skeleton->SetAnimation(0, bulletAnimation, false);
    QY::TouchManager::AddTouchListener(this);
}

void ZephyroGunToolController::OnDisable() { QY::TouchManager::RemoveTouchListener(this); }

Tween ZephyroGunToolController::DOEnableToolAnimation() {
    if (outlineRenderer) {
        FlashOutline(*this, outlineRenderer, ToolOutlineFlash(m_outlinerStartAlpha)).CallAt(0, this, [this] {
            Raise(PlayWinkAnimationEvent);
        });
    }
    // Shrunk to nothing before it is activated, so that the gun does not show at full size at the
    // start of the swing.
    gunPivot->SetLocalScale(0);
    gunPivot->SetLocalPosition(Vec3(0));
    Owner().SetActive(true);
    // The local position is copied as it stands, so the pivot lands on the target only if both
    // have the same parent.
    Tweens::MoveLocal(gunPivot, gunTargetPosition->LocalPosition(), kSwingOutSeconds);
    equipSound.Play();
    return Tweens::Scale(gunPivot, 1, kSwingOutSeconds).Easing(Ease::OutCirc);
}

void ZephyroGunToolController::UseTool(AssetRef<Template> template_, bool useLoopSound) {
    m_bulletTemplate = template_;
    m_useLoopSound = useLoopSound;
    m_isUsingTool = true;
    if (isUsingToolVariable) isUsingToolVariable->SetTrue();
}

void ZephyroGunToolController::StopTool() {
    m_bulletTemplate = {};
    // Cleared here, so that lifting a finger still down after the stop does nothing in
    // OnTouchEnded and raises no event.
    m_isMovingTool = false;
    m_isUsingTool = false;
    if (isUsingToolVariable) isUsingToolVariable->SetFalse();
    StopFiringSound();
}

void ZephyroGunToolController::StopFiringSound() {
    if (m_waterBulletsLoopSound) QY::SoundManager::StopLoopSound(m_waterBulletsLoopSound, true, kSoundFade);
    // Forgetting the handle makes a second call harmless; StopTool and OnTouchEnded may both come
    // here for one sound.
    m_waterBulletsLoopSound = {};
}

void ZephyroGunToolController::Disable(bool animate) {
    if (animate) {
        m_disabling = true;
        // The gun is switched off when the move ends, after 0.5 s, not when the 1 s shrink does.
        Tweens::MoveLocal(gunPivot, Vec3(0), kSwingInSeconds).OnComplete(this, [this] {
            m_disabling = false;
            Owner().SetActive(false);
        });
        Tweens::Scale(gunPivot, 0, kShrinkSeconds);
    } else {
        Owner().SetActive(false);
    }
    if (outlineRenderer) outlineRenderer->Owner().SetActive(false);
    StopTool();
}

void ZephyroGunToolController::OnTouchBegan(Vec3 worldPos) {
    if (!m_isUsingTool) return;
    // Takes x and y from the finger but z from the pivot, so the aim stays in the gun's plane.
    m_targetPosition = Vec3(Vec2(worldPos), gunPivot->Position().z);
    // With the timer at 0 the next Update fires at once instead of waiting out an interval.
    m_falldownTimer = 0;
    m_isMovingTool = true;
    if (m_useLoopSound) {
        // A loop still playing has to stop first: its handle is overwritten below, and nothing
        // could stop it afterwards.
        StopFiringSound();
        m_waterBulletsLoopSound = waterBulletsLoopSound.PlayAsLoopSound(0, 0.8f, 1, true);
        if (m_waterBulletsLoopSound) m_waterBulletsLoopSound->SetTargetValues(1, 1, kSoundFade);
    }
    Raise(OnStartUsingTool);
}

void ZephyroGunToolController::OnTouchUpdated(Vec3 worldPos) {
    if (m_isMovingTool) m_targetPosition = Vec3(Vec2(worldPos), gunPivot->Position().z);
}

void ZephyroGunToolController::OnTouchEnded(Vec3 worldPos, float, float) {
    if (!m_isMovingTool) return;
    m_targetPosition = Vec3(Vec2(worldPos), gunPivot->Position().z);
    if (m_useLoopSound) StopFiringSound();
    m_isMovingTool = false;
    if (m_isUsingTool) Raise(OnStoppedUsingTool);
}

void ZephyroGunToolController::Update() {
    if (!m_isMovingTool || m_disabling) return;
    const Vec2 pivot = gunPivot->Position();
    if (Length(Vec2(m_targetPosition) - pivot) > kLeastAim) {
        gunPivot->SetRotation(FromEuler({0, 0, Common::AimDegrees(pivot, Vec2(m_targetPosition), minMaxAngle)}));
    }
    m_falldownTimer -= Time::Delta();
    if (m_falldownTimer > 0) return;
    // The time overshot is not carried over. With an interval of 0.5 s and frames of 0.2 s, the
    // timer goes 0.3, 0.1, -0.1, so shots come 0.6 s apart.
    m_falldownTimer = falldownToolTargetTime->value();
    // Fires along the pivot after its turn, so the bullet follows the barrel even where the angle
    // limits keep it off the finger.
    Shoot(gunPivot->Right());
}

void ZephyroGunToolController::Shoot(Vec3 direction) {
    // Shoot is public and can be called without a touch, so it checks for itself that the gun is
    // armed.
    if (!m_isUsingTool || !m_bulletTemplate) return;
    if (!m_bulletInstances.Fire(m_bulletTemplate, bulletsOrigin->Position(), direction))
        return Log::Error("A bullet needs its ZephyroGunToolBullet");
    Common::PlayShotAnimation(skeleton, bulletAnimation, bulletAnimTime);
    // With the loop sound on, the loop stands in for the single shot sounds.
    if (!m_useLoopSound && !onShootSounds.empty()) Random::Pick(onShootSounds).Play();
}

void ZephyroGunToolController::ClearBullets() { m_bulletInstances.Clear(); }

}  // namespace ZEPHYRO
