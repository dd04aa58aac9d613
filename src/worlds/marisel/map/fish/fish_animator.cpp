/*
 * Animates a fish by writing the local transforms of its parts from sine waves of the clock. Start
 * records the rest poses, draws this fish's own random values and registers it with the distance
 * manager, whose updates arrive in OnUpdate. Poses are worked out from the current time and the
 * rest pose, not added up from frame to frame, so a fish that misses updates does not drift.
 */
#include "worlds/marisel/map/fish/fish_animator.h"

#include <cmath>

#include "engine/math/random.h"
#include "framework/input/update_on_player_distance_manager.h"

using namespace Engine;

namespace WX {

void FishAnimator::Describe(Type<FishAnimator>& type) {
    using Self = FishAnimator;
    type.Field("allowMovement", &Self::allowMovement);
    type.Field("body", &Self::body);
    type.Field("fin", &Self::fin);
    type.Field("fin2", &Self::fin2);
    type.Field("tail", &Self::tail);
    type.Field("amplitude", &Self::amplitude);
    type.Field("frequency", &Self::frequency);
    type.Field("upMovementIsDiagonal", &Self::upMovementIsDiagonal);
    type.Field("upModifier", &Self::upModifier);
    type.Field("bodyRotationMultiplier", &Self::bodyRotationMultiplier);
    type.Field("finAnimation", &Self::finAnimation);
    type.Field("tailAnimation", &Self::tailAnimation);
    type.Field("detailsFrequencyMultiplier", &Self::detailsFrequencyMultiplier);
    type.Field("tailMaxRotation", &Self::tailMaxRotation);
    type.Field("finMaxRotation", &Self::finMaxRotation);
    type.Field("m_useCustomBounds", &Self::m_useCustomBounds);
    type.Field("m_bounds", &Self::m_bounds);
}
ENGINE_REGISTER(FishAnimator);

void FishAnimator::Start() {
    if (fin) finStartEuler = fin->LocalEulerAngles();
    if (fin2) fin2StartEuler = fin2->LocalEulerAngles();
    if (tail) tailStartEuler = tail->LocalEulerAngles();
    if (body) startBodyLocalPos = body->LocalPosition();
    // Each value is drawn once from its x to y range, so fish that share the clock still swim out
    // of step.
    random_amplitude = Random::Range(amplitude.x, amplitude.y);
    random_frequency = Random::Range(frequency.x, frequency.y);
    random_upModifier = Random::Range(upModifier.x, upModifier.y);
    random_bodyRotationMultiplier = Random::Range(bodyRotationMultiplier.x, bodyRotationMultiplier.y);
    // Set before registering, so that the manager finds the bounds filled in.
    UpdaterBounds = m_bounds;
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

// The manager was given this object's own pointer, which must not stay in its list after the fish
// is gone.
void FishAnimator::OnDestroy() { QY::UpdateOnPlayerDistanceManager::RemoveListener(this); }

void FishAnimator::OnUpdate() {
    if (!allowMovement) return;
    const float t = Time::Now();
    const float a = random_amplitude, f = random_frequency, u = random_upModifier, r = random_bodyRotationMultiplier;
    const float s = std::sin(f * t);
    // Swings around 0.5 by half the amplitude: an amplitude of 0.5 gives 0.25 to 0.75.
    const float sinMovement = 0.5f + 0.5f * a * s;
    if (body) {
        if (u != 0) {
            // Runs against sinMovement, so the body is lowest when the scaled fins are longest.
            // With u = 0.3 and a = 0.5 it goes from 0.425 to 0.575 above the rest height, and a
            // diagonal bob also shifts x left by half of that.
            const float b = 0.5f - 0.5f * u * a * s;
            const Vec3 at = body->LocalPosition();
            const float x = upMovementIsDiagonal ? startBodyLocalPos.x - 0.5f * b : at.x;
            body->SetLocalPosition({x, startBodyLocalPos.y + b, at.z});
        }
        if (r != 0) {
            const Vec3 euler = body->LocalEulerAngles();
            body->SetLocalEulerAngles({euler.x, euler.y, 0.5f + 0.5f * a * r * s});
        }
    }
    // Mapped to 0 to 1, so the fins swing to one side of their rest pose, from 0 to 35 degrees by
    // default. The tail uses the plain sine and beats both ways, from -60 to 60.
    const float fins = 0.5f + 0.5f * std::sin(f * detailsFrequencyMultiplier * t);
    for (const auto& [part, start] : {std::pair{fin, finStartEuler}, std::pair{fin2, fin2StartEuler}}) {
        if (!part) continue;
        if (finAnimation == AnimationFishType::scale) {
            // Fins stretch along y and the tail along x, between 1.25 and 1.75 times for an
            // amplitude of 0.5.
            part->SetLocalScale({part->LocalScale().x, sinMovement + 1, 1});
        } else {
            Swing(*part, start, fins * finMaxRotation, finAnimation);
        }
    }
    if (tail) {
        if (tailAnimation == AnimationFishType::scale) {
            tail->SetLocalScale({sinMovement + 1, tail->LocalScale().y, 1});
        } else {
            Swing(*tail, tailStartEuler, std::sin(f * detailsFrequencyMultiplier * t) * tailMaxRotation, tailAnimation);
        }
    }
}

// Starts from the rest rotation each time, so the angle replaces the last one instead of piling up
// on it. The axis is a world axis expressed in the fish's own space. Every kind other than
// rotationY turns about z; callers deal with scale themselves.
void FishAnimator::Swing(Transform& part, Vec3 startEuler, float degrees, AnimationFishType kind) {
    const Vec3 worldAxis = kind == AnimationFishType::rotationY ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const Vec3 localAxis = GetTransform().InverseTransformDirection(worldAxis);
    part.SetLocalRotation(FromEuler(startEuler) * AngleAxis(degrees, localAxis));
}

}  // namespace WX
