/*
 * Runs the plane's ribbon, its wind or motor effect and its eating burst. AssignMovementData comes
 * first, since PlayTrail does nothing without data. PlayTrail puts a ribbon in m_trailInstance,
 * Update drags and sizes it, and FreeTrail lets it go and fades it into m_waitingTrails, where
 * TakeTrail finds it for the next PlayTrail. When allowTrails turns false, Update frees the ribbon
 * and hides the effect; when it turns true again only the effect returns, and a ribbon needs a new
 * PlayTrail.
 */
#include "worlds/zephyro/flight/player/trails_plane_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kLongestTrailSeconds = 0.5f;
constexpr float kSlowestTrailSpeed = 0.1f;  // normalised; slower leaves no trail
constexpr float kFadeSeconds = 1;
constexpr float kOpenSeconds = 1;

// A missing variable means yes here, unlike the shared helper IsTrue, which reads a missing flag
// as false.
bool AllowsTrails(const AssetRef<QY::Modular::BoolVariable>& allow) { return !allow || allow->IsTrue(); }

}  // namespace

void TrailsPlaneController::Describe(Type<TrailsPlaneController>& type) {
    using Self = TrailsPlaneController;
    type.Field("playerNormalizedSpeed", &Self::playerNormalizedSpeed);
    type.Field("allowTrails", &Self::allowTrails);
    type.Field("useUpdateNormalizedSpeed", &Self::useUpdateNormalizedSpeed);
    type.Field("trailLocalPositionTransform", &Self::trailLocalPositionTransform);
    type.Field("windTrailLocalPositionTransform", &Self::windTrailLocalPositionTransform);
    type.Field("trailFollowSmoothTime", &Self::trailFollowSmoothTime);
    type.Field("windOrMotorTrailFollowSmoothTime", &Self::windOrMotorTrailFollowSmoothTime);
    type.Field("eatParticlesMaterial", &Self::eatParticlesMaterial);
    type.Field("eatParticles", &Self::eatParticles);
    type.Operation("PlayTrail", &Self::PlayTrail);
    type.Operation("FreeTrail", &Self::FreeTrail);
    type.Operation("StopTrail", &Self::StopTrail);
    type.Operation("SetTrailTimeToOne", &Self::SetTrailTimeToOne);
    type.Operation("SetTrailTimeToZero", &Self::SetTrailTimeToZero);
}
ENGINE_REGISTER(TrailsPlaneController);

void TrailsPlaneController::Wake() {
    if (allowTrails) allowTrails->SetTrue();
    // Stores the opposite of the present answer, so the first Update sees a change and applies the
    // state even if the variable is never touched again.
    m_lastAllowTrails = !AllowsTrails(allowTrails);
    if (trailWindOrMotor) trailWindOrMotor->SetActive(AllowsTrails(allowTrails));
}

void TrailsPlaneController::Update() {
    if (trailWindOrMotor && windTrailLocalPositionTransform) {
        Transform& effect = trailWindOrMotor->GetTransform();
        // SmoothDamp keeps its speed in the velocity argument between frames, so the effect and
        // the ribbon each need a field of their own.
        effect.SetPosition(SmoothDamp(effect.Position(), windTrailLocalPositionTransform->Position(),
                                      m_motorTrailCurrentVelocity, windOrMotorTrailFollowSmoothTime, Time::Delta()));
    }
    if (withTrail && m_trailInstance) {
        if (useUpdateNormalizedSpeed) {
            const float speed = playerNormalizedSpeed ? playerNormalizedSpeed->value() : 0.f;
            // A speed of 0.5 gives (0.5 - 0.1) x 0.5 = 0.2 seconds, full speed 1 gives 0.45, and
            // 0.1 or less gives none. A missing speed variable counts as zero.
            m_trailInstance->time = std::clamp(speed - kSlowestTrailSpeed, 0.f, 1.f) * kLongestTrailSeconds;
        }
        if (trailLocalPositionTransform) {
            Transform& trail = m_trailInstance->GetTransform();
            trail.SetPosition(SmoothDamp(trail.Position(), trailLocalPositionTransform->Position(),
                                         m_trailCurrentVelocity, trailFollowSmoothTime, Time::Delta()));
        }
    }
    const bool allow = AllowsTrails(allowTrails);
    if (allow != m_lastAllowTrails) {
        if (!allow) FreeTrail();
        if (trailWindOrMotor) trailWindOrMotor->SetActive(allow);
        m_lastAllowTrails = allow;
    }
}

void TrailsPlaneController::AssignMovementData(AssetRef<PlayerMovementData> movementData) {
    m_movementData = movementData;
    // Spares were made from the previous plane's template, so they go before the new data is used.
    // With empty data the method then ends, leaving no effect.
    DestroyTrailInstances();
    if (!m_movementData) return;
    m_trailOpensInEnd = m_movementData->trailOpensInTheEnd;
    if (trailLocalPositionTransform) trailLocalPositionTransform->SetLocalPosition(m_movementData->trailLocalPosition);
    if (m_movementData->hasMotorOrWindTrail && m_movementData->windOrMotorTrailTemplate) {
        trailWindOrMotor = Instantiate(m_movementData->windOrMotorTrailTemplate);
        if (windTrailLocalPositionTransform) {
            windTrailLocalPositionTransform->SetLocalPosition(m_movementData->windOrMotorTrailLocalPosition);
            trailWindOrMotor->GetTransform().SetPosition(windTrailLocalPositionTransform->Position());
        }
        // Without a parent the effect does not move rigidly with the plane; Update makes it follow
        // with a lag.
        trailWindOrMotor->GetTransform().SetParent({});
        trailWindOrMotor->SetActive(AllowsTrails(allowTrails));
        trailWindOrMotor->KeepAcrossScenes();
    }
    if (eatParticles) {
        eatParticles->StopAndClear();
        eatParticles->Owner().SetActive(false);
        eatParticles->GetTransform().SetLocalPosition(m_movementData->eatParticlesLocalPosition);
    }
}

// Hands out the spare that has waited longest, or makes a new ribbon. The caller must have checked
// m_movementData and its trailTemplate, as PlayTrail does.
Ref<TrailRenderer> TrailsPlaneController::TakeTrail() {
    if (!m_waitingTrails.empty()) {
        const auto spare = m_waitingTrails.front();
        m_waitingTrails.erase(m_waitingTrails.begin());
        if (spare) return spare;
        DestroyTrailInstances();
    }
    const auto made = Instantiate(m_movementData->trailTemplate);
    made->SetName("trail_" + std::to_string(m_trailInstanceNumber++));
    return made->GetComponent<TrailRenderer>();
}

void TrailsPlaneController::PlayTrail() {
    if (!m_movementData) return;
    // A ribbon still in use is destroyed, not kept as a spare; only FreeTrail leads back to the
    // pool.
    if (m_trailInstance) Destroy(m_trailInstance->Owner());
    m_trailInstance = {};
    withTrail = false;
    if (!m_movementData->hasTrail || !m_movementData->trailTemplate) return;
    const auto trail = TakeTrail();
    if (!trail) return;
    const auto original = m_movementData->trailTemplate->Root().GetComponent<TrailRenderer>();
    // A spare may have been freed while it was still opening and so be too narrow. Copying the
    // template's style restores its width.
    if (original) trail->EditStyle() = original->Style();
    Tweens::Kill(trail);
    if (m_trailOpensInEnd && original) {
        const float width = original->Style().width;
        trail->EditStyle().width = 0;
        Tweens::Between(trail, 0.f, width, kOpenSeconds,
                        [trail](float value) {
                            // The ribbon can be destroyed during the second this takes, so each
                            // step tests it first.
                            if (trail) trail->EditStyle().width = value;
                        })
            .Easing(Ease::InSine)
            .WithTarget(trail);
    }
    if (trailLocalPositionTransform) trail->GetTransform().SetPosition(trailLocalPositionTransform->Position());
    // Clears after the jump to the plane; otherwise a reused ribbon could draw a streak from the
    // place where it faded.
    trail->Clear();
    trail->GetTransform().SetParent({});
    trail->Owner().SetActive(true);
    m_trailInstance = trail;
    withTrail = true;
    // Drops the speed left from the previous ribbon, which would push the new one off its start.
    m_trailCurrentVelocity = Vec3(0);
}

void TrailsPlaneController::FreeTrail() {
    if (!withTrail || !m_trailInstance) return;
    const auto trail = m_trailInstance;
    trail->GetTransform().SetParent({});
    // Stops an opening that is still running, so the width stays as it is while the ribbon fades.
    Tweens::Kill(trail);
    // The colours are read once and scaled from there: a start alpha of 0.8 is 0.4 when the tween
    // is at 0.5. Scaling the current colour at each step would compound the fade.
    const Color start = trail->StartColor();
    const Color end = trail->EndColor();
    Tweens::Between(trail, 1.f, 0.f, kFadeSeconds,
                    [trail, start, end](float alpha) {
                        if (trail)
                            trail->SetColors(Color(start.r, start.g, start.b, start.a * alpha),
                                             Color(end.r, end.g, end.b, end.a * alpha));
                    })
        .Easing(Ease::InSine)
        .WithTarget(trail)
        .OnComplete(this, [this, trail] {
            if (!trail) return;
            // Joins the pool only when the fade is over, so TakeTrail cannot hand out a ribbon
            // that is still visible.
            m_waitingTrails.push_back(trail);
            trail->Owner().SetActive(false);
        });
    // Update moves only m_trailInstance, so clearing it leaves the fading ribbon where it is and
    // lets PlayTrail start another at once.
    m_trailInstance = {};
    withTrail = false;
}

void TrailsPlaneController::SetTrailTimeToOne() {
    // With useUpdateNormalizedSpeed set, Update rewrites the time each frame and would undo this
    // value.
    if (useUpdateNormalizedSpeed || !m_trailInstance) return;
    m_trailInstance->time = 1;
}

void TrailsPlaneController::SetTrailTimeToZero() {
    if (useUpdateNormalizedSpeed || !m_trailInstance) return;
    Tweens::Field(m_trailInstance, m_trailInstance->time, 0, 1).Easing(Ease::InSine);
}

void TrailsPlaneController::PlayEatParticles(AssetRef<Texture> texture) {
    if (!eatParticles) return;
    // Comes before the check below, so a call during a running burst still changes the texture,
    // though it starts no new burst.
    if (eatParticlesMaterial) eatParticlesMaterial->SetMainTexture(texture);
    if (!m_allowEatParticles) return;
    m_allowEatParticles = false;
    eatParticles->Owner().SetActive(true);
    eatParticles->Play();
    StartRoutine(AllowEatParticlesAfterBurst());
}

Routine TrailsPlaneController::AllowEatParticlesAfterBurst() {
    // A particle born at the very end can live for the longest lifetime: a duration of 1 and a
    // maximum of 0.5 make a wait of 1.5 seconds. A shorter wait would cut the last particles off.
    co_await Seconds(eatParticles->duration + eatParticles->startLifetime.max);
    m_allowEatParticles = true;
    if (eatParticles) eatParticles->Owner().SetActive(false);
}

// Removes the spares and the effect but not the ribbon in use. The effect has no parent and is
// kept across scenes, so it would outlive the plane if OnDestroy did not call this.
void TrailsPlaneController::DestroyTrailInstances() {
    for (auto spare = m_waitingTrails.rbegin(); spare != m_waitingTrails.rend(); ++spare)
        if (*spare) Destroy((*spare)->Owner());
    m_waitingTrails.clear();
    if (trailWindOrMotor) Destroy(trailWindOrMotor);
    trailWindOrMotor = {};
}

}  // namespace ZEPHYRO
