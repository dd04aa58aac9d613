/*
 * Runs a mission in which targets take a set number of bullet hits and the ending starts once all
 * have finished. OnGameplayStarted hands the gun its bullet, collects the targets and gives them
 * the mission through Init. OnContacted counts a hit, decides whether it is the last and passes on
 * to the chosen effect. A finished target reports to AddObjectFinished, at once or, for eating,
 * late in the EatElement routine, and the mission then moves the tutorial on or plays the ending.
 * During a swallow the mission raises the eating flag on its targets, which holds off hits.
 */
#include "worlds/zephyro/flight/missions/zephyro_shoot_event.h"

#include "components/hints/tutorial_controller_base.h"
#include "components/looks/tint_controllers.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kBreathe = 0.75f;
constexpr float kBreatheSeconds = 1.5f;
constexpr float kSmallestWhileHit = 0.4f;     // of the start scale, before the last hit
constexpr float kSmallestWhilePushed = 0.1f;  // the same, for a target pushed and shrunk
constexpr float kPushStep = 1.8f;
constexpr float kPushAway = 10;
constexpr float kPushAwaySeconds = 2;
constexpr float kPushAwayTurn = 220;
constexpr float kPushShrinkSeconds = 0.5f;
// Slightly longer than kPushAwaySeconds, so the flight and the shrinking are over before the
// target is destroyed.
constexpr float kGoneAfterPush = 2.01f;
constexpr float kShakeStrength = 50;
constexpr int kShakeVibrato = 7;
constexpr float kShakeRandomness = 70;
constexpr float kSwallowSeconds = 0.7f;
constexpr float kChewTurn = -6;
constexpr float kChewTurnSeconds = 0.15f;
constexpr float kChewGrow = 1.2f;
constexpr float kChewGrowSeconds = 0.17f;
// An even number of yoyo loops brings the mouth back to the turn and size it started with.
constexpr int kChews = 6;
constexpr float kChewSoundsApart = 0.1f;
constexpr float kMouthShutAfter = 0.6f;
constexpr float kFullColourSeconds = 1;
constexpr float kEndingMouthAfter = 0.33f;
constexpr float kCameraBackAfter = 2.33f;
// How far the camera target may be from the eating focus and still count as left there.
constexpr float kCameraStillThere = 0.1f;
constexpr float kWiggle = 1.2f;
constexpr float kWiggleSeconds = 0.2f;
// Even as well, so a wiggled target returns to its own scale and doesn't grow from one wiggle to
// the next.
constexpr int kWiggleLoops = 4;
constexpr float kGoneAtEnding = 0.5f;

// An empty list is silent; Pick is reached only with something to pick from.
void PlayRandom(const std::vector<SoundString>& sounds, float delay = 0) {
    if (!sounds.empty()) Random::Pick(sounds).Play(delay);
}

// Switches the whole object that holds the renderer, children included, and takes an empty
// reference as nothing to do.
void Show(const Ref<SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->Owner().SetActive(shown);
}

}  // namespace

// A target ----------------------------------------------------------------------------------------------------------

void ZephyroShootEventObject::Describe(Type<ZephyroShootEventObject>& type) {
    using Self = ZephyroShootEventObject;
    type.Field("tweenTransform", &Self::tweenTransform);
    type.Field("tutorialCenterTransform", &Self::tutorialCenterTransform);
    type.Field("particles", &Self::particles);
    type.Field("rainParticles", &Self::rainParticles);
    type.Field("centerCamPosWhenEating", &Self::centerCamPosWhenEating);
    type.Field("onTouchedSounds", &Self::onTouchedSounds);
    type.Field("onContactedAnimation", &Self::onContactedAnimation);
    type.Field("timesToContactToFinish", &Self::timesToContactToFinish);
    type.Field("falloffTime", &Self::falloffTime);
    type.Field("animationTime", &Self::animationTime);
    type.Field("canBeTweenedByEvent", &Self::canBeTweenedByEvent);
    type.Field("useExtraTweener", &Self::useExtraTweener);
    type.Field("transformToTween", &Self::transformToTween);
    type.Field("grayscaleShaderController", &Self::grayscaleShaderController);
    type.Field("finished", &Self::finished);
    type.Field("waitingMouth", &Self::waitingMouth);
    type.Field("endingMouth", &Self::endingMouth);
    type.Field("openedMouth", &Self::openedMouth);
    type.Field("eatingMouth", &Self::eatingMouth);
    type.Field("mouthCenter", &Self::mouthCenter);
    type.Field("svgRendCloud", &Self::svgRendCloud);
    type.Field("onFinishCloudColor", &Self::onFinishCloudColor);
    type.Field("camSizeMultiplierWhenEating", &Self::camSizeMultiplierWhenEating);
    type.Field("CamMoveSmoothTime", &Self::CamMoveSmoothTime);
    type.Field("camMoveSmoothTimeWhenEating", &Self::camMoveSmoothTimeWhenEating);
    type.Field("CamSizeSmoothTime", &Self::CamSizeSmoothTime);
    type.Field("camSizeSmoothTimeWhenEating", &Self::camSizeSmoothTimeWhenEating);
    type.Field("onEatingSounds", &Self::onEatingSounds);
    type.Operation("OnContacted", &Self::OnContacted);
    type.Operation("OpenMouth", &Self::OpenMouth);
    type.Check([](const ZephyroShootEventObject& self, Checker& checker) {
        // Share divides by this number, and the last hit is found by comparing the hit count with
        // it, so it can't be zero or less.
        if (self.timesToContactToFinish < 1) checker.Fail("a target takes at least one hit");
        if (self.onContactedAnimation == ContactEffect::Eat_Element && (!self.waitingMouth || !self.mouthCenter))
            checker.Fail("a target that eats has its mouths");
    });
}
ENGINE_REGISTER(ZephyroShootEventObject);

// Stores the untouched scale before any effect changes it. ScaleDown and Push work out their sizes
// from this value, so repeated hits don't build on an already shrunken one.
void ZephyroShootEventObject::Start() {
    if (!tweenTransform) tweenTransform = GetTransform();
    m_startScale = tweenTransform->LocalScale();
    if (onContactedAnimation == ContactEffect::Eat_Element) {
        Show(waitingMouth, true);
        if (eatingMouth) eatingMouth->Owner().SetActive(false);
        Show(openedMouth, false);
        Show(endingMouth, false);
    }
    if (onContactedAnimation == ContactEffect::Saturate) {
        if (!grayscaleShaderController) grayscaleShaderController = GetComponent<SpriteGrayscaleShaderController>();
        if (!grayscaleShaderController)
            grayscaleShaderController = GetComponentInChildren<SpriteGrayscaleShaderController>();
        // Starts fully grey; Saturate brings the amount down towards 0 as the hits add up.
        if (grayscaleShaderController) grayscaleShaderController->effectAmount = 1;
    }
}

// Called by the mission when the gameplay starts, and hits are ignored until then because m_event
// is empty. It resets the count and notes the camera place and size that EatElement restores.
void ZephyroShootEventObject::Init(Ref<ZephyroShootEvent> shootEvent) {
    m_animation = GetComponent<TweenPlayer>();
    m_col = GetComponent<Collider>();
    m_event = shootEvent;
    finished = false;
    m_timesContacted = 0;
    if (useExtraTweener && transformToTween) {
        // Breathes between the full size and three quarters of it, so a scale of 0.8 goes down to
        // 0.6 and back. The random delay keeps several targets from breathing in step.
        Tweens::Scale(transformToTween, kBreathe * transformToTween->LocalScale().x, kBreatheSeconds)
            .Easing(Ease::InOutSine)
            .Delay(Random::Range(0.f, kBreatheSeconds))
            .Loops(kForever, Loop::Yoyo);
    }
    m_camDefaultPositionDuringEvent = shootEvent->duringEventCamPosition->Position();
    m_camDefaultSizeDuringEvent = shootEvent->duringGameplayEventCamTargetSize;
    eating = false;
    // Moved out to the target's parent, so the point the camera looks at doesn't move, turn or
    // shrink with the target.
    if (centerCamPosWhenEating) centerCamPosWhenEating->SetParent(GetTransform().Parent());
}

// Ends the pause after a hit: OnContacted sets the timer to falloffTime and refuses further hits
// until it has run out.
void ZephyroShootEventObject::Update() {
    if (isAllowingCollision) return;
    m_timer -= Time::Delta();
    if (m_timer <= 0) isAllowingCollision = true;
}

// Goes in a straight line from one value to the other with the number of hits. After 1 of 4 hits,
// from 1 to 0.4, it gives 1 - 0.6 * 0.25 = 0.85.
float ZephyroShootEventObject::Share(float from, float to) const {
    const float t = float(m_timesContacted) / float(timesToContactToFinish);
    return from + (to - from) * t;
}

// Takes one hit: counts it, settles colliders and particles, deals with the bullet and then starts
// the effect. Hits are dropped during the pause after an earlier one, before Init, and while
// eating is set, which may be because another target is swallowing.
void ZephyroShootEventObject::OnContacted(Ref<Collider> originCol, Ref<Collider> thisCol) {
    if (!isAllowingCollision || !m_event || eating) return;
    ++m_timesContacted;
    PlayRandom(onTouchedSounds);
    if (m_event->Modules) Raise(m_event->Modules->OnGoodFeedbackEvent);
    // A one-shot burst is moved to the bullet; a looping effect stays where it was placed.
    if (particles && !particles->loop && originCol)
        particles->GetTransform().SetPosition(originCol->GetTransform().Position());

    // An equality, so a single hit is the last one. A later hit that still gets through falls to
    // the final branch, which just shuts the collider.
    const bool finishing = m_timesContacted == timesToContactToFinish;
    if (finishing) {
        if (thisCol) thisCol->SetEnabled(false);
        // Set before AddObjectFinished, which looks for the next unfinished target and would
        // otherwise choose this one again.
        finished = true;
        // A target that eats reports from EatElement instead; otherwise the ending could begin
        // before the bullet is swallowed.
        if (onContactedAnimation != ContactEffect::Eat_Element) m_event->AddObjectFinished();
        // A looping effect has been running all along and ends with the last hit, while a one-shot
        // effect plays once more.
        if (particles) particles->loop ? particles->Stop() : particles->Play();
    } else if (m_timesContacted < timesToContactToFinish) {
        if (particles) particles->Play();
        isAllowingCollision = false;
        m_timer = falloffTime;
    } else if (thisCol) {
        thisCol->SetEnabled(false);
    }

    const auto bullet = originCol ? originCol->GetComponent<ZephyroGunToolBullet>() : Ref<ZephyroGunToolBullet>();
    // For a target that eats, the bullet has to live on: EatElement draws it into the mouth and
    // destroys it there.
    if (bullet && bullet->destroyOnContact && onContactedAnimation != ContactEffect::Eat_Element)
        bullet->DestroyObject();

    switch (onContactedAnimation) {
        case ContactEffect::ScaleDown:
            ScaleDown(finishing);
            break;
        case ContactEffect::Push:
        case ContactEffect::PushAndScaleDown:
            Push(finishing, onContactedAnimation == ContactEffect::PushAndScaleDown);
            break;
        case ContactEffect::Saturate:
            Saturate();
            break;
        case ContactEffect::Eat_Element:
            if (!eating && !m_finishedEating) StartRoutine("eat", EatElement(originCol, finishing));
            break;
        case ContactEffect::None:
            break;
    }
    if (finishing && m_animation) m_animation->Play();
}

// Shrinks in even steps and vanishes on the last hit. With a start scale of 2 and three hits the
// sizes are 1.6, 1.2 and 0. The x scale stands for all axes.
void ZephyroShootEventObject::ScaleDown(bool finishing) {
    // The earlier tween goes first, or two of them would pull the same scale towards different
    // sizes.
    m_tween.Kill();
    const float full = m_startScale.x;
    const float size = finishing ? 0 : std::clamp(Share(full, kSmallestWhileHit * full), 0.f, full);
    m_tween = Tweens::Scale(tweenTransform, size, animationTime).Easing(Ease::OutSine);
    if (!finishing) return;
    if (m_col) m_col->SetEnabled(false);
    // The callback holds its own copy and tests it, as the object may be gone by the time the
    // tween ends. It destroys the owner of tweenTransform, which is this target unless another
    // transform was set.
    const auto gone = tweenTransform;
    m_tween.OnComplete(this, [gone] {
        if (gone) Destroy(gone->Owner());
    });
}

// Knocks the target away from the gun: a short shove with a shake for an ordinary hit, a long
// spinning flight for the last one.
void ZephyroShootEventObject::Push(bool finishing, bool scaleDown) {
    // Finishes a running shove at its end point, so the next one starts from there and quick hits
    // lose no distance.
    Tweens::CompleteAndKill(tweenTransform);
    Vec3 away = GetTransform().Position();
    if (const auto gun = PlayerControllerZephyro::GunTool()) away -= gun->gunPivot->Position();
    away.z = 0;
    // Reduced to length 1 in the plane. With the gun at (0, 0) and the target at (3, 4) it is
    // (0.6, 0.8), so a shove moves it by (1.08, 1.44) and the last hit by (6, 8). A target exactly
    // at the pivot has no direction and goes to the right.
    away = Length(away) > 0 ? away / Length(away) : Vec3(1, 0, 0);
    const Vec3 from = tweenTransform->Position();
    if (!finishing) {
        Tweens::Move(tweenTransform, from + away * kPushStep, animationTime).Easing(Ease::OutCirc);
        Tweens::ShakeRotation(tweenTransform, Vec3(0, 0, kShakeStrength), animationTime,
                              {.vibrato = kShakeVibrato, .randomness = kShakeRandomness});
    } else {
        Tweens::Move(tweenTransform, from + away * kPushAway, kPushAwaySeconds).Easing(Ease::OutCirc);
        Tweens::RotateBy(tweenTransform, kPushAwayTurn, kPushAwaySeconds).Easing(Ease::Linear);
    }
    const float full = m_startScale.x;
    if (scaleDown) {
        // Here the last hit still leaves a tenth of the start scale. With a scale of 1 and two
        // hits, the sizes are 0.55 and 0.1.
        const float size = std::clamp(Share(full, kSmallestWhilePushed * full), 0.f, full);
        Tweens::Scale(tweenTransform, size, kPushShrinkSeconds).Easing(Ease::OutSine);
    }
    if (!finishing) return;
    if (rainParticles) rainParticles->Stop();
    // A target that is pushed without shrinking keeps its size until the last hit and then shrinks
    // to nothing over the whole flight.
    if (!scaleDown) Tweens::Scale(tweenTransform, 0, kPushAwaySeconds).Easing(Ease::OutSine);
    const auto gone = tweenTransform;
    CallAfter(kGoneAfterPush, [gone] {
        if (gone) Destroy(gone->Owner());
    });
}

// Brings the colour back in even steps: of four hits, the first lowers the grey amount to 0.75 and
// the last to 0. Each fade starts from the current amount, so a hit in the middle of a fade makes
// no jump.
void ZephyroShootEventObject::Saturate() {
    m_tween.Kill();
    if (grayscaleShaderController) {
        const auto grey = grayscaleShaderController;
        const float to = std::clamp(Share(1, 0), 0.f, 1.f);
        m_tween = Tweens::Between(grey, grey->effectAmount, to, animationTime, [grey](float amount) {
                      grey->effectAmount = amount;
                  }).Easing(Ease::InOutSine);
    }
    // OnContacted has shut the collider it was given; this shuts the target's own, which may be a
    // different one.
    if (m_timesContacted >= timesToContactToFinish && m_col) m_col->SetEnabled(false);
}

// Swaps the waiting mouth for the open one. It does nothing during a swallow or after the last
// bite, so it can't disturb the mouths that EatElement is showing.
void ZephyroShootEventObject::OpenMouth() {
    if (eating || m_finishedEating) return;
    Show(waitingMouth, false);
    if (eatingMouth) eatingMouth->Owner().SetActive(false);
    Show(openedMouth, true);
}

// Draws the bullet in for 0.7 seconds, chews for 0.6 and then either finishes the target or
// returns to the waiting mouth. The camera moves to the focus at the start and gets its old place
// back through a delayed call.
Routine ZephyroShootEventObject::EatElement(Ref<Collider> bulletCollider, bool last) {
    eating = true;
    // Stops hits on the other targets too, so two swallows can't compete for the camera.
    m_event->SetAllObjectsEating(true);
    const Ref<Transform> bullet = bulletCollider ? Ref<Transform>(bulletCollider->GetTransform()) : Ref<Transform>();
    const Vec3 focus = centerCamPosWhenEating ? centerCamPosWhenEating->Position()
                                              : (bullet ? bullet->Position() : GetTransform().Position());
    // Set before the first wait, so OpenMouth and OnContacted already know during the swallow that
    // no other bite will follow.
    if (last) m_finishedEating = true;
    if (bulletCollider) bulletCollider->SetEnabled(false);
    if (CamMoveSmoothTime) CamMoveSmoothTime->SetRuntimeValue(camMoveSmoothTimeWhenEating);
    if (CamSizeSmoothTime) CamSizeSmoothTime->SetRuntimeValue(camSizeSmoothTimeWhenEating);
    m_event->camCurrentPosition->SetPosition(focus);
    m_event->camCurrentTargetSize = m_camDefaultSizeDuringEvent * camSizeMultiplierWhenEating;

    // The bullet may be gone already: the mouth eats on without it.
    if (bullet && mouthCenter) {
        const auto body = bullet->GetComponent<RigidBody>();
        // With the body out of the simulation, the tween alone moves the bullet to the mouth.
        if (body) body->SetSimulated(false);
        Tweens::Move(bullet, mouthCenter->Position(), kSwallowSeconds);
        Tweens::Scale(bullet, 0, kSwallowSeconds);
    }
    co_await Seconds(kSwallowSeconds);
    // Tested again, because the bullet may have been destroyed during the wait.
    if (bullet) Destroy(bullet->Owner());

    Show(waitingMouth, false);
    Show(openedMouth, false);
    if (eatingMouth) {
        eatingMouth->Owner().SetActive(true);
        const Vec3 size = eatingMouth->LocalScale();
        Tweens::RotateBy(eatingMouth, kChewTurn, kChewTurnSeconds).Easing(Ease::InOutQuad).Loops(kChews, Loop::Yoyo);
        Tweens::Scale(eatingMouth, size * kChewGrow, kChewGrowSeconds)
            .Easing(Ease::InOutQuad)
            .Loops(kChews, Loop::Yoyo);
    }
    // Three sounds at 0, 0.1 and 0.2 seconds, each picked anew from the list.
    for (int chew = 0; chew < 3; ++chew) PlayRandom(onEatingSounds, float(chew) * kChewSoundsApart);
    m_event->SetAllObjectsEating(false);
    // The call above clears the flag on this target as well, so it is raised again: the others can
    // be hit from now on, while this one is still chewing.
    eating = true;
    co_await Seconds(kMouthShutAfter);
    if (eatingMouth) eatingMouth->Owner().SetActive(false);
    Show(openedMouth, false);

    if (m_finishedEating) {
        if (m_col) m_col->SetEnabled(false);
        // May start the ending straight away if this was the last target; the tint and the closing
        // mouth then play during it.
        m_event->AddObjectFinished();
        if (svgRendCloud) Tweens::Tint(svgRendCloud, onFinishCloudColor, kFullColourSeconds).Easing(Ease::InOutSine);
        if (rainParticles) rainParticles->Stop();
        CallAfter(kEndingMouthAfter, [this] { Show(endingMouth, true); });
    } else {
        Show(waitingMouth, true);
    }
    eating = false;
    // Copied so that the delayed call works on these values and reads no member of the target.
    const auto shootEvent = m_event;
    const Vec3 position = m_camDefaultPositionDuringEvent;
    const float size = m_camDefaultSizeDuringEvent;
    CallAfter(kCameraBackAfter, [shootEvent, focus, position, size] {
        if (!shootEvent || !shootEvent->camCurrentPosition) return;
        // If the camera target has moved on, for instance because another target began to eat, it
        // is left alone and that target's own call brings it back.
        if (Distance(Vec2(shootEvent->camCurrentPosition->Position()), Vec2(focus)) > kCameraStillThere) return;
        shootEvent->camCurrentPosition->SetPosition(position);
        shootEvent->camCurrentTargetSize = size;
    });
}

// The mission -------------------------------------------------------------------------------------------------------

void ZephyroShootEvent::Describe(Type<ZephyroShootEvent>& type) {
    using Self = ZephyroShootEvent;
    type.Base<ZephyroMapMainEventBase>();
    type.Field("falldownBullet", &Self::falldownBullet);
    type.Field("useGunShootingLoopSound", &Self::useGunShootingLoopSound);
    type.Field("bulletTemplate", &Self::bulletTemplate).Required();
    // Required, as OnGameplayStarted writes to it without a null test.
    type.Field("falldownToolTargetTime", &Self::falldownToolTargetTime).Required();
    type.Field("CamMoveSmoothTime", &Self::CamMoveSmoothTime);
    type.Field("CamSizeSmoothTime", &Self::CamSizeSmoothTime);
    type.Field("tweenObjectScaleEveryXTime", &Self::tweenObjectScaleEveryXTime);
    type.Field("timeToTweenRandomObject", &Self::timeToTweenRandomObject);
    type.Field("objectsToShoot", &Self::objectsToShoot);
    type.Field("destroyAtEnding", &Self::destroyAtEnding);
    type.Field("finishedShotObjects", &Self::finishedShotObjects);
    type.Field("metaballCamera", &Self::metaballCamera);
    type.Field("metaballsMaterial", &Self::metaballsMaterial);
    type.Field("metaballsColor", &Self::metaballsColor);
}
ENGINE_REGISTER(ZephyroShootEvent);

// The metaball camera stays off until the gameplay starts and goes off again in OnEventFinished.
void ZephyroShootEvent::OnStart() {
    m_timerTween = 0;
    if (metaballCamera) metaballCamera->Owner().SetActive(false);
}

// The order counts: the list must be full before Init runs over it, and Init clears the finished
// flags that the choice of the first tutorial target reads.
void ZephyroShootEvent::OnGameplayStarted() {
    if (metaballsMaterial) metaballsMaterial->SetColor("_Color", metaballsColor);
    if (metaballCamera) metaballCamera->Owner().SetActive(true);
    falldownToolTargetTime->SetRuntimeValue(falldownBullet);
    if (const auto gun = PlayerControllerZephyro::GunTool()) gun->UseTool(bulletTemplate, useGunShootingLoopSound);
    // A list filled in beforehand is used as it is. Otherwise the active children are taken, so
    // hidden targets don't add to the number needed for the ending.
    if (objectsToShoot.empty()) {
        for (const auto& target : GetComponentsInChildren<ZephyroShootEventObject>())
            if (target->Owner().ActiveInHierarchy()) objectsToShoot.push_back(target);
    }
    for (const auto& target : objectsToShoot) target->Init(this);
    SelectNextObjectForTutorial();
}

// Takes the drawn target if it may be wiggled, otherwise the first in the list that may. If 2 is
// drawn and that target is finished, the search starts over from index 0. The result is empty when
// none is left or the list has no entries.
Ref<ZephyroShootEventObject> ZephyroShootEvent::PickObjectToWiggle(int drawn) const {
    const auto eligible = [](const Ref<ZephyroShootEventObject>& target) {
        return target && !target->finished && target->canBeTweenedByEvent;
    };
    if (drawn >= 0 && drawn < int(objectsToShoot.size()) && eligible(objectsToShoot[size_t(drawn)]))
        return objectsToShoot[size_t(drawn)];
    const auto first = std::ranges::find_if(objectsToShoot, eligible);
    return first == objectsToShoot.end() ? Ref<ZephyroShootEventObject>() : *first;
}

void ZephyroShootEvent::OnEventUpdated() {
    if (!tweenObjectScaleEveryXTime) return;
    m_timerTween += Time::Delta();
    if (m_timerTween < timeToTweenRandomObject) return;
    // Reset before the tests below, so a try that finds no target also waits a full interval.
    m_timerTween = 0;
    if (objectsToShoot.empty()) return;
    const auto target = PickObjectToWiggle(Random::Range(0, int(objectsToShoot.size())));
    if (!target) return;
    const Vec3 size = target->GetTransform().LocalScale();
    // Depth keeps its scale; x and y swell by a fifth.
    Tweens::Scale(target->GetTransform(), Vec3(size.x * kWiggle, size.y * kWiggle, size.z), kWiggleSeconds)
        .Easing(Ease::InOutSine)
        .Loops(kWiggleLoops, Loop::Yoyo);
}

// Clears the targets away half a second after the gameplay, if the mission is set to do so. Those
// already destroyed are skipped, and the delayed call tests again, since a target may remove
// itself in the meantime.
void ZephyroShootEvent::OnGameplayFinished() {
    if (!destroyAtEnding) return;
    for (const auto& target : objectsToShoot) {
        if (!target) continue;
        if (target->tweenTransform) {
            const auto gone = target->tweenTransform;
            CallAfter(kGoneAtEnding, [gone] {
                if (gone) Destroy(gone->Owner());
            });
        }
        if (target->particles) target->particles->Stop();
    }
}

// Gives back what the mission took: the camera, the bullets in flight and the smoothing times.
// EatElement changes those times through the target's own references, so the reset undoes them
// when both refer to the same assets.
void ZephyroShootEvent::OnEventFinished() {
    if (metaballCamera) metaballCamera->Owner().SetActive(false);
    if (const auto gun = PlayerControllerZephyro::GunTool()) gun->ClearBullets();
    if (CamMoveSmoothTime) CamMoveSmoothTime->Reset();
    if (CamSizeSmoothTime) CamSizeSmoothTime->Reset();
}

void ZephyroShootEvent::PlayEndingEventAnimation() {
    ZephyroMapMainEventBase::PlayEndingEventAnimation();
    if (const auto gun = PlayerControllerZephyro::GunTool()) gun->Disable(true);
}

// Includes the target that asks for it, which is why EatElement sets its own flag again
// afterwards.
void ZephyroShootEvent::SetAllObjectsEating(bool eating) {
    for (const auto& target : objectsToShoot)
        if (target) target->eating = eating;
}

// Expects one call for each target. With three targets, the first two calls move the tutorial on
// and the third plays the ending.
void ZephyroShootEvent::AddObjectFinished() {
    ++finishedShotObjects;
    if (finishedShotObjects < int(objectsToShoot.size())) return SelectNextObjectForTutorial();
    PlayEndingEventAnimation();
}

// Goes by list order, not by distance. With no unfinished target left, the tutorial keeps its last
// position.
void ZephyroShootEvent::SelectNextObjectForTutorial() {
    const auto next =
        std::ranges::find_if(objectsToShoot, [](const auto& target) { return target && !target->finished; });
    if (next == objectsToShoot.end()) return;
    const auto& target = *next;
    // Read once at this moment, so the hint doesn't follow a target that moves later.
    m_tutorialPointAtPos =
        (target->tutorialCenterTransform ? target->tutorialCenterTransform : Ref<Transform>(target->GetTransform()))
            ->Position();
    SetTutorialPointAtPosition(m_tutorialPointAtPos);
}

}  // namespace ZEPHYRO
