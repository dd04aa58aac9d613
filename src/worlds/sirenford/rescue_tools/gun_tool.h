#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "worlds/common/gun.h"
#include "worlds/sirenford/rescue_tools/tool_controllers.h"

namespace Sirenford {

/// A bullet of the water gun. Its scatter is drawn from the game's shared random numbers.
class SirenfordGunToolBullet : public Common::GunBullet {
public:
    static void Describe(Engine::Type<SirenfordGunToolBullet>& type);

    SirenfordGunToolBullet() : GunBullet(false) {}

    /// Once: it shrinks first when asked to.
    void RemoveObject() { Retire(shrinkBeforeRemoval); }

    bool shrinkBeforeRemoval = true;

private:
    float DrawScatter(float most) const override;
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
    int BulletCount() const { return m_bulletInstances.Count(); }

    Engine::Vec2 minMaxAngle{-180, 180};
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    float bulletAnimTime = 1.5f;
    std::string bulletAnimation;
    Engine::AssetRef<QY::Modular::FloatVariable> falldownToolTargetTime;
    Engine::AssetRef<Engine::Template> bulletTemplate;
    bool isMovingTool = false;

private:
    static constexpr float kBarrelTurn = 90;  ///< degrees added to the aim: the barrel is the pivot's down axis

    float cooldownTimer = 0;
    Engine::Vec3 touchPosition{0};
    Common::BulletPool<SirenfordGunToolBullet> m_bulletInstances{
        {.idleInHierarchy = false, .dropsEveryGoneBullet = true}};
};

}  // namespace Sirenford
