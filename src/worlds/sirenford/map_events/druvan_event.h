#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"
#include "worlds/sirenford/map_events/lost_item_events.h"
#include "worlds/sirenford/rescue_tools/sirenford_fire.h"

namespace Sirenford {

/// Fires burn beside a worried passer-by. Druvan raises its ladder and hose; while a finger is held, the hose turns
/// towards it and sprays drops of water, which put out the fires they touch. It ends when every fire is out.
class GameEventDruvanSirenford : public GameEventWithNPC, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<GameEventDruvanSirenford>& type);

    void InitEvent() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void Shoot();
    Engine::Ref<Engine::SpriteRenderer> GetBulletSR();
    void UpdateBullets();

    Engine::AssetRef<QY::Modular::TransformRefVariable> npcSweatParticlesTransform;
    Engine::AssetRef<QY::Modular::TransformRefVariable> m_toolPivotTranformRef;
    Engine::AssetRef<QY::Modular::TransformRefVariable> m_bulletsOriginTranformRef;
    Engine::AssetRef<QY::Modular::GameEvent> m_equipToolEvent;
    Engine::AssetRef<QY::Modular::GameEvent> m_unequipToolEvent;
    Engine::AssetRef<Engine::Template> m_bulletTemplateSR;
    Engine::Ref<Engine::Transform> m_bulletsParent;
    Engine::Ref<Engine::VirtualCamera> m_equipingToolCamera;
    float m_shootCooldownTime = 0.3f;      ///< seconds between two drops
    float m_bulletsSpeed = 0.33f;          ///< world units a second
    float m_bulletsMinMaxRandomAngle = 2;  ///< degrees either way
    Engine::Gradient m_bulletColors;
    SoundString m_shootingLoopSound;
    SoundString m_fireLoopSound;

protected:
    void OnEventStartedInternal() override;
    void OnEventUpdateInternal() override;
    void OnUpdateOutsideEventInternal() override { UpdateBullets(); }
    void OnEventEndedInternal() override;

private:
    static constexpr float kEquipEventDelay = 1;    ///< seconds
    static constexpr float kHoseReadyDelay = 2.5f;  ///< seconds more
    static constexpr float kDropsRemovalDelay = 5;  ///< seconds after the end
    static constexpr int kScreenTestFrames = 24;

    Engine::Routine EquipToolAnimationAsync();
    Engine::Routine RemoveDropsLater();
    Engine::Ref<Engine::SpriteRenderer> AddNewBulletToPool();
    void Aim(Engine::Vec3 worldPos, bool forwardOnly);

    std::vector<Engine::Ref<SirenfordFire>> fires;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_bullets;
    std::vector<Engine::Vec3> m_bulletScales;
    bool m_updatingBullets = false;
    int m_frame = 0;
    float m_shootTimer = 0;
    Engine::Ref<Engine::Transform> m_toolPivotTransf;
    LoopSoundRef m_shootSMLoopSound, m_fireSMLoopSound;
};

}  // namespace Sirenford

/// Druvan's ladder rig: the ladder rises, and then its hose turns down to work.
namespace Sirenford {
class DruvanToolAnimationSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DruvanToolAnimationSirenford>& type);

    void EquipTool();
    void UnequipTool();
    float EquipTime() const { return m_equipTime; }

    Engine::Ref<Engine::Transform> m_ladderPivot;
    Engine::Ref<Engine::Transform> m_toolPivot;
    SoundString m_sound;
    bool playSoundOnUnequip = false;
    float m_equipTargetAngle = 30;  ///< degrees
    float m_equipTime = 3;          ///< seconds
};
}  // namespace Sirenford
