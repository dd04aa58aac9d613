#pragma once

#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "worlds/sirenford/rescue_tools/tool_controllers.h"

namespace Sirenford {

/// A bullet of the water gun: launched with a push along its direction, and put away once it leaves the screen.
class SirenfordGunToolBullet : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SirenfordGunToolBullet>& type);

    void InitAndAddForce(Engine::Vec3 position, Engine::Vec3 direction);
    void InitWithForceAndNoRB(Engine::Vec3 position, Engine::Vec3 direction, float launchSpeed);
    void InitWithoutShooting(Engine::Vec3 position, Engine::Vec3 direction);
    void AddRBForce();
    Engine::Vec3 AddNoiseOnAngle(Engine::Vec3 direction) const;
    /// Once: it shrinks first when asked to.
    void RemoveObject();

    float speed = 1;
    float force = 5;
    bool inheritRotation = false;
    bool addRandomAngleDirection = false;
    float randomAngleForce = 1;  ///< degrees either way
    bool tweenAtStart = false;
    bool shrinkBeforeRemoval = true;

private:
    static constexpr float kScreenTestPeriod = 1;  ///< seconds

    void Wake() override;
    void Update() override;
    void Place(Engine::Vec3 position, Engine::Vec3 direction);

    Engine::Vec3 right{1, 0, 0};
    Engine::Ref<Engine::RigidBody> rb2D;
    Engine::Vec3 m_startScale{1};
    Engine::Ref<Engine::Collider> m_collider;
    float m_timer = -2;
    bool m_removing = false;
};

/// The water gun: it turns to the finger and fires bullets from its muzzle while the finger stays down.
class SirenfordGunToolController : public SirenfordToolController {
public:
    static void Describe(Engine::Type<SirenfordGunToolController>& type);

    SirenfordGunToolController() { allowTouch = true; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void Shoot();
    void ClearBullets();
    int BulletCount() const { return static_cast<int>(m_bulletInstances.size()); }

    Engine::Vec2 minMaxAngle{-180, 180};
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    float bulletAnimTime = 1.5f;
    std::string bulletAnimation;
    Engine::AssetRef<QY::Modular::FloatVariable> falldownToolTargetTime;
    Engine::AssetRef<Engine::Template> bulletTemplate;
    bool isMovingTool = false;

private:
    float cooldownTimer = 0;
    Engine::Vec3 touchPosition{0};
    std::vector<Engine::Ref<SirenfordGunToolBullet>> m_bulletInstances;
};

}  // namespace Sirenford
