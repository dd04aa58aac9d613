/*
 * Runs a drag-and-pump game on a passer-by's flat wheel as a small state machine. InitEvent or,
 * failing that, OnEventStartedInternal flattens the wheel; the pump then pops in, and touches are
 * listened for once that is done. The touch callbacks record the finger's position and set a drag
 * flag, while OnEventUpdateInternal does the damped movement of the pump or its handle and calls
 * Stroke for a full push. Placing the pump and the last stroke both switch to the waiting state,
 * in which a new touch grabs nothing. OnEventEndedInternal stops listening and puts the inner
 * wheel back under the broken one.
 */
#include "worlds/sirenford/map_events/pinched_wheel_event.h"

#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace Sirenford {
namespace {

// The pump pulses up to a fixed scale of 1.25, while the ghost's 1.33 multiplies the scale it
// already has, so a ghost at 0.9 peaks near 1.2.
constexpr float kPulseScale = 1.25f, kShadowPulse = 1.33f, kPulseSeconds = 0.25f;
constexpr float kStrokeSeconds = 0.15f;
constexpr float kGhostFadeSeconds = 0.5f;
// Seconds in PlacePump's sequence: the jump takes 1 and the camera switches at 0.75, before the
// pump lands. A pause of 0.25 and 0.5 for raising the handle follow, so pumping opens after 1.75.
constexpr float kPlaceSeconds = 1, kPlaceCameraAt = 0.75f, kPlacePause = 0.25f, kHandleUpSeconds = 0.5f;
constexpr float kHintBob = 0.33f, kHintBobSeconds = 0.4f, kHintFadeSeconds = 0.5f, kHintFadeDelay = 0.1f;
constexpr float kLeapSeconds = 1;

float Z(Vec3 at) { return at.z; }

}  // namespace

void GameEventPinchedWheelSirenford::Describe(Type<GameEventPinchedWheelSirenford>& type) {
    using Self = GameEventPinchedWheelSirenford;
    type.Base<GameEventWithNPC>();
    // References marked Required are used below without a null test, whereas optional ones such as
    // the needle, the hint and the cameras are tested first. Keep the two in step when changing a
    // field.
    type.Field("playerSecondPosition", &Self::playerSecondPosition).Required();
    type.Field("playerTargetPositionModule", &Self::playerTargetPositionModule).Required();
    type.Field("movePlayerToPosition", &Self::movePlayerToPosition).Required();
    type.Field("onPlayerPositionedListener", &Self::onPlayerPositionedListener).Required();
    type.Field("sfxObjectAppears", &Self::sfxObjectAppears);
    type.Field("sfxObjectTaken", &Self::sfxObjectTaken);
    type.Field("sfxGoodFeedback", &Self::sfxGoodFeedback);
    type.Field("sfxOnFinishedInflatingSound", &Self::sfxOnFinishedInflatingSound);
    type.Field("inflateStepSounds", &Self::inflateStepSounds);
    type.Field("m_inflatingCamera", &Self::m_inflatingCamera);
    type.Field("m_takingCarCamera", &Self::m_takingCarCamera);
    type.Field("wheelBrokenScaleMultiplier", &Self::wheelBrokenScaleMultiplier);
    type.Field("numberOfStepsToFullyInflateWheel", &Self::numberOfStepsToFullyInflateWheel);
    type.Field("brokenWheelAir", &Self::brokenWheelAir);
    type.Field("pompeParent", &Self::pompeParent).Required();
    type.Field("pompeGeneralTweener", &Self::pompeGeneralTweener).Required();
    type.Field("pompeMoveTool", &Self::pompeMoveTool).Required();
    type.Field("pompeAppearFromPosition", &Self::pompeAppearFromPosition);
    type.Field("pompeFirstPosition", &Self::pompeFirstPosition);
    type.Field("pompeShadowTargetPosition", &Self::pompeShadowTargetPosition).Required();
    type.Field("pompeNeedle", &Self::pompeNeedle);
    type.Field("pompeTutorial", &Self::pompeTutorial);
    type.Field("pompeParticles", &Self::pompeParticles);
    type.Field("firstPompeTweenTime", &Self::firstPompeTweenTime);
    type.Field("pompeMoveSmoothTime", &Self::pompeMoveSmoothTime);
    type.Field("minTouchDistanceToStartAction", &Self::minTouchDistanceToStartAction);
    type.Field("distanceToConsiderInPosition", &Self::distanceToConsiderInPosition);
    type.Field("minMaxPompeYPosition", &Self::minMaxPompeYPosition);
    type.Field("needleRotationRange", &Self::needleRotationRange);
    type.Operation("DestroyCamerasAfter", &Self::DestroyCamerasAfter);
}
ENGINE_REGISTER(GameEventPinchedWheelSirenford);

void GameEventPinchedWheelSirenford::Start() {
    // Inactive children are included so that pictures switched off in the scene fade with the
    // rest.
    m_pompeShadowRenderers = pompeShadowTargetPosition->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    pompeShadowTargetPosition->Owner().SetActive(false);
    if (pompeAppearFromPosition && pompeFirstPosition) pompeParent->SetPosition(pompeFirstPosition->Position());
    pompeParent->SetLocalScale(0);
    pompeParent->Owner().SetActive(false);
    // With alpha at 0 the ghost is still invisible when OnTouchBegan activates it, and the fade
    // there brings it up.
    for (const Ref<SpriteRenderer>& ghost : m_pompeShadowRenderers) ghost->SetColor({0.21f, 0.19f, 0.29f, 0});
    m_inflateToolMiddleYPos = (minMaxPompeYPosition.x + minMaxPompeYPosition.y) / 2;
    // A step count of 0 or less is taken as 1, which keeps the divisions below finite. With the
    // defaults, each stroke adds (1 - 0.5) / 5 = 0.1 to the wheel's scale and takes 1 / 5 = 0.2
    // from the air's.
    const float steps = static_cast<float>(std::max(numberOfStepsToFullyInflateWheel, 1));
    m_inflateStep = (1 - wheelBrokenScaleMultiplier) / steps;
    m_desinflateStep = 1 / steps;
    if (pompeNeedle) pompeNeedle->SetLocalEulerAngles({0, 0, -needleRotationRange.x});
    if (pompeTutorial) pompeTutorial->SetColor({1, 1, 1, 0});
}

void GameEventPinchedWheelSirenford::InitEvent() {
    // self is an argument, not a capture, because the lambda object is a temporary: the coroutine
    // keeps a copy of its parameters, but captures would be gone once this statement ends.
    StartTask([](GameEventPinchedWheelSirenford* self) -> Routine {
        // Not turned round: the flat tyre is the one on the truck's side as the passer-by stands.
        co_await self->LookUpNPC(false);
        self->m_wheelsInit = self->SetUpFlatWheel();
    }(this));
}

// Returns false before any scaling if the data or a wheel is missing, so OnEventStartedInternal
// can try again. After a true result it must not run again: a second pass would multiply the scale
// once more, taking a wheel from 0.5 to 0.25.
bool GameEventPinchedWheelSirenford::SetUpFlatWheel() {
    // The scene-wide search serves only an absent passer-by; one that is present but carries no
    // data leads to the false return below.
    if (!m_pnjTobrikData && _npcInstance) {
        m_pnjTobrikData = _npcInstance->GetComponentInChildren<SirenfordEventNPCData>();
    } else if (!m_pnjTobrikData) {
        // Without its own passer-by the event still has a wheel to blow up: the first one in the scenes.
        Log::Error("NPC Instance not set!");
        QY::Trace("Debug", "manually finding npc data");
        m_pnjTobrikData = Engine::FindComponent<SirenfordEventNPCData>();
    }
    if (!m_pnjTobrikData) {
        Log::Error("Could not retrieve pnj data");
        return false;
    }
    m_brokenWheel = m_pnjTobrikData->fillWheel;
    if (!m_brokenWheel || !m_pnjTobrikData->innerWheel) return false;
    m_brokenWheel->SetLocalScale(m_brokenWheel->LocalScale() * wheelBrokenScaleMultiplier);
    // Dividing by the same factor cancels the shrink for an inner wheel that hangs under the
    // broken one: 0.5 outside times 2 inside leaves its visible size as it was.
    m_pnjTobrikData->innerWheel->SetLocalScale(m_pnjTobrikData->innerWheel->LocalScale() / wheelBrokenScaleMultiplier);
    if (brokenWheelAir && m_pnjTobrikData->airPosition) {
        brokenWheelAir->SetParent(m_pnjTobrikData->airPosition, Keep::Local);
        brokenWheelAir->SetLocalPosition(Vec3(0));
        brokenWheelAir->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    return true;
}

void GameEventPinchedWheelSirenford::OnEventStartedInternal() {
    if (npcVariable) npcVariable->Assign(_npcInstance);
    // The flag keeps a wheel that InitEvent has already flattened from being shrunk a second time.
    if (!m_wheelsInit) m_wheelsInit = SetUpFlatWheel();
    // As a sibling of the broken wheel, the inner wheel no longer grows with each stroke.
    // Keep::World stops it from jumping or changing size at the switch.
    if (m_wheelsInit && m_brokenWheel) m_pnjTobrikData->innerWheel->SetParent(m_brokenWheel->Parent(), Keep::World);
    m_eventState = PinchedWheelEventState::pompeFirstAnim;
    pompeParent->Owner().SetActive(true);
    sfxObjectAppears.Play();
    const Vec3 first = pompeFirstPosition ? pompeFirstPosition->Position() : pompeParent->Position();
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(pompeParent, 1.f, firstPompeTweenTime).Easing(Ease::OutBack))
        .Join(Tweens::RotateBy(pompeParent, Vec3(0, 0, 360), firstPompeTweenTime))
        .Join(Tweens::Jump(pompeParent, first, 1.5f, 1, firstPompeTweenTime))
        .OnComplete(this, [this] {
            // The pulse scales pompeGeneralTweener and not pompeParent, which the pop-in has just
            // brought to 1, so it can be paused or killed without disturbing the parent's scale.
            m_pompeScaleLoopTweener = Tweens::Scale(pompeGeneralTweener, kPulseScale, kPulseSeconds)
                                          .Easing(Ease::InOutSine)
                                          .Loops(kForever, Loop::Yoyo);
            m_pompeShadowScaleLoopTweener =
                Tweens::Scale(pompeShadowTargetPosition, pompeShadowTargetPosition->LocalScale().x * kShadowPulse,
                              kPulseSeconds)
                    .Easing(Ease::InOutSine)
                    .Loops(kForever, Loop::Yoyo);
            // State and listener both wait for the pop-in, so the pump can't be grabbed while it
            // is still spinning.
            m_eventState = PinchedWheelEventState::movePompeToCar;
            QY::TouchManager::AddTouchListener(this);
        });
}

// Compares x and y only, so a difference in depth between finger and pump doesn't count.
bool GameEventPinchedWheelSirenford::NearPump(Vec3 point) const {
    return glm::distance(Vec2(point), Vec2(pompeParent->Position())) < minTouchDistanceToStartAction;
}

void GameEventPinchedWheelSirenford::OnEventUpdateInternal() {
    // The two are siblings during the event, so copying the local position keeps the inner wheel
    // on the broken one wherever that moves.
    if (m_wheelsInit && m_brokenWheel) m_pnjTobrikData->innerWheel->SetLocalPosition(m_brokenWheel->LocalPosition());
    if (m_movingPompeToCar) {
        const Vec3 at = pompeParent->Position();
        pompeParent->SetPosition(SmoothDamp(at, Vec3(m_touchPos.x, m_touchPos.y, 0), m_smoothDampVelocity,
                                            pompeMoveSmoothTime, Time::Delta()));
        return;
    }
    if (!m_movingMoveTool || !pompeMoveTool->Parent()) return;
    // The handle's limits are heights in its parent's space, so the finger's world position has to
    // be converted before it is used with them.
    m_touchYInLocalPos = pompeMoveTool->Parent()->InverseTransformPoint(m_touchPos).y;
    // The clamp makes the handle land exactly on the lower limit when the finger pulls it further,
    // which the <= test below relies on.
    const float y = std::clamp(SmoothDamp(m_moveToolLocalPosition.y, m_touchYInLocalPos, m_toolTargetMoveVelocity,
                                          pompeMoveSmoothTime, Time::Delta()),
                               minMaxPompeYPosition.x, minMaxPompeYPosition.y);
    m_moveToolLocalPosition.y = y;
    pompeMoveTool->SetLocalPosition({pompeMoveTool->LocalPosition().x, y, Z(m_moveToolLocalPosition)});
    // A stroke needs a rise to the middle, then a push to the bottom. With limits 0 and 1,
    // reaching 0.5 arms it and reaching 0 fires it; holding the handle at 0 fires nothing more,
    // because Stroke clears the flag.
    if (m_toolTargetDown && y <= minMaxPompeYPosition.x) {
        Stroke();
    } else if (y >= m_inflateToolMiddleYPos) {
        m_toolTargetDown = true;
    }
}

void GameEventPinchedWheelSirenford::Stroke() {
    if (pompeParticles) pompeParticles->Play();
    if (!inflateStepSounds.empty()) {
        // The counter is not raised yet, so the first stroke plays entry 0, and past the end of
        // the list the last entry repeats: three sounds over five strokes play 0, 1, 2, 2, 2.
        inflateStepSounds[std::min<size_t>(m_currentInflateStep, inflateStepSounds.size() - 1)].Play();
    }
    m_toolTargetDown = false;
    ++m_currentInflateStep;
    if (m_brokenWheel) {
        const Vec3 scale = m_brokenWheel->LocalScale();
        Tweens::Scale(m_brokenWheel, Vec3(scale.x + m_inflateStep, scale.y + m_inflateStep, scale.z), kStrokeSeconds)
            .Easing(Ease::InOutCirc);
    }
    if (brokenWheelAir) {
        const Vec3 scale = brokenWheelAir->LocalScale();
        // The floor of 0 stops air that began smaller than 1 from reaching a negative scale, which
        // would show it mirrored.
        Tweens::Scale(
            brokenWheelAir,
            Vec3(std::max(0.f, scale.x - m_desinflateStep), std::max(0.f, scale.y - m_desinflateStep), scale.z),
            kStrokeSeconds)
            .Easing(Ease::InOutCirc);
    }
    const float done = static_cast<float>(m_currentInflateStep) / static_cast<float>(numberOfStepsToFullyInflateWheel);
    if (pompeNeedle) {
        // Linear between the two ends of the range, then negated as in Start. For a range of 0 to
        // 90, the third of five strokes gives 0.6 and turns the needle to -54.
        const float angle = needleRotationRange.x + (needleRotationRange.y - needleRotationRange.x) * done;
        Tweens::RotateLocal(pompeNeedle, -angle, kStrokeSeconds);
    }
    if (m_currentInflateStep < numberOfStepsToFullyInflateWheel) return;
    // The handle is dropped even if the finger is still down; otherwise the update could fire
    // further strokes while the pump leaves.
    m_movingMoveTool = false;
    if (m_takingCarCamera) CameraRigUtility::MoveToTopAndSetActive(m_takingCarCamera);
    // The target must be set before Raise sends the truck off, and the listener registered before
    // it too, so that an arrival reported at once isn't missed.
    playerTargetPositionModule->Set(playerSecondPosition->Position());
    onPlayerPositionedListener->Register();
    movePlayerToPosition->Raise();
    const Ref<Transform> pump = pompeParent;
    Tweens::Jump(pump, pump->Position(), 4, 1, kLeapSeconds).Easing(Ease::InCirc).OnComplete(this, [pump] {
        if (pump) pump->Owner().SetActive(false);
    });
    Tweens::RotateBy(pump, Vec3(0, 0, 360), kLeapSeconds).Easing(Ease::InSine);
    Tweens::Scale(pump, 0.f, kLeapSeconds).Easing(Ease::InBack);
    sfxOnFinishedInflatingSound.Play();
    m_eventState = PinchedWheelEventState::waiting;
}

// m_touchPos is set before anything is grabbed, so the first update of a drag already heads for
// this finger and not for the last one.
void GameEventPinchedWheelSirenford::OnTouchBegan(Vec3 worldPos) {
    m_touchPos = {worldPos.x, worldPos.y, 0};
    if (m_eventState == PinchedWheelEventState::inflating &&
        glm::distance(Vec2(worldPos), Vec2(pompeMoveTool->Position())) < minTouchDistanceToStartAction) {
        if (pompeTutorial) Tweens::Fade(pompeTutorial, 0, kStrokeSeconds);
        m_movingMoveTool = true;
    } else if (m_eventState == PinchedWheelEventState::movePompeToCar && NearPump(worldPos)) {
        m_movingPompeToCar = true;
        // Paused rather than killed, because OnTouchEnded resumes it if the pump is let go short
        // of the wheel.
        m_pompeScaleLoopTweener.Pause();
        sfxObjectTaken.Play();
        pompeShadowTargetPosition->Owner().SetActive(true);
        for (const Ref<SpriteRenderer>& ghost : m_pompeShadowRenderers) Tweens::Fade(ghost, 1, kGhostFadeSeconds);
    }
}

void GameEventPinchedWheelSirenford::OnTouchUpdated(Vec3 worldPos) {
    m_touchPos = {worldPos.x, worldPos.y, 0};
    if (!m_movingPompeToCar) return;
    if (!_npcInstance) return Log::Error("Null references. Please assign!");
    // The pump's own position is tested, not the finger's. The pump lags behind, so a finger at
    // the wheel isn't enough until the pump has come within range of the passer-by or the ghost.
    const Vec2 pump(pompeParent->Position());
    if (glm::distance(pump, Vec2(_npcInstance->Position())) <= distanceToConsiderInPosition ||
        glm::distance(pump, Vec2(pompeShadowTargetPosition->Position())) <= distanceToConsiderInPosition) {
        PlacePump();
    }
}

// Clearing the drag flag makes OnTouchUpdated return early, so one drag places the pump once. The
// finger must then lift and touch the handle to pump, since only OnTouchBegan sets
// m_movingMoveTool.
void GameEventPinchedWheelSirenford::PlacePump() {
    m_eventState = PinchedWheelEventState::waiting;
    m_movingPompeToCar = false;
    m_pompeScaleLoopTweener.Kill();
    if (sfxGoodFeedback.IsValid()) sfxGoodFeedback.Play();
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(pompeGeneralTweener, pompeShadowTargetPosition->LocalScale(), kPlaceSeconds))
        .Join(
            Tweens::Jump(pompeParent, pompeShadowTargetPosition->Position(), 2, 1, kPlaceSeconds).Easing(Ease::InCirc))
        .CallAt(kPlaceCameraAt, this,
                [this] {
                    if (m_inflatingCamera) CameraRigUtility::MoveToTopAndSetActive(m_inflatingCamera);
                })
        .Call(this,
              [this] {
                  m_pompeShadowScaleLoopTweener.Kill();
                  pompeShadowTargetPosition->Owner().SetActive(false);
                  m_smoothDampVelocity = Vec3(0);
              })
        .Wait(kPlacePause)
        .Append(Tweens::MoveLocalY(pompeMoveTool, minMaxPompeYPosition.y, kHandleUpSeconds).Easing(Ease::InOutSine))
        .OnComplete(this, [this] {
            // The update moves the handle from this copy, not from the transform, so it is taken
            // after the tween has raised the handle; a stale copy would make it jump at the first
            // touch.
            m_moveToolLocalPosition = pompeMoveTool->LocalPosition();
            m_touchYInLocalPos = m_moveToolLocalPosition.y;
            if (pompeTutorial) {
                Tweens::MoveLocalY(pompeTutorial->GetTransform(), kHintBob, kHintBobSeconds)
                    .Easing(Ease::InOutSine)
                    .Loops(kForever, Loop::Yoyo);
                Tweens::Fade(pompeTutorial, 1, kHintFadeSeconds).Delay(kHintFadeDelay).Easing(Ease::InOutSine);
            }
            m_eventState = PinchedWheelEventState::inflating;
        });
}

// A pump let go early stays where it is and can be picked up again, as the state is unchanged.
// Once PlacePump has run, the first flag is already false, so lifting the finger doesn't touch the
// killed pulse.
void GameEventPinchedWheelSirenford::OnTouchEnded(Vec3, float, float) {
    if (m_movingPompeToCar) {
        for (const Ref<SpriteRenderer>& ghost : m_pompeShadowRenderers) Tweens::Fade(ghost, 0, kGhostFadeSeconds);
        m_pompeScaleLoopTweener.Play();
    } else if (m_eventState == PinchedWheelEventState::inflating && pompeTutorial) {
        Tweens::Fade(pompeTutorial, 1, kStrokeSeconds);
    }
    m_movingPompeToCar = m_movingMoveTool = false;
}

void GameEventPinchedWheelSirenford::OnEventEndedInternal() {
    // Comes before the early return so that touches stop arriving even when no wheel was found.
    QY::TouchManager::RemoveTouchListener(this);
    if (!m_pnjTobrikData || !m_brokenWheel || !m_pnjTobrikData->innerWheel) return;
    // Undoes the switch of parent made at the start. Keep::Local carries the scale over as it
    // stands, which gives the same size once the broken wheel is back at 1.
    m_pnjTobrikData->innerWheel->SetParent(m_brokenWheel, Keep::Local);
    m_pnjTobrikData->innerWheel->SetLocalPosition(Vec3(0));
}

void GameEventPinchedWheelSirenford::DestroyCamerasAfter(float seconds) {
    CallAfter(seconds, [this] {
        for (const Ref<VirtualCamera>& camera : {m_eventVirtualCam, m_inflatingCamera, m_takingCarCamera}) {
            if (camera) Destroy(camera->Owner());
        }
    });
}

}  // namespace Sirenford
