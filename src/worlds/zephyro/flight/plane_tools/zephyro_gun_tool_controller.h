#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_handle.h"
#include "framework/sound/sound_string.h"
#include "worlds/common/gun.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// What the plane's gun fires: it flies by its body, and puts itself away when it has been off the screen for a
/// while, to be fired again. A bullet fired again starts from rest.
class ZephyroGunToolBullet : public Common::GunBullet {
public:
    static void Describe(Engine::Type<ZephyroGunToolBullet>& type);

    ZephyroGunToolBullet() : GunBullet(true) {}

    /// Once: it shrinks first when `scaleBeforeDestroy` is set.
    void DestroyObject() { Retire(scaleBeforeDestroy); }

    bool destroyOnContact = true;  ///< read by the mission that fires it
    bool scaleBeforeDestroy = true;
};

/// The plane's gun, which a mission arms: it swings out, turns to the finger and fires while a finger is down, once a
/// `falldownToolTargetTime`. The bullets are kept and fired again once they have left the screen.
class ZephyroGunToolController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<ZephyroGunToolController>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Tween DOEnableToolAnimation();
    void UseTool(Engine::AssetRef<Engine::Template> template_, bool useLoopSound);
    void StopTool();
    void Disable(bool animate);
    void Shoot(Engine::Vec3 direction);
    void ClearBullets();

    bool IsUsingTool() const { return m_isUsingTool; }
    bool IsMovingTool() const { return m_isMovingTool; }
    int PooledBullets() const { return m_bulletInstances.Count(); }

    Engine::Vec2 minMaxAngle{-180, 180};
    Engine::AssetRef<QY::Modular::BoolVariable> isUsingToolVariable;
    SoundString equipSound;
    Engine::AssetRef<QY::Modular::GameEvent> OnStartUsingTool;
    Engine::AssetRef<QY::Modular::GameEvent> OnStoppedUsingTool;
    Engine::AssetRef<QY::Modular::GameEvent> PlayWinkAnimationEvent;
    Engine::Ref<Engine::Transform> gunPivot;
    Engine::Ref<Engine::Transform> gunTargetPosition;
    Engine::Ref<Engine::Transform> bulletsOrigin;
    Engine::Ref<Engine::SpriteRenderer> outlineRenderer;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    float bulletAnimTime = 1.5f;
    std::string bulletAnimation;
    std::vector<SoundString> onShootSounds;
    SoundString waterBulletsLoopSound;
    Engine::AssetRef<QY::Modular::FloatVariable> falldownToolTargetTime;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StopFiringSound();

    Engine::AssetRef<Engine::Template> m_bulletTemplate;
    bool m_isMovingTool = false;
    bool m_isUsingTool = false;
    float m_falldownTimer = 0;
    Engine::Vec3 m_targetPosition{0};
    bool m_disabling = false;
    Common::BulletPool<ZephyroGunToolBullet> m_bulletInstances{
        {.idleInHierarchy = true, .dropsEveryGoneBullet = false}};
    LoopSoundRef m_waterBulletsLoopSound;
    bool m_useLoopSound = false;
    float m_outlinerStartAlpha = 1;
};

}  // namespace ZEPHYRO
