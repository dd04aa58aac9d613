#pragma once

#include <vector>

#include "components/looks/fill_texture_shader_controller.h"
#include "framework/utilities/car_physics_controller.h"
#include "worlds/sirenford/map_events/lost_item_events.h"
#include "worlds/sirenford/rescue_tools/drag_and_drop_object_sirenford.h"

namespace Sirenford {

/// Lisket's patient: the child puts a mask on the ambulance (the first time on a map), then carries a thermometer to
/// the passer-by, band-aids onto its scratch and a mask onto its face. Its sick colours then fade away.
class GameEventLisketSirenford : public GameEventWithNPC {
public:
    enum class EventStep {
        toFirstCamPosition,
        placingPlayerMask,
        toSecondCamPosition,
        placingNPCThermo,
        npcThermometerAnimationFinished,
        toThirdCamPosition,
        placingNpcBandAids,
        placingNpcMask,
        waiting,
        ended
    };

    static void Describe(Engine::Type<GameEventLisketSirenford>& type);

    void InitEvent() override;
    Engine::Routine PlayThermometerAnimation();

    Engine::AssetRef<QY::Modular::TransformRefVariable> m_sweatParticlesTransformRef, m_thermometerTargetTransformRef,
        m_bandAidTransformRef, m_maskTransformRef, m_playerMaskGlobalRef;
    Engine::Ref<Engine::VirtualCamera> m_playerCamera, m_thermometerActionCamera, m_thermometerAnimCamera,
        m_bandAidsAndMaskCamera;
    float m_firstCameraWaitTime = 0.5f, m_secondCameraWaitTime = 0.5f, m_thirdCameraWaitTime = 0.5f;
    Engine::Ref<DragAndDropObjectSirenford> m_playerMask, m_thermometer, m_bandAids, m_npcMask;
    Engine::Ref<FillTextureShaderController> m_thermometerFillController;
    Engine::Ref<Engine::Transform> m_thermometerPivotTransform;
    Engine::AssetRef<Engine::Sprite> scratchSprite;
    std::vector<SoundString> m_thermoAnimationSounds;
    std::vector<float> m_thermoEventSoundsInBetweenDelays;

protected:
    void OnEventStartedInternal() override;
    void OnEventUpdateInternal() override;
    void OnEventEndedInternal() override;

private:
    Engine::Routine SetUp();
    void Show(const Engine::Ref<Engine::VirtualCamera>& camera) const;
    void PopIn(const Engine::Ref<DragAndDropObjectSirenford>& object) const;
    bool WaitedLongerThan(float seconds);

    Engine::Ref<SirenfordEventNPCData> pnjLisketData;
    float m_timer = 0;
    EventStep m_currentStep = EventStep::waiting;
};

/// A passer-by's car, as the wheel event once reached it.
class PNJSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PNJSirenford>& type);

    Engine::Ref<QY::Cars::CarPhysicsController> Controller();

    Engine::Ref<Engine::Transform> brokenWheelAirPosition, frontWheelInnerTransform, frontWheelFillerTransform;

private:
    Engine::Ref<QY::Cars::CarPhysicsController> m_controller;
};

/// A patient that takes a thermometer, a dressing and a mask, and refuses anything else.
class PatientPNJSirenford : public GameEventCharacter {
public:
    static void Describe(Engine::Type<PatientPNJSirenford>& type);

    void Init() override;
    void UseItem(Engine::Ref<SirenfordGameEventObject> item) override;

    Engine::Vec3 thermometerShakeStrength{0};
    float takeTemperatureDelay = 0.5f;  ///< seconds
    float takeTemperatureTime = 1.5f;
    float healTime = 1;
    float wearMaskTime = 0.8f;
    Engine::Ref<SirenfordGameEventAnimatedObject> thermometer;
    Engine::Ref<SirenfordGameEventObject> dressing, mask;
    Engine::Ref<Engine::Transform> scar;

private:
    Engine::Routine TakeTemperature();

    std::string m_thermometerName, m_dressingName, m_maskName;
};

}  // namespace Sirenford

/// Sorts a passer-by's pictures around its body: the back ones behind, the front ones, events and masks in front.
class SirenfordNPCLayerSetter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SirenfordNPCLayerSetter>& type);

    void Apply();

    int order = -100;
    Engine::Ref<Engine::Renderer> body;  ///< a picture or a skeleton
    std::vector<Engine::Ref<Engine::Transform>> backBodyPartsParents, frontBodyPartsParents;
    Engine::Ref<Engine::Transform> eventsParent, masksParent;
};
