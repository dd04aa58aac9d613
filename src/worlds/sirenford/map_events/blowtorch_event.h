#pragma once

#include "framework/input/touch_interfaces.h"
#include "worlds/sirenford/map_events/lost_item_events.h"
#include "worlds/sirenford/truck/camera_map_event_response_sirenford.h"

namespace Sirenford {

/// A passer-by has a scar. A blowtorch jumps into view; held by the finger, it turns its nozzle to the scar, and
/// while its flame covers the scar the scar fades away, with sparks and a shaking camera.
class GameEventBlowtorchSirenford : public GameEventWithNPC, public QY::Interfaces::ITouchLong {
public:
    enum class EventStep { toFirstCamPosition, usingBlowtorch, waiting, ended };

    static void Describe(Engine::Type<GameEventBlowtorchSirenford>& type);

    void InitEvent() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void ShowBlowtorch();
    void HideBlowtorch();

    Engine::AssetRef<QY::Modular::TransformRefVariable> m_sweatParticlesTransformRef;
    Engine::Ref<Engine::Transform> blowtorch, blowtorchStart;
    Engine::Ref<Engine::Collider> flameCollider;
    Engine::Ref<Engine::ParticleSystem> flameParticles, healParticles;
    Engine::AssetRef<Engine::Sprite> scarSprite;
    float touchMinDistance = 1;       ///< world units
    float blowtorchTweenTime = 0.5f;  ///< seconds
    float scarFadeSpeed = 1;          ///< alpha a second
    float firstCameraDelay = 2, endCameraDelay = 1;
    SoundString sfxBlowtorchAppears, sfxTakeBlowtorch, sfxGoodFeedback, sfxUsingLoopSound, sfxRepairLoopSound;
    Engine::Ref<Engine::VirtualCamera> blowtorchCamera;
    Engine::Ref<CameraRigCameraNoiseController> m_noiseCVCController;

protected:
    void OnEventStartedInternal() override;
    void OnEventUpdateInternal() override;

private:
    Engine::Routine SetUp();
    void Release();
    void QuietRepair();

    Engine::Ref<SirenfordEventNPCData> pnjEventData;
    Engine::Ref<Engine::SpriteRenderer> scarRenderer;
    Engine::Ref<Engine::Transform> scarTransform;
    Engine::Tween m_pompeScaleLoopTweener;
    float elapsedTime = 0;
    bool blowtorchEnabled = false;
    LoopSoundRef m_torchSMLoopSound, m_repairSMLoopSound;
    bool m_playingRepairSound = false;
    EventStep currentStep = EventStep::toFirstCamPosition;
};

}  // namespace Sirenford
