#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_handle.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class Collider;
class RigidBody;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// What the plane's gun fires: it flies by its body, and puts itself away when it has been off the screen for a
/// while, to be fired again.
class ZephyroGunToolBullet : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroGunToolBullet>& type);

    void InitAndAddForce(Engine::Vec3 pos, Engine::Vec3 direction);
    void AddRBForce();
    void InitWithForceAndNoRB(Engine::Vec3 pos, Engine::Vec3 direction, float bulletSpeed);
    void InitWithoutShooting(Engine::Vec3 pos, Engine::Vec3 direction);
    Engine::Vec3 AddNoiseOnAngle(Engine::Vec3 vector) const;
    void DestroyObject();

    Engine::Ref<Engine::RigidBody> rb2D;
    Engine::Vec3 right{1, 0, 0};
    float speed = 1;
    float force = 5;
    bool inheritRotation = false;
    bool addRandomAngleDirection = false;
    float randomAngleForce = 1;  ///< degrees either way
    bool tweenAtStart = false;
    bool destroyOnContact = true;
    bool scaleBeforeDestroy = true;

private:
    void Wake() override;
    void Update() override;

    Engine::Vec3 m_startScale{1};
    bool m_destroying = false;
    Engine::Ref<Engine::Collider> m_collider;
    float m_timer = -2;  ///< a new bullet is first looked for on the screen after 3 s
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
    int PooledBullets() const { return int(m_bulletInstances.size()); }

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
    std::vector<Engine::Ref<ZephyroGunToolBullet>> m_bulletInstances;
    LoopSoundRef m_waterBulletsLoopSound;
    bool m_useLoopSound = false;
    float m_outlinerStartAlpha = 1;
};

}  // namespace ZEPHYRO
