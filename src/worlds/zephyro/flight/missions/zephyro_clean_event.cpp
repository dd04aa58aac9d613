/*
 * Lets the plane's rope tool suck in or blow away a set of loose things, and ends the mission when
 * the last is gone. OnEventStarted hands the mission to the things through Init and sets up the
 * tool to absorb or repel. While the tool is in use, an attracted thing is pushed along the field
 * in FixedUpdate, and Update checks from time to time whether it has left the screen. GrabObject
 * counts a thing in the mission's cleanedObjects, and the one that reaches objectsToCleanCount
 * asks the mission for its ending.
 */
#include "worlds/zephyro/flight/missions/zephyro_clean_event.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kNearest = 0.0001f;  // squared distance below which the field has no direction
constexpr float kSpinUpSeconds = 0.5f;
constexpr float kBackSeconds = 0.75f;
constexpr float kSwallowSeconds = 0.5f;
constexpr float kRopeAwayAfter = 0.75f;
constexpr float kWiggle = 1.2f;
constexpr float kWiggleSeconds = 0.2f;
// An even number, so that going there and back ends at the size it began with.
constexpr int kWiggleLoops = 4;

}  // namespace

// A loose thing -----------------------------------------------------------------------------------------------------

void ZephyroCleanEventObject::Describe(Type<ZephyroCleanEventObject>& type) {
    using Self = ZephyroCleanEventObject;
    type.Field("isUsingTool", &Self::isUsingTool).Required();
    type.Field("resetPositionIfExited", &Self::resetPositionIfExited);
    type.Field("gravityStrength", &Self::gravityStrength);
    type.Field("timeToCheckOutsideScreen", &Self::timeToCheckOutsideScreen);
    type.Field("activateGravityAfterFirstTouch", &Self::activateGravityAfterFirstTouch);
    type.Field("rb2DGravityForce", &Self::rb2DGravityForce);
    type.Field("rotateAfterFirstTouch", &Self::rotateAfterFirstTouch);
    type.Field("minMaxRotationForce", &Self::minMaxRotationForce);
    type.Field("canBeTweenedByEvent", &Self::canBeTweenedByEvent);
    type.Field("onObjectSwallowedSound", &Self::onObjectSwallowedSound);
    type.Field("onStartAttractingSound", &Self::onStartAttractingSound);
    type.Field("objectToAttract", &Self::objectToAttract);
    type.Operation("StartAttracting", &Self::StartAttracting);
    type.Operation("StopAttracting", &Self::StopAttracting);
    type.Operation("GrabObject", &Self::GrabObject);
}
ENGINE_REGISTER(ZephyroCleanEventObject);

// The push falls with the square of the distance. With strength 8, a tool 2 units away gives 8 / 4
// = 2, and one 4 units away gives 8 / 16 = 0.5. The early return also keeps a zero distance out of
// the divisions.
Vec2 ZephyroCleanEventObject::FieldImpulse(Vec2 toTool, float strength) {
    const float squared = glm::dot(toTool, toTool);
    if (squared <= kNearest) return Vec2(0);
    return strength * (toTool / std::sqrt(squared)) / squared;
}

void ZephyroCleanEventObject::Start() {
    if (!objectToAttract) objectToAttract = GetTransform();
    if (!rb2D) rb2D = objectToAttract->GetComponent<RigidBody>();
    // Kinematic until Init, so that forces do not move the thing before the mission begins.
    if (rb2D) rb2D->SetKinematic(true);
}

void ZephyroCleanEventObject::Init(Ref<ZephyroCleanEvent> eventClean) {
    // Repeats the lookups of Start, so that Init does not depend on Start having run.
    if (!objectToAttract) objectToAttract = GetTransform();
    if (!rb2D) rb2D = objectToAttract->GetComponent<RigidBody>();
    if (rb2D) {
        rb2D->SetKinematic(false);
        // The thing floats until the first touch, when StartAttracting gives it rb2DGravityForce.
        if (activateGravityAfterFirstTouch) rb2D->SetGravityScale(0);
    }
    // A random start below zero spreads the screen checks of the things over different frames and
    // delays the first one. With an interval of 1 and a start of -1.5, the first check comes after
    // 2.5 seconds of tool use and the next ones 1 second apart.
    m_timer = Random::Range(-2.f, -1.f);
    m_event = eventClean;
    repel = eventClean->repel;
    allowAttraction = true;
    if (const auto rope = PlayerControllerZephyro::RopeTool()) attractedTo = rope->ropeTarget;
    m_inEvent = true;
    // Place and size to which CheckScreen brings the thing back. Just the x scale is kept, so the
    // thing should be scaled evenly.
    m_startPos = objectToAttract->Position();
    m_startScale = objectToAttract->LocalScale().x;
    m_consumed = false;
}

void ZephyroCleanEventObject::Update() {
    if (!m_inEvent || !IsTrue(isUsingTool)) return;
    m_timer += Time::Delta();
    if (m_timer < timeToCheckOutsideScreen) return;
    m_timer = 0;
    CheckScreen();
}

void ZephyroCleanEventObject::FixedUpdate() {
    if (!m_inEvent || !IsTrue(isUsingTool) || !isAttracted || !allowAttraction || !attractedTo || !rb2D) return;
    const Vec2 toTool = Vec2(attractedTo->Position()) - Vec2(objectToAttract->Position());
    const Vec2 push = FieldImpulse(toTool, gravityStrength);
    // The impulse is given per physics step and not scaled by its length, so a different step rate
    // changes the pull for the same gravityStrength.
    rb2D->AddImpulse(repel ? -push : push);
}

void ZephyroCleanEventObject::CheckScreen() {
    const auto camera = QY::Constants::Cam::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreen(objectToAttract->Position());
    const Vec2 pixels = camera->PixelSize();
    // The edges count as inside. GrabObject reads the result too, to hold back a thing that is
    // being blown away but is still in view.
    m_insideScreen = point.x >= 0 && point.x <= pixels.x && point.y >= 0 && point.y <= pixels.y;
    if (m_insideScreen) return;
    if (!resetPositionIfExited) {
        // A thing out of view is taken at once, without the flight to the tool. When repelling,
        // this is how a thing gets counted.
        m_tweenToAttractor = false;
        return GrabObject();
    }
    if (rb2D) {
        // Without this the thing would carry its old speed along from the start position.
        rb2D->SetVelocity(Vec2(0));
        rb2D->SetAngularVelocity(0);
    }
    objectToAttract->SetLocalScale(0);
    objectToAttract->SetPosition(m_startPos);
    // No pull acts during the 0.75 seconds in which the thing grows back.
    allowAttraction = false;
    Tweens::Scale(objectToAttract, m_startScale, kBackSeconds).Easing(Ease::OutBack).OnComplete(this, [this] {
        allowAttraction = true;
    });
}

void ZephyroCleanEventObject::StartAttracting() {
    isAttracted = true;
    // What follows belongs to the first touch; later ones just switch the pull on again.
    if (!m_firstContact) return;
    if (m_event && m_event->Modules) Raise(m_event->Modules->OnGoodFeedbackEvent);
    onStartAttractingSound.Play();
    if (activateGravityAfterFirstTouch && rb2D) rb2D->SetGravityScale(rb2DGravityForce);
    if (rotateAfterFirstTouch && rb2D) {
        // A copy for the tween's callback, which goes on running after this method has returned.
        const auto body = rb2D;
        Tweens::Between(body, body->AngularVelocity(), Random::Range(minMaxRotationForce), kSpinUpSeconds,
                        [body](float spin) { body->SetAngularVelocity(spin); })
            .Easing(Ease::InSine);
    }
    m_firstContact = false;
}

void ZephyroCleanEventObject::StopAttracting() {
    if (m_inEvent) isAttracted = false;
}

void ZephyroCleanEventObject::GrabObject() {
    // A thing may be offered more than once, so m_consumed makes it count a single time.
    if (m_consumed || !m_inEvent || !IsTrue(isUsingTool) || (repel && m_insideScreen)) return;
    m_consumed = true;
    if (m_event && m_event->Modules) Raise(m_event->Modules->OnGoodFeedbackEvent);
    allowAttraction = false;
    // Taken out of the physics so that the swallowing tweens alone move it.
    if (rb2D) rb2D->SetSimulated(false);
    if (m_event) ++m_event->cleanedObjects;
    CheckAndEndEvent();
    onObjectSwallowedSound.Play();
    if (!m_tweenToAttractor || !attractedTo) return Destroy(Owner());
    // The tool's position is read once, so the thing does not follow a tool that moves on during
    // the half second.
    Tweens::Move(objectToAttract, attractedTo->Position(), kSwallowSeconds);
    if (const auto sprite = objectToAttract->GetComponent<SpriteRenderer>()) Tweens::Fade(sprite, 0, kSwallowSeconds);
    // The owner is destroyed, which need not be the object that was tweened, as objectToAttract
    // can be set to another one.
    Tweens::Scale(objectToAttract, 0, kSwallowSeconds).OnComplete(this, [this] { Destroy(Owner()); });
}

void ZephyroCleanEventObject::CheckAndEndEvent() {
    // With five things the fourth grab stops here, as 4 < 5, and the fifth goes on to the ending.
    if (!m_event || m_event->cleanedObjects < m_event->objectsToCleanCount) return;
    m_event->PlayEndingEventAnimation();
    // Taking the things out of the event stops their checks and pushes and makes further grabs
    // return early.
    for (const auto& object : m_event->objectsToClean)
        if (object) object->m_inEvent = false;
}

// The mission -------------------------------------------------------------------------------------------------------

void ZephyroCleanEvent::Describe(Type<ZephyroCleanEvent>& type) {
    using Self = ZephyroCleanEvent;
    type.Base<ZephyroMapMainEventBase>();
    type.Field("repel", &Self::repel);
    type.Field("objectsToClean", &Self::objectsToClean);
    type.Field("tutorialTargetPosition", &Self::tutorialTargetPosition);
    type.Field("tweenObjectScaleEveryXTime", &Self::tweenObjectScaleEveryXTime);
    type.Field("timeToTweenRandomObject", &Self::timeToTweenRandomObject);
    type.Field("cleanedObjects", &Self::cleanedObjects);
    type.Field("clampToolPosition", &Self::clampToolPosition);
    type.Field("minTargetLocalPos", &Self::minTargetLocalPos);
    type.Field("maxTargetLocalPos", &Self::maxTargetLocalPos);
    type.Field("minMaxKinematicXLocalPosition", &Self::minMaxKinematicXLocalPosition);
    type.Field("minMaxKinematicYLocalPosition", &Self::minMaxKinematicYLocalPosition);
    type.Field("metaballsHider", &Self::metaballsHider);
    type.Field("metaballsRenderer", &Self::metaballsRenderer);
    type.Field("metaballsColor", &Self::metaballsColor);
    type.Field("metaballCamera", &Self::metaballCamera);
    type.Operation("PlayEndingAnimation", &Self::PlayEndingAnimation);
    // When repelling, a thing is counted as it leaves the screen. One that is put back at its
    // start instead would not raise the count, and the mission would go on waiting for it.
    type.Check([](const ZephyroCleanEvent& self, Checker& checker) {
        for (const auto& object : self.objectsToClean)
            if (object && self.repel && object->resetPositionIfExited)
                checker.Fail("a thing that is blown off the screen must not come back");
    });
}
ENGINE_REGISTER(ZephyroCleanEvent);

void ZephyroCleanEvent::Wake() {
    ZephyroMapMainEventBase::Wake();
    // A list filled in the scene is used as it is. Inactive children are left out of the search,
    // since they would count towards the goal without being cleanable.
    if (objectsToClean.empty()) {
        for (const auto& object : GetComponentsInChildren<ZephyroCleanEventObject>())
            if (object->Owner().ActiveInHierarchy()) objectsToClean.push_back(object);
    }
}

// Sets the idle look, with the hider shown and the metaballs off; OnEventStarted turns the three
// the other way round.
void ZephyroCleanEvent::OnStartUpdatingInternal() {
    if (metaballsRenderer) metaballsRenderer->Owner().SetActive(false);
    if (metaballsHider) metaballsHider->SetActive(true);
    if (metaballCamera) metaballCamera->Owner().SetActive(false);
}

void ZephyroCleanEvent::OnEventStarted() {
    if (metaballsRenderer) {
        metaballsRenderer->Owner().SetActive(true);
        metaballsRenderer->properties.SetColor("_Color", metaballsColor);
    }
    if (metaballCamera) metaballCamera->Owner().SetActive(true);
    if (metaballsHider) metaballsHider->SetActive(false);
    // The goal is fixed here, before the things are started; one that joins the list later is not
    // waited for.
    objectsToCleanCount = int(objectsToClean.size());
    cleanedObjects = 0;
    for (const auto& object : objectsToClean) object->Init(this);
    if (const auto rope = PlayerControllerZephyro::RopeTool()) {
        // The tool belongs to the plane and outlives the mission, so its settings are written for
        // both kinds, not just where they differ from an earlier mission's.
        rope->isVaccumAbsorbing = !repel;
        if (rope->vacuumTriggerCollider) rope->vacuumTriggerCollider->SetEnabled(!repel);
        rope->clampPosition = clampToolPosition;
    }
    SetMinMaxTargetLocalPositions();
}

void ZephyroCleanEvent::SetMinMaxTargetLocalPositions() {
    // Without clamping, or with one of the variables missing, neither is touched, so the two axes
    // are set together or not at all.
    if (!clampToolPosition || !minMaxKinematicXLocalPosition || !minMaxKinematicYLocalPosition) return;
    minMaxKinematicXLocalPosition->SetRuntimeValue({minTargetLocalPos.x, maxTargetLocalPos.x});
    minMaxKinematicYLocalPosition->SetRuntimeValue({minTargetLocalPos.y, maxTargetLocalPos.y});
}

void ZephyroCleanEvent::OnEventUpdated() {
    const auto rope = PlayerControllerZephyro::RopeTool();
    // Renewed at each update because the tool, where the hint begins, moves with the plane.
    if (rope && tutorialTargetPosition)
        SetTutorialMovePositions(rope->ToolWorldPosition(), tutorialTargetPosition->Position());
    if (!tweenObjectScaleEveryXTime) return;
    m_timerTween += Time::Delta();
    if (m_timerTween < timeToTweenRandomObject) return;
    // Cleared before a thing is sought, so when none qualifies the next try comes after a full
    // interval.
    m_timerTween = 0;
    if (objectsToClean.empty()) return;
    const auto eligible = [](const Ref<ZephyroCleanEventObject>& object) {
        return object && object->IsFirstContact() && object->canBeTweenedByEvent;
    };
    // Tries one random thing, then falls back to the first in the list that qualifies. This avoids
    // drawing again and again when few are left, though earlier things get picked more often.
    auto chosen = objectsToClean[size_t(Random::Range(0, int(objectsToClean.size())))];
    if (!eligible(chosen)) {
        const auto first = std::ranges::find_if(objectsToClean, eligible);
        if (first == objectsToClean.end()) return;
        chosen = *first;
    }
    // Width and height swell by a fifth and depth stays: a thing of size 2 grows to 2.4 and back.
    const Vec3 size = chosen->GetTransform().LocalScale();
    Tweens::Scale(chosen->GetTransform(), Vec3(size.x * kWiggle, size.y * kWiggle, size.z), kWiggleSeconds)
        .Easing(Ease::InOutSine)
        .Loops(kWiggleLoops, Loop::Yoyo);
}

void ZephyroCleanEvent::PlayEndingEventAnimation() {
    // An ending may come before the gameplay: the start then stops where it is, so that it lets nothing down again.
    if (EndingStarted()) return;
    if (!m_inGameplay && inThisEvent) StopStartPhase();
    // Makes the base class play the ending now; otherwise it would keep the request for a gameplay
    // that StopStartPhase has ruled out.
    m_inGameplay = true;
    if (metaballCamera) metaballCamera->Owner().SetActive(false);
    // The 0.75 seconds leave time for the last thing's half-second flight into the tool.
    if (const auto rope = PlayerControllerZephyro::RopeTool()) rope->DisableAfterTime(kRopeAwayAfter);
    ZephyroMapMainEventBase::PlayEndingEventAnimation();
}

}  // namespace ZEPHYRO
