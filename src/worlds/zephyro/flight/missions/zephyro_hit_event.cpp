/*
 * Runs a mission in which objects are broken by repeated hits from a tool. OnEventStarted ties
 * each object to the mission and adds up the hits they need; each object then reports its hits
 * through AddOneHit, which drives the zoom, the tool animation and, at the total, the ending. A
 * drill works by contact instead of blows: the object counts itself in and out as touched, and its
 * Update turns the contact time into hits. The number of touched objects also sets how fast the
 * tool may move.
 */
#include "worlds/zephyro/flight/missions/zephyro_hit_event.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kSmallestCamera = 2.2f;
constexpr float kZoomBackSeconds = 1.25f;
constexpr float kEndingDelay = 0.75f;
constexpr float kStepBackSeconds = 0.25f;
constexpr float kShakeRandomness = 30;

void PlayRandom(const std::vector<SoundString>& sounds) {
    if (!sounds.empty()) Random::Pick(sounds).Play();
}

}  // namespace

// A breakable object ---------------------------------------------------------------------------------------------

void ZephyroHitEventObject::Describe(Type<ZephyroHitEventObject>& type) {
    using Self = ZephyroHitEventObject;
    type.Field("spriteRenderer", &Self::spriteRenderer).Required();
    type.Field("particles", &Self::particles);
    type.Field("endingParticles", &Self::endingParticles);
    type.Field("particlesCenter", &Self::particlesCenter);
    type.Field("collider2d", &Self::collider2d);
    type.Field("secondaryCollisionCollider", &Self::secondaryCollisionCollider);
    type.Field("switchSprites", &Self::switchSprites);
    type.Field("onObjectHitSounds", &Self::onObjectHitSounds);
    type.Field("onObjectExplodesSounds", &Self::onObjectExplodesSounds);
    type.Field("timesToHit", &Self::timesToHit);
    type.Field("falldownTime", &Self::falldownTime);
    type.Field("playParticlesOnHit", &Self::playParticlesOnHit);
    type.Field("shakeRotationTweenTime", &Self::shakeRotationTweenTime);
    type.Field("shakeRotationStrength", &Self::shakeRotationStrength);
    type.Field("shakeRotationVibrato", &Self::shakeRotationVibrato);
    type.Operation("OnObjectHit", &Self::OnObjectHit);
    type.Operation("StartDrillHitting", &Self::StartDrillHitting);
    type.Operation("StopDrillHitting", &Self::StopDrillHitting);
    // Compares the number of sprites with the hits: an object that takes 3 hits may have up to 4.
    type.Check([](const ZephyroHitEventObject& self, Checker& checker) {
        if (int(self.switchSprites.size()) > self.timesToHit + 1)
            checker.Fail("an object has at most one more stage than the hits it takes");
    });
}
ENGINE_REGISTER(ZephyroHitEventObject);

// Until this is called the object ignores hits and the drill, since both need the mission.
void ZephyroHitEventObject::AssignHitEvent(Ref<ZephyroHitEvent> hitEvent) {
    m_hitEvent = hitEvent;
    if (!collider2d) collider2d = GetComponent<Collider>();
}

// Moves the system to particlesCenter before playing it; without a centre it plays where it
// stands.
void ZephyroHitEventObject::PlayAt(const Ref<ParticleSystem>& system) {
    if (!system) return;
    if (particlesCenter) system->GetTransform().SetPosition(particlesCenter->Position());
    system->Play();
}

// Counts one hit, whether from a blow or from Update while drilling. The mission is told first, so
// the hit that completes the total starts the ending before this object bursts.
void ZephyroHitEventObject::OnObjectHit() {
    if (!m_hitEvent || !m_hitEvent->inThisEvent) return;
    ++timesHit;
    m_hitEvent->AddOneHit();
    if (m_hitEvent->Modules) Raise(m_hitEvent->Modules->OnGoodFeedbackEvent);

    const int stages = int(switchSprites.size());
    // Spreads the sprites over the hits and rounds to the nearest. With 4 sprites and 3 hits, the
    // first hit gives 1.33 and shows sprite 1, the second gives 2.67 and shows sprite 3, and on
    // the third the sprite is left alone because the object bursts.
    const int stage = int(std::nearbyint(float(stages) / float(timesToHit) * float(timesHit)));
    if (timesHit < stages - 1 && stage < stages) spriteRenderer->sprite = switchSprites[size_t(stage)];
    // A hit during a shake still counts but starts no second shake, so shakes never add up.
    if (!isTweening) {
        isTweening = true;
        Tweens::ShakeRotation(spriteRenderer, Vec3(0, 0, shakeRotationStrength), shakeRotationTweenTime,
                              {.vibrato = shakeRotationVibrato, .randomness = kShakeRandomness})
            .OnComplete(this, [this] { isTweening = false; });
    }
    if (timesHit >= timesToHit) {
        // A burst ends the drill's contact with it, as if the drill had left.
        StopDrillHitting();
        // Must be set before SelectNextObjectForTutorial below, which would otherwise pick this
        // object again.
        m_isFinished = true;
        PlayAt(endingParticles);
        PlayRandom(onObjectExplodesSounds);
        for (const auto& collider : {collider2d, secondaryCollisionCollider})
            if (collider) collider->SetEnabled(false);
        m_hitEvent->SelectNextObjectForTutorial();
        Owner().SetActive(false);
    } else if (playParticlesOnHit) {
        PlayAt(particles);
        PlayRandom(onObjectHitSounds);
    }
}

// Refused while the tool is not in use, so merely brushing the object with the drill does no work.
// An accepted start is counted in the mission and has to be undone by StopDrillHitting.
void ZephyroHitEventObject::StartDrillHitting() {
    const auto arm = PlayerControllerZephyro::KinematicTool();
    if (!m_hitEvent || !m_hitEvent->inThisEvent || !arm || !arm->IsUsingTool) return;
    if (m_hitEvent->Modules) Raise(m_hitEvent->Modules->OnGoodFeedbackEvent);
    m_hitEvent->AddTouchingRock();
    arm->StartDrillAnimation();
    m_isHitting = true;
}

void ZephyroHitEventObject::StopDrillHitting() {
    // Only an object that the drill is in counts it out, so a refused start or a second stop changes nothing.
    if (!m_isHitting) return;
    if (m_hitEvent) m_hitEvent->RemoveTouchingRock();
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->StopDrillAnimation();
    m_isHitting = false;
}

// Makes one hit for each falldownTime seconds of contact. Only a hit clears the timer, so contact
// time carries over: with 0.5 seconds set, 0.3 seconds of drilling before a break leave 0.2 to go
// afterwards.
void ZephyroHitEventObject::Update() {
    if (!m_isHitting) return;
    m_timer += Time::Delta();
    if (m_timer < falldownTime) return;
    OnObjectHit();
    m_timer = 0;
}

// The mission -------------------------------------------------------------------------------------------------------

void ZephyroHitEvent::Describe(Type<ZephyroHitEvent>& type) {
    using Self = ZephyroHitEvent;
    type.Base<ZephyroMapMainEventBase>();
    type.Field("numberOfHits", &Self::numberOfHits);
    type.Field("hitObjects", &Self::hitObjects).Required();
    type.Field("onObjectHitSound", &Self::onObjectHitSound);
    type.Field("minTargetLocalPos", &Self::minTargetLocalPos);
    type.Field("maxTargetLocalPos", &Self::maxTargetLocalPos);
    type.Field("minMaxKinematicXLocalPosition", &Self::minMaxKinematicXLocalPosition).Required();
    type.Field("minMaxKinematicYLocalPosition", &Self::minMaxKinematicYLocalPosition).Required();
    type.Field("toolMoveStep", &Self::toolMoveStep);
    type.Field("onDrillingRockMoveStep", &Self::onDrillingRockMoveStep);
    type.Field("placeCameraBetweenPosAndTool", &Self::placeCameraBetweenPosAndTool);
    type.Field("objectToBreakCenterPos", &Self::objectToBreakCenterPos);
    type.Field("zoomInOnHit", &Self::zoomInOnHit);
    type.Field("zoomInSizeOnHit", &Self::zoomInSizeOnHit);
    type.Field("setCustomShakeOnceParams", &Self::setCustomShakeOnceParams);
    type.Field("customShakeOnceParams", &Self::customShakeOnceParams);
    type.Field("shakeOnceCameraParams", &Self::shakeOnceCameraParams);
    type.Operation("RemoveTouchingRock", &Self::RemoveTouchingRock);
}
ENGINE_REGISTER(ZephyroHitEvent);

// Uses both variables without a test, relying on their being required in Describe.
void ZephyroHitEvent::SetMinMaxTargetLocalPositions() {
    minMaxKinematicXLocalPosition->SetRuntimeValue({minTargetLocalPos.x, maxTargetLocalPos.x});
    minMaxKinematicYLocalPosition->SetRuntimeValue({minTargetLocalPos.y, maxTargetLocalPos.y});
}

void ZephyroHitEvent::OnEventStarted() {
    SetMinMaxTargetLocalPositions();
    m_hitsFinished = false;
    m_zoomInDuringGameplay = false;
    if (setCustomShakeOnceParams && shakeOnceCameraParams)
        shakeOnceCameraParams->SetRuntimeValue(customShakeOnceParams);
    // Worked out from the objects, so a value set in the scene is replaced: objects that take 3, 3
    // and 5 hits make 11.
    numberOfHits = 0;
    m_timesHit = 0;
    for (const auto& object : hitObjects) {
        if (!object) continue;
        object->AssignHitEvent(this);
        numberOfHits += object->timesToHit;
    }
    m_tutorialGoToObject = hitObjects.empty() ? Ref<ZephyroHitEventObject>() : hitObjects.front();
}

void ZephyroHitEvent::OnGameplayStarted() {
    // From here until EndEvent the camera may follow the tool.
    m_canPlaceCamera = true;
    m_zoomInDuringGameplay = zoomInOnHit;
    const auto arm = PlayerControllerZephyro::KinematicTool();
    if (arm && m_tutorialGoToObject)
        SetTutorialMovePositions(arm->GetToolCenterWorldPosition(), m_tutorialGoToObject->GetTransform().Position());
}

// Runs each frame of the event and handles three separate things: the camera's place, the zoom
// back and the tool's step.
void ZephyroHitEvent::OnEventUpdated() {
    const auto arm = PlayerControllerZephyro::KinematicTool();
    // The camera aims halfway between tool and object: with the tool at x 2 and the object at x 6
    // it goes to 4.
    if (m_canPlaceCamera && placeCameraBetweenPosAndTool && arm && objectToBreakCenterPos)
        camCurrentPosition->SetPosition((arm->target->Position() + objectToBreakCenterPos->Position()) * 0.5f);
    if (m_zoomInDuringGameplay) {
        m_zoomInTimer += Time::Delta();
        // AddOneHit sets the timer to zero, so the view widens again only after 1.25 seconds
        // without a hit.
        if (m_zoomInTimer > kZoomBackSeconds) camCurrentTargetSize = camTargetSizeOnGameplayStart;
    }
    // Acts only when the count has changed, so the glide back is started once and not every frame.
    if (toolMoveStep && m_numberOfDrillingTouch != m_lastNumberOfDrillingTouch) {
        // A glide back still running would overwrite the drilling step set below.
        Tweens::Kill(toolMoveStep);
        if (m_numberOfDrillingTouch <= 0) {
            // Leaving the last object eases the step back to its initial value in a quarter of a
            // second, while touching one applies the drilling step at once.
            TweenQYExtensions::DOFloat(toolMoveStep, toolMoveStep->InitialValue, kStepBackSeconds);
        } else {
            toolMoveStep->SetRuntimeValue(onDrillingRockMoveStep);
        }
        m_lastNumberOfDrillingTouch = m_numberOfDrillingTouch;
    }
}

void ZephyroHitEvent::OnEventFinished() {
    // Both variables are assets that other code can read, so the values of this mission are put
    // back when it ends.
    if (shakeOnceCameraParams) shakeOnceCameraParams->Reset();
    if (toolMoveStep) toolMoveStep->Reset();
}

// Adds a hit to the mission's total and ends the mission when the total is reached. Hits after
// that are ignored, so the ending is started once. The last hit still plays its tool animation and
// sound.
void ZephyroHitEvent::AddOneHit() {
    if (m_hitsFinished) return;
    ++m_timesHit;
    if (m_timesHit >= numberOfHits) {
        EndEvent();
        m_zoomInDuringGameplay = false;
    } else if (m_zoomInDuringGameplay) {
        m_zoomInTimer = 0;
        // Each hit narrows the view down to a floor of 2.2: with a step of 0.5, a size of 5
        // becomes 4.5, and 2.4 becomes 2.2 instead of 1.9.
        camCurrentTargetSize = std::max(camCurrentTargetSize - zoomInSizeOnHit, kSmallestCamera);
    }
    if (tool == EventTool::KHammer) PlayHammerAnimation();
    if (tool == EventTool::KDrill) PlayDrillHitAnimation();
    onObjectHitSound.Play();
}

// Lets go of the camera, closes the hit count and disables the hand, then waits 0.75 seconds so
// the last burst can be seen before the ending.
void ZephyroHitEvent::EndEvent() {
    m_canPlaceCamera = false;
    m_hitsFinished = true;
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->DisableHand(true, 0);
    PlayEndingAnimationAfterTime(kEndingDelay);
}

void ZephyroHitEvent::PlayHammerAnimation() {
    const auto arm = PlayerControllerZephyro::KinematicTool();
    // A blow already falling is left to finish instead of being started again by the next hit; the
    // drill below follows the same rule.
    if (arm && !arm->InHammerFalldown) arm->PlayHammerContactAnimation();
}

void ZephyroHitEvent::PlayDrillHitAnimation() {
    const auto arm = PlayerControllerZephyro::KinematicTool();
    if (arm && !arm->InDrillFalldown) arm->PlayDrillHitAnimation();
}

// Called by an object as it bursts. Finds the first one not finished and points the hint from the
// tool to it; when all are finished the old hint stays.
void ZephyroHitEvent::SelectNextObjectForTutorial() {
    const auto next =
        std::ranges::find_if(hitObjects, [](const auto& object) { return object && !object->isFinished(); });
    if (next == hitObjects.end()) return;
    m_tutorialGoToObject = *next;
    if (const auto arm = PlayerControllerZephyro::KinematicTool())
        SetTutorialMovePositions(arm->GetToolCenterWorldPosition(), (*next)->GetTransform().Position());
}

void ZephyroHitEvent::AddTouchingRock() {
    ++m_numberOfDrillingTouch;
    // Slows or changes the tool's step at once, without waiting for the next OnEventUpdated, which
    // handles the return when the count falls to zero.
    if (toolMoveStep) toolMoveStep->SetRuntimeValue(onDrillingRockMoveStep);
}

}  // namespace ZEPHYRO
