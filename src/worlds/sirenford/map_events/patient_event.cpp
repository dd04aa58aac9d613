/*
 * Runs the treatment of a sick passer-by, and holds the parts that such characters use. The main
 * event looks up the passer-by, publishes its attachment points through shared references, and
 * then goes through a chain of steps, in which a camera is shown, an object pops in, and the
 * update waits until it is placed. A timer shared by the camera steps and a routine for the
 * thermometer carry it from one step to the next. Apart from that event, a patient character
 * reacts to items matched by object name, and a layer setter numbers a passer-by's pictures for
 * drawing.
 */
#include "worlds/sirenford/map_events/patient_event.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/camera_rig_utility.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/sirenford/map_generation/scene_object_disabler.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr float kPopInSeconds = 0.8f;
constexpr int kScratchOrder = -18;
constexpr float kReadingFillSeconds = 2.2f;
constexpr float kWobbleDegrees = 8, kWobbleSeconds = 0.367f;
// Six legs of 0.367 s take about 2.2 s, as long as the filling of the reading, so both finish
// together. An even number of legs brings the pivot back to its first angle.
constexpr int kWobbleLegs = 6;
constexpr float kHopUnit = 0.15f, kHopForce = 2;
constexpr float kGradientFadeSeconds = 0.5f;

// Either one missing is logged, but a null place is still assigned if there is a reference to take
// it.
void Publish(const AssetRef<QY::Modular::TransformRefVariable>& reference, const Ref<Transform>& place,
             const char* missing) {
    if (!reference || !place) Log::Error("{}", missing);
    if (reference) reference->Assign(place);
}

}  // namespace

void GameEventLisketSirenford::Describe(Type<GameEventLisketSirenford>& type) {
    using Self = GameEventLisketSirenford;
    type.Base<GameEventWithNPC>();
    type.Field("m_sweatParticlesTransformRef", &Self::m_sweatParticlesTransformRef);
    type.Field("m_thermometerTargetTransformRef", &Self::m_thermometerTargetTransformRef);
    type.Field("m_bandAidTransformRef", &Self::m_bandAidTransformRef);
    type.Field("m_maskTransformRef", &Self::m_maskTransformRef);
    // The fields marked as required are those that the steps use without a null check; the
    // cameras, the fill controller and the pivot are tested where they are used.
    type.Field("m_playerMaskGlobalRef", &Self::m_playerMaskGlobalRef).Required();
    type.Field("m_playerCamera", &Self::m_playerCamera);
    type.Field("m_thermometerActionCamera", &Self::m_thermometerActionCamera);
    type.Field("m_thermometerAnimCamera", &Self::m_thermometerAnimCamera);
    type.Field("m_bandAidsAndMaskCamera", &Self::m_bandAidsAndMaskCamera);
    type.Field("m_firstCameraWaitTime", &Self::m_firstCameraWaitTime);
    type.Field("m_secondCameraWaitTime", &Self::m_secondCameraWaitTime);
    type.Field("m_thirdCameraWaitTime", &Self::m_thirdCameraWaitTime);
    type.Field("m_playerMask", &Self::m_playerMask).Required();
    type.Field("m_thermometer", &Self::m_thermometer).Required();
    type.Field("m_bandAids", &Self::m_bandAids).Required();
    type.Field("m_npcMask", &Self::m_npcMask).Required();
    type.Field("m_thermometerFillController", &Self::m_thermometerFillController);
    type.Field("m_thermometerPivotTransform", &Self::m_thermometerPivotTransform);
    type.Field("scratchSprite", &Self::scratchSprite);
    type.Field("m_thermoAnimationSounds", &Self::m_thermoAnimationSounds);
    type.Field("m_thermoEventSoundsInBetweenDelays", &Self::m_thermoEventSoundsInBetweenDelays);
}
ENGINE_REGISTER(GameEventLisketSirenford);

// Looking up the passer-by has to be awaited, so the work is done in a task and the data may not
// be there yet when InitEvent returns.
void GameEventLisketSirenford::InitEvent() { StartTask(SetUp()); }

Routine GameEventLisketSirenford::SetUp() {
    const Ref<Transform> npc = co_await LookUpNPC(true);
    if (!npc) co_return;
    pnjLisketData = npc->GetComponentInChildren<SirenfordEventNPCData>();
    if (!pnjLisketData) co_return Log::Error("No event data, assign in NPC ({})", Path());
    if (pnjLisketData->scratchSprite) {
        pnjLisketData->scratchSprite->SetSprite(scratchSprite);
        pnjLisketData->scratchSprite->sortingLayer = SortingLayer::Player;
        pnjLisketData->scratchSprite->order = kScratchOrder;
    }
    co_await NextFrame();
    // The passer-by may have gone during the frame that was waited, so the reference is tested
    // again.
    if (!pnjLisketData) co_return;
    if (pnjLisketData->gradientDisabler) {
        pnjLisketData->gradientDisabler->Enable();
    } else {
        // This is logged without leaving, so the attachment points below are still published.
        Log::Error("No gradient controller found in NPC");
    }
    Publish(m_sweatParticlesTransformRef, pnjLisketData->sweatParticlesTransform, "No sweat particles ref found");
    Publish(m_thermometerTargetTransformRef, pnjLisketData->thermometerTargetTransform,
            "No thermometer target ref found");
    Publish(m_bandAidTransformRef, pnjLisketData->bandAidTransform, "No bandaid transform ref found");
    Publish(m_maskTransformRef, pnjLisketData->maskTransform, "No mask transform ref found");
}

void GameEventLisketSirenford::Show(const Ref<VirtualCamera>& camera) const {
    // Without a camera the view stays as it is and the steps go on.
    if (camera) CameraRigUtility::MoveToTopAndSetActive(camera);
}

void GameEventLisketSirenford::PopIn(const Ref<DragAndDropObjectSirenford>& object) const {
    object->Owner().SetActive(true);
    // Nothing waits for the 0.8 s of this animation, so the object already listens for touches
    // while it is still appearing.
    object->DOMakeObjectAppear(kPopInSeconds);
    object->AddTouchListener();
}

// Adds one frame's time at each call, so it must be called once per update. It is true for one
// call only, when the limit is passed, and then clears the timer for the next wait. With a limit
// of 1 s and frames of 0.4 s, the third call returns true, at 1.2 s.
bool GameEventLisketSirenford::WaitedLongerThan(float seconds) {
    m_timer += Time::Delta();
    if (m_timer <= seconds) return false;
    m_timer = 0;
    return true;
}

/// The ambulance keeps the mask it put on at the first patient of a map.
void GameEventLisketSirenford::OnEventStartedInternal() {
    m_timer = 0;
    // The shared reference is filled in toFirstCamPosition and outlives a single event. When it is
    // set, the first camera and the placing of the player's mask are skipped, and the chain begins
    // at the thermometer.
    if (m_playerMaskGlobalRef->Transform()) {
        Show(m_thermometerActionCamera);
        m_currentStep = EventStep::toSecondCamPosition;
    } else {
        Show(m_playerCamera);
        m_currentStep = EventStep::toFirstCamPosition;
    }
}

// At most one step is handled per update, since each case returns. A step that shows a camera
// leaves the timer at 0, which the waiting step after it relies on.
void GameEventLisketSirenford::OnEventUpdateInternal() {
    switch (m_currentStep) {
        case EventStep::toFirstCamPosition:
            if (!WaitedLongerThan(m_firstCameraWaitTime)) return;
            PopIn(m_playerMask);
            m_playerMaskGlobalRef->Assign(m_playerMask->GetTransform());
            m_currentStep = EventStep::placingPlayerMask;
            return;
        case EventStep::placingPlayerMask:
            if (!m_playerMask->IsPlaced()) return;
            m_timer = 0;
            // The mask is hung on its target so that it stays there once placed. The thermometer
            // gets no such call, because its animation takes it away again.
            m_playerMask->SetTargetAsParent();
            Show(m_thermometerActionCamera);
            m_currentStep = EventStep::toSecondCamPosition;
            return;
        case EventStep::toSecondCamPosition:
            if (!WaitedLongerThan(m_secondCameraWaitTime)) return;
            PopIn(m_thermometer);
            m_currentStep = EventStep::placingNPCThermo;
            return;
        case EventStep::placingNPCThermo:
            if (!m_thermometer->IsPlaced()) return;
            StartTask(PlayThermometerAnimation());
            // The routine sets the next step only after its waits, so this assignment cannot
            // overwrite it. Until then the updates do nothing.
            m_currentStep = EventStep::waiting;
            return;
        case EventStep::npcThermometerAnimationFinished:
            m_timer = 0;
            Show(m_bandAidsAndMaskCamera);
            m_currentStep = EventStep::toThirdCamPosition;
            return;
        case EventStep::toThirdCamPosition:
            if (!WaitedLongerThan(m_thirdCameraWaitTime)) return;
            PopIn(m_bandAids);
            m_currentStep = EventStep::placingNpcBandAids;
            return;
        case EventStep::placingNpcBandAids:
            if (!m_bandAids->IsPlaced()) return;
            m_timer = 0;
            m_bandAids->SetTargetAsParent();
            // The mask shares the camera of the band-aids, so it appears at once, without a camera
            // wait.
            PopIn(m_npcMask);
            // The scratch belongs to the passer-by, whose data can be missing if the lookup
            // failed, hence both tests.
            if (pnjLisketData && pnjLisketData->scratchSprite) pnjLisketData->scratchSprite->SetEnabled(false);
            m_currentStep = EventStep::placingNpcMask;
            return;
        case EventStep::placingNpcMask:
            if (!m_npcMask->IsPlaced()) return;
            m_npcMask->SetTargetAsParent();
            // The step is set before EndEvent, so that further updates find nothing left to do.
            m_currentStep = EventStep::ended;
            m_timer = 0;
            EndEvent();
            return;
        case EventStep::waiting:
        case EventStep::ended:
            return;
    }
}

// Plays the reading of the temperature and reports its end through m_currentStep, which the update
// polls. The waits add up to 2.9 s: 0.5, 2, 0.3 and 0.1.
Routine GameEventLisketSirenford::PlayThermometerAnimation() {
    Show(m_thermometerAnimCamera);
    co_await Seconds(0.5);
    for (size_t i = 0; i < m_thermoAnimationSounds.size(); ++i) {
        // The loop does not wait between sounds and does not add the delays up: each sound is
        // handed its own entry, counted from the same moment. With three sounds and delays of 0.2
        // and 0.7, the third gets 0.
        const float delay = i < m_thermoEventSoundsInBetweenDelays.size() ? m_thermoEventSoundsInBetweenDelays[i] : 0;
        m_thermoAnimationSounds[i].Play(delay);
    }
    if (m_thermometerFillController) {
        Tweens::Field(m_thermometerFillController, m_thermometerFillController->cutoff, 1.f, kReadingFillSeconds);
    }
    if (m_thermometerPivotTransform) {
        Tweens::RotateBy(m_thermometerPivotTransform, Vec3(0, 0, kWobbleDegrees), kWobbleSeconds)
            .Easing(Ease::InOutCirc)
            .Loops(kWobbleLegs, Loop::Yoyo);
    }
    // This is a little shorter than the 2.2 s of the filling and the wobble, so their last 0.2 s
    // plays while the thermometer is already disappearing.
    co_await Seconds(2);
    m_thermometer->DOMakeObjectDisappear(0.5f);
    co_await Seconds(0.3);
    // The passer-by is tested here because it may have gone during the waits.
    if (_npcInstance) {
        const Ref<Transform> npc = _npcInstance;
        TweenQYExtensions::DOJumpSequence(npc, kHopUnit, kHopForce).Loops(2);
    }
    co_await Seconds(0.1);
    m_currentStep = EventStep::npcThermometerAnimationFinished;
}

void GameEventLisketSirenford::OnEventEndedInternal() {
    // Both the data and the gradient's parent can be missing; then there is nothing to fade or
    // destroy.
    const Ref<Transform> sick = pnjLisketData ? pnjLisketData->sickGradientParentTransform : nullptr;
    if (!sick) return Log::Error("CALLED ON EVENT ENDED. NO GRADIENT TO HIDE");
    Sequence fade = Tweens::NewSequence(this);
    for (const Ref<Transform>& child : sick->Children()) {
        if (const Ref<SpriteRenderer> picture = child->GetComponent<SpriteRenderer>()) {
            // Appending makes the pictures fade one after the other, so three of them take 1.5 s
            // in all. A child without a sprite renderer adds no time.
            fade.Append(Tweens::Fade(picture, 0, kGradientFadeSeconds).Easing(Ease::InSine));
        }
    }
    // The parent is destroyed only once the last picture has faded. It is tested again because it
    // may have gone in the meantime.
    fade.OnComplete(this, [sick] {
        if (sick) Destroy(sick->Owner());
    });
}

void PNJSirenford::Describe(Type<PNJSirenford>& type) {
    type.Field("brokenWheelAirPosition", &PNJSirenford::brokenWheelAirPosition);
    type.Field("frontWheelInnerTransform", &PNJSirenford::frontWheelInnerTransform);
    type.Field("frontWheelFillerTransform", &PNJSirenford::frontWheelFillerTransform);
}
ENGINE_REGISTER(PNJSirenford);

Ref<QY::Cars::CarPhysicsController> PNJSirenford::Controller() {
    // The controller is looked up at first use and kept; if none is found, the next call looks
    // again.
    if (!m_controller) m_controller = GetComponent<QY::Cars::CarPhysicsController>();
    return m_controller;
}

void PatientPNJSirenford::Describe(Type<PatientPNJSirenford>& type) {
    using Self = PatientPNJSirenford;
    type.Base<GameEventCharacter>();
    type.Field("thermometerShakeStrength", &Self::thermometerShakeStrength);
    type.Field("takeTemperatureDelay", &Self::takeTemperatureDelay);
    type.Field("takeTemperatureTime", &Self::takeTemperatureTime);
    type.Field("healTime", &Self::healTime);
    type.Field("wearMaskTime", &Self::wearMaskTime);
    type.Field("thermometer", &Self::thermometer);
    type.Field("dressing", &Self::dressing);
    type.Field("mask", &Self::mask);
    type.Field("scar", &Self::scar);
    type.Operation("Init", &Self::Init);
}
ENGINE_REGISTER(PatientPNJSirenford);

// Stores the object names that UseItem compares with, so it has to run before an item is used. A
// missing item leaves an empty name, which UseItem does not match.
void PatientPNJSirenford::Init() {
    m_thermometerName = thermometer ? thermometer->Owner().Name() : "";
    m_dressingName = dressing ? dressing->Owner().Name() : "";
    m_maskName = mask ? mask->Owner().Name() : "";
    RegisterItem(thermometer);
    RegisterItem(dressing);
    RegisterItem(mask);
}

// An item is recognised by its object's name alone, so it must be named exactly like the patient's
// own thermometer, dressing or mask. If two of these share a name, the first in that order wins.
// An unknown item raises the error event and stays visible.
void PatientPNJSirenford::UseItem(Ref<SirenfordGameEventObject> item) {
    if (!item) return;
    const std::string& name = item->Owner().Name();
    if (!name.empty() && name == m_thermometerName) {
        StartTask(TakeTemperature());
    } else if (!name.empty() && name == m_dressingName) {
        DoEquipItem(dressing, healTime);
    } else if (!name.empty() && name == m_maskName) {
        DoEquipItem(mask, wearMaskTime);
    } else {
        Log::Error("Invalid item : {}", name);
        return InvokeOnItemError();
    }
    // Reached only for a recognised item, which is hidden once its use has begun.
    item->Owner().SetActive(false);
}

Routine PatientPNJSirenford::TakeTemperature() {
    ChangeAlpha(thermometer, maxItemPlaceAlpha);
    co_await Seconds(takeTemperatureDelay);
    if (thermometer) thermometer->TriggerAnimation();
    co_await Seconds(takeTemperatureTime);
    // The thermometer is tested after each wait, as it may have gone. The item still counts as
    // used without it, once both times have passed: a delay of 1 s and a time of 2 s make 3 s.
    if (thermometer) thermometer->Owner().SetActive(false);
    InvokeOnItemUsed();
}

}  // namespace Sirenford

void SirenfordNPCLayerSetter::Describe(Type<SirenfordNPCLayerSetter>& type) {
    using Self = SirenfordNPCLayerSetter;
    type.Field("order", &Self::order);
    type.Field("body", &Self::body);
    type.Field("backBodyPartsParents", &Self::backBodyPartsParents);
    type.Field("frontBodyPartsParents", &Self::frontBodyPartsParents);
    type.Field("eventsParent", &Self::eventsParent);
    type.Field("masksParent", &Self::masksParent);
    type.Operation("Apply", &Self::Apply);
}
ENGINE_REGISTER(SirenfordNPCLayerSetter);

// Numbers the pictures outwards from the body. With an order of 10, the back parts get 9, 8 and so
// on, the front parts 11, 12 and so on, the masks start at 16 and the events at 20. To keep these
// ranges apart, a front parent may hold at most five pictures and the masks' parent four active
// ones.
void SirenfordNPCLayerSetter::Apply() {
    if (body) body->order = order;
    const auto number = [](const Ref<Transform>& parent, int from, int step, Inactive inactive) {
        if (!parent) return;
        int next = from;
        for (const Ref<SpriteRenderer>& picture : parent->GetComponentsInChildren<SpriteRenderer>(inactive)) {
            // The number is stepped before it is used, so the first picture gets `from` plus one
            // step.
            next += step;
            picture->order = next;
        }
    };
    // Counting starts afresh for each parent, so pictures under different parents can share a
    // number.
    for (const Ref<Transform>& parent : backBodyPartsParents) number(parent, order, -1, Inactive::Include);
    for (const Ref<Transform>& parent : frontBodyPartsParents) number(parent, order, 1, Inactive::Include);
    // Inactive pictures are skipped here: they use up no number and keep their old order, so Apply
    // has to run again after one of them is switched on.
    number(eventsParent, order + 9, 1, Inactive::Skip);
    number(masksParent, order + 5, 1, Inactive::Skip);
}
