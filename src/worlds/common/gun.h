#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Collider;
class RigidBody;
class SkeletonAnimation;
}  // namespace Engine

/// The water guns of the worlds: what they fire, and the pool that they fire it from.
namespace Common {

/// A bullet: launched with a push along its direction, and put away once it leaves the screen, to be fired again.
/// Each world's bullet is a thin face on this one, with its own names for the way it goes.
class GunBullet : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GunBullet>& type);

    void InitAndAddForce(Engine::Vec3 position, Engine::Vec3 direction);
    void InitWithForceAndNoRB(Engine::Vec3 position, Engine::Vec3 direction, float launchSpeed);
    /// Places it and keeps the direction; it does not move.
    void InitWithoutShooting(Engine::Vec3 position, Engine::Vec3 direction);
    void AddRBForce();
    /// The direction turned about the forward axis by up to `randomAngleForce` degrees either way, of length 1.
    Engine::Vec3 AddNoiseOnAngle(Engine::Vec3 direction) const;

    Engine::Ref<Engine::RigidBody> rb2D;  ///< looked up at each launch; none for a bullet without physics
    Engine::Vec3 right{1, 0, 0};          ///< the launch direction
    float speed = 1;                      ///< kept by a launch without a body
    float force = 5;                      ///< the push along the launch direction
    bool inheritRotation = false;
    bool addRandomAngleDirection = false;
    float randomAngleForce = 1;  ///< degrees either way
    bool tweenAtStart = false;

protected:
    /// Without it, a bullet fired again adds its push to the flight it still has.
    explicit GunBullet(bool firedFromRest) : m_firedFromRest(firedFromRest) {}

    /// Once: it shrinks first when `shrink` is set.
    void Retire(bool shrink);
    /// A scatter angle in degrees, between -most and most.
    virtual float DrawScatter(float most) const;

private:
    static constexpr float kScreenTestPeriod = 1;  ///< seconds

    void Wake() override;
    void Update() override;
    void Place(Engine::Vec3 position, Engine::Vec3 direction);

    bool m_firedFromRest;
    Engine::Vec3 m_startScale{1};
    Engine::Ref<Engine::Collider> m_collider;
    float m_timer = -2;  ///< a new bullet is first looked for on the screen after 3 s
    bool m_destroying = false;
};

/// The aim, in degrees about z, of a gun at `pivot` turned towards `finger`, held within `minMaxAngle`.
float AimDegrees(Engine::Vec2 pivot, Engine::Vec2 finger, Engine::Vec2 minMaxAngle);

/// Plays a gun's shot once, at that time scale, when it has a skeleton and a shot.
void PlayShotAnimation(const Engine::Ref<Engine::SkeletonAnimation>& skeleton, const std::string& animation,
                       float timeScale);

/// The bullets that a gun has made. A bullet that left the screen is fired again before a new one is made; the pool
/// only grows, but for bullets that are gone, which drop out at a later shot.
template <std::derived_from<GunBullet> Bullet>
class BulletPool {
public:
    /// How a shot looks for an idle bullet, from the newest back.
    struct Search {
        bool idleInHierarchy = true;        ///< idle is inactive in the hierarchy, not only in itself
        bool dropsEveryGoneBullet = false;  ///< walks the whole pool, rather than stopping at the first idle one
    };

    explicit BulletPool(Search search) : m_search(search) {}

    /// Launches an idle bullet, or else one made from `bulletTemplate`, from `origin` along `direction`. Empty when the
    /// template makes no such bullet.
    Engine::Ref<Bullet> Fire(const Engine::AssetRef<Engine::Template>& bulletTemplate, Engine::Vec3 origin,
                             Engine::Vec3 direction) {
        Engine::Ref<Bullet> bullet = TakeIdle();
        if (!bullet) {
            const Engine::Ref<Engine::SceneObject> made = Engine::Instantiate(bulletTemplate);
            bullet = made ? made->GetComponent<Bullet>() : nullptr;
            if (!bullet) return nullptr;
            m_bullets.push_back(bullet);
        }
        bullet->SetEnabled(true);
        bullet->Owner().SetActive(true);
        bullet->InitAndAddForce(origin, direction);
        return bullet;
    }

    /// Deletes every bullet still there, the newest first.
    void Clear() {
        for (auto bullet = m_bullets.rbegin(); bullet != m_bullets.rend(); ++bullet) {
            if (*bullet) Engine::Destroy((*bullet)->Owner());
        }
        m_bullets.clear();
    }

    int Count() const { return static_cast<int>(m_bullets.size()); }

private:
    Engine::Ref<Bullet> TakeIdle() {
        Engine::Ref<Bullet> idle;
        for (size_t index = m_bullets.size(); index-- > 0;) {
            const Engine::Ref<Bullet> bullet = m_bullets[index];
            if (!bullet) {
                m_bullets.erase(m_bullets.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            if (idle) continue;
            const bool active =
                m_search.idleInHierarchy ? bullet->Owner().ActiveInHierarchy() : bullet->Owner().ActiveSelf();
            if (active) continue;
            idle = bullet;
            if (!m_search.dropsEveryGoneBullet) break;
        }
        return idle;
    }

    Search m_search;
    std::vector<Engine::Ref<Bullet>> m_bullets;
};

}  // namespace Common
