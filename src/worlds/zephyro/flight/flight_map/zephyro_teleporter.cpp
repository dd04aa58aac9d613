/*
 * Moves the player's plane in one of two ways, chosen by isBubble. A bubble draws the plane onto a
 * rider and carries it along a curve in one sequence; otherwise the plane shrinks into the
 * teleporter, jumps to teleportPosition and grows again. Teleport takes movement, trails and
 * camera away through shared flags, and both ways end in ResetPlayerBools, which hands them back
 * in two steps one frame apart. m_allowed keeps a second trip from starting too early, while
 * m_isTweening covers the jump and m_bubbleMoving the ride.
 */
#include "worlds/zephyro/flight/flight_map/zephyro_teleporter.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/player/trails_plane_controller.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kIdleLapSeconds = 5;
// Seconds into the ride at which the colours begin to change.
constexpr float kColourStart = 0.25f;
constexpr float kTurnBackSpeed = 0.75f;
// The scale objectToScale goes back to after a ride, whatever scale it had before.
constexpr float kOtherObjectRestScale = 0.2f;

// The flags are optional; one that is not assigned is passed over.
void Set(const AssetRef<QY::Modular::BoolVariable>& flag, bool value) {
    if (flag) flag->SetRuntimeValue(value);
}

/// Takes the rider along its curve, and with it what it carries: the two move in the same frame.
Tween Travel(const Ref<FollowBezierCurveBasic>& rider, float to, float seconds, Ref<Transform> carried = {}) {
    // The tween starts from wherever the follower is now, so the same helper serves the laps, the
    // ride to 1 and the return to 0.
    FollowBezierCurveBasic* follower = rider.Get();
    return Tweens::To(
        rider, [follower] { return follower->position; },
        [follower, carried](float t) {
            follower->SetPosition(t);
            if (carried) carried->SetPosition(follower->GetTransform().Position());
        },
        to, seconds);
}

void Tint(const Ref<SpriteRenderer>& renderer, Color to, float seconds) {
    if (renderer) Tweens::Tint(renderer, to, seconds);
}

}  // namespace

void ZephyroTeleporter::Describe(Type<ZephyroTeleporter>& type) {
    using Self = ZephyroTeleporter;
    type.Field("teleporterTransform", &Self::teleporterTransform);
    type.Field("onTeleporterStarted", &Self::onTeleporterStarted);
    type.Field("onTeleporterEnded", &Self::onTeleporterEnded);
    type.Field("isBubble", &Self::isBubble);
    type.Field("canBeStopped", &Self::canBeStopped);
    type.Field("resetAfterTeleport", &Self::resetAfterTeleport);
    type.Field("animationUnit", &Self::animationUnit);
    type.Field("onTeleportingScaler", &Self::onTeleportingScaler);
    type.Field("teleportPosition", &Self::teleportPosition);
    type.Field("otherTeleporter", &Self::otherTeleporter);
    type.Field("bezierFollower", &Self::bezierFollower);
    type.Field("globalBezierFollower", &Self::globalBezierFollower);
    type.Field("colorTween1Rend", &Self::colorTween1Rend);
    type.Field("startColor", &Self::startColor);
    type.Field("endColor", &Self::endColor);
    type.Field("colorTween2Rend", &Self::colorTween2Rend);
    type.Field("startColor2", &Self::startColor2);
    type.Field("endColor2", &Self::endColor2);
    type.Field("explode", &Self::explode);
    type.Field("explosionParticles", &Self::explosionParticles);
    type.Field("followCurveTime", &Self::followCurveTime);
    type.Field("targetSpriteRendScale", &Self::targetSpriteRendScale);
    type.Field("scaleOtherObject", &Self::scaleOtherObject);
    type.Field("objectToScale", &Self::objectToScale);
    type.Field("transformToTeleportRef", &Self::transformToTeleportRef);
    type.Field("transformToRotateRef", &Self::transformToRotateRef);
    type.Field("allowMovementVariable", &Self::allowMovementVariable);
    type.Field("allowTouchMovementVariable", &Self::allowTouchMovementVariable);
    type.Field("allowTrailsVariable", &Self::allowTrailsVariable);
    type.Field("kidnapCameraToCenter", &Self::kidnapCameraToCenter);
    type.Field("onTeleportBeganSound", &Self::onTeleportBeganSound);
    type.Field("onTeleportFinishedSound", &Self::onTeleportFinishedSound);
    type.Field("hexleyVoicesWhenTeleporting", &Self::hexleyVoicesWhenTeleporting);
    type.Field("hexleyVoiceProbability", &Self::hexleyVoiceProbability);
    type.Field("hexleyVoiceDelay", &Self::hexleyVoiceDelay);
    type.Field("OnBeginUpdating", &Self::OnBeginUpdating);
    type.Operation("Teleport", &Self::Teleport);
    type.Operation("InterruptBubble", &Self::InterruptBubble);
    type.Operation("Allow", &Self::Allow);
    type.Operation("AllowAfterTime", &Self::AllowAfterTime);
}
ENGINE_REGISTER(ZephyroTeleporter);

void ZephyroTeleporter::Wake() {
    if (!teleporterTransform) teleporterTransform = GetTransform();
    // For a bubble this is the scale of its own visual, read once. Without a bubble the same field
    // holds the traveller's scale, read on each trip.
    if (isBubble && onTeleportingScaler) m_startLocalScale = onTeleportingScaler->LocalScale();
    if (colorTween1Rend) colorTween1Rend->color = startColor;
    if (colorTween2Rend) colorTween2Rend->color = startColor2;
}

void ZephyroTeleporter::OnEnable() {
    // Enabling makes the teleporter ready again and puts its rider at the start of the curve, even
    // if an earlier trip left it closed.
    m_allowed = true;
    if (bezierFollower) {
        bezierFollower->SetEnabled(true);
        bezierFollower->SetPosition(0);
    }
    StartIdleLaps(0);
    OnBeginUpdating.Invoke();
}

void ZephyroTeleporter::OnDisable() {
    if (!globalBezierFollower) return;
    Tweens::Kill(globalBezierFollower);
    globalBezierFollower->SetEnabled(false);
}

void ZephyroTeleporter::StartIdleLaps(float delay) {
    if (!globalBezierFollower) return;
    // Also called after a ride, so laps still running are stopped first; otherwise two tweens
    // would move the same follower.
    Tweens::Kill(globalBezierFollower);
    globalBezierFollower->SetEnabled(true);
    globalBezierFollower->SetPosition(0);
    Travel(globalBezierFollower, 1, kIdleLapSeconds).Easing(Ease::Linear).Delay(delay).Loops(kForever);
}

// The timer opens the teleporter whatever has happened in the meantime, so a later closing can be
// undone by it.
void ZephyroTeleporter::AllowAfterTime(float seconds) {
    CallAfter(seconds, [this] { m_allowed = true; });
}

Ref<Transform> ZephyroTeleporter::Teleported() const {
    return transformToTeleportRef ? transformToTeleportRef->Transform() : Ref<Transform>();
}

Ref<Transform> ZephyroTeleporter::Rotated() const {
    return transformToRotateRef ? transformToRotateRef->Transform() : Ref<Transform>();
}

void ZephyroTeleporter::Teleport() {
    const auto teleported = Teleported();
    // Refuses while closed, during a jump, with nothing to move, or when a teleporter that is not
    // a bubble has no destination. Nothing has been changed yet at this point, so a refused call
    // leaves no flag behind.
    if (!m_allowed || m_isTweening || !teleported || (!isBubble && !teleportPosition)) return;
    m_allowed = false;
    if (otherTeleporter) otherTeleporter->Allow(false);
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->SetPlayerMoving(false);
    if (const auto trails = PlayerControllerZephyro::TrailsController()) trails->StopTrail();
    // From here the player has no control. Each flag is given back by ResetPlayerBools or
    // GiveControlBackNow, so a new way out of a trip has to reach them.
    Set(allowMovementVariable, false);
    Set(allowTrailsVariable, false);
    Set(kidnapCameraToCenter, true);

    onTeleportBeganSound.Play();
    // The empty test comes first so that no index is drawn from an empty list. With a probability
    // of 30, a draw of 30 still plays and anything above it does not.
    if (!hexleyVoicesWhenTeleporting.empty() && Random::Range(0, 100) <= hexleyVoiceProbability)
        hexleyVoicesWhenTeleporting[Random::Index(hexleyVoicesWhenTeleporting.size())].Play(hexleyVoiceDelay);

    const auto rotated = Rotated();
    if (isBubble) {
        // The idle laps rest during the ride; ResetBubblePosition starts them again.
        if (globalBezierFollower) Tweens::Kill(globalBezierFollower);
        m_bubbleMoving = true;
        // The plane stays where it lives between maps and is carried: it is drawn onto the rider, then rides with it.
        const Vec3 from = teleported->Position();
        Ref<FollowBezierCurveBasic> rider = bezierFollower;
        m_ride = Tweens::NewSequence(this);
        if (rider) {
            // The start is fixed, but the rider's position is read at every step, so the plane
            // still meets it if it moves in the meantime.
            m_ride.Append(Tweens::Between(this, 0.f, 1.f, animationUnit, [teleported, rider, from](float t) {
                              if (teleported && rider)
                                  teleported->SetPosition(glm::mix(from, rider->GetTransform().Position(), t));
                          }).Easing(Ease::InSine));
            m_ride.Append(Travel(rider, 1, followCurveTime, teleported).Easing(Ease::Linear));
        } else {
            // Keeps the sequence as long as it would be with a rider, so the completion comes at
            // the same time.
            m_ride.Wait(animationUnit + followCurveTime);
        }
        if (onTeleportingScaler)
            m_ride.Insert(0, Tweens::Scale(onTeleportingScaler, targetSpriteRendScale, animationUnit));
        // A ride that can be stopped turns off touch movement and lets OnSequenceUpdated level the
        // plane. Any other ride spins it once, ending 0.05 seconds early: with an animationUnit of
        // 0.5 and a followCurveTime of 2, the spin takes 2.45 of 2.5 seconds.
        if (canBeStopped) {
            Set(allowTouchMovementVariable, false);
        } else if (rotated) {
            m_ride.Insert(0, Tweens::RotateBy(rotated, Vec3(0, 0, 360), animationUnit + followCurveTime - 0.05f)
                                 .Easing(Ease::InOutSine));
        }
        if (scaleOtherObject && objectToScale)
            m_ride.Insert(0, Tweens::Scale(objectToScale, targetSpriteRendScale, followCurveTime));
        if (colorTween1Rend) m_ride.Insert(kColourStart, Tweens::Tint(colorTween1Rend, endColor, animationUnit));
        if (colorTween2Rend) m_ride.Insert(kColourStart, Tweens::Tint(colorTween2Rend, endColor2, animationUnit));
        m_ride.OnUpdate(this, [this] { OnSequenceUpdated(); });
        m_ride.OnComplete(this, [this] { OnBubbleSequenceCompleted(); });
    } else {
        m_isTweening = true;
        // Must be read before the tween below shrinks the plane to 0, because
        // OnFirstTweenCompleted grows it back to this scale.
        m_startLocalScale = teleported->LocalScale();
        Tweens::Move(teleported, teleporterTransform->Position(), animationUnit)
            .Easing(Ease::InCirc)
            .OnComplete(this, [this] { OnFirstTweenCompleted(); });
        // The shrink lasts as long as the move, so the finishing sound and event come when the
        // plane vanishes, not when it has grown again.
        Tweens::Scale(teleported, 0.f, animationUnit).Easing(Ease::InCirc).OnComplete(this, [this] {
            OnTeleportFinished();
        });
        AllowAfterTime(animationUnit + 0.1f);
        // Ends 0.01 seconds before the move, so the spin is over when OnFirstTweenCompleted sets
        // the angle to zero.
        if (rotated) Tweens::RotateBy(rotated, Vec3(0, 0, 360), animationUnit - 0.01f).Easing(Ease::InSine);
    }
    if (onTeleporterStarted) onTeleporterStarted->Raise();
}

void ZephyroTeleporter::OnFirstTweenCompleted() {
    const auto teleported = Teleported();
    if (!teleported || !teleportPosition) return;
    m_isTweening = false;
    // The jump happens while the plane is scaled down to nothing, which hides the change of place.
    teleported->SetPosition(teleportPosition->Position());
    Tweens::Scale(teleported, m_startLocalScale, animationUnit).Easing(Ease::InCirc);
    if (const auto rotated = Rotated()) {
        // Starting from zero makes the full turn below end upright. Control returns after that
        // turn, or at once when there is nothing to rotate.
        rotated->SetLocalEulerAngles(Vec3(0));
        Tweens::RotateBy(rotated, Vec3(0, 0, 360), animationUnit).Easing(Ease::OutSine).OnComplete(this, [this] {
            ResetPlayerBools();
        });
    } else {
        ResetPlayerBools();
    }
    m_allowed = true;
}

void ZephyroTeleporter::OnTeleportFinished() {
    onTeleportFinishedSound.Play();
    if (onTeleporterEnded) onTeleporterEnded->Raise();
}

void ZephyroTeleporter::OnSequenceUpdated() {
    if (!canBeStopped) return;
    // Asks for angle 0 on every update of the ride, so the plane levels out gradually.
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->LookAtAngle(0, kTurnBackSpeed);
}

void ZephyroTeleporter::InterruptBubble() {
    // The completion handler clears m_bubbleMoving, so a second interruption, or one outside a
    // ride, does nothing.
    if (!canBeStopped || !m_bubbleMoving) return;
    m_ride.Complete();
    m_ride.Kill();
}

void ZephyroTeleporter::OnBubbleSequenceCompleted() {
    // An interrupted ride may report its end more than once; only the first report hands control
    // back.
    if (!m_bubbleMoving) return;
    m_bubbleMoving = false;
    // Has to come before ResetBubblePosition, which may move the rider back to the start of the
    // curve and would take the plane's landing place with it.
    if (const auto teleported = Teleported(); teleported && bezierFollower)
        teleported->SetPosition(bezierFollower->GetTransform().Position());
    ResetPlayerBools();
    // Without this reset the bubble stays closed after its ride until it is allowed or enabled
    // again.
    if (resetAfterTeleport) ResetBubblePosition();
    OnTeleportFinished();
}

void ZephyroTeleporter::ResetPlayerBools() {
    Set(allowMovementVariable, true);
    Set(kidnapCameraToCenter, false);
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->SetPlayerMoving(false);
    // The second step runs as a task while the owner is active. For an inactive one it is done
    // here, so touch and trails do not stay off.
    if (Owner().ActiveInHierarchy()) {
        StartTask(GiveControlBack());
    } else {
        GiveControlBackNow();
    }
}

Routine ZephyroTeleporter::GiveControlBack() {
    // Waits one frame, so touch and trails return only after the frame in which the plane was put
    // in its new place.
    co_await NextFrame();
    GiveControlBackNow();
}

void ZephyroTeleporter::GiveControlBackNow() {
    // The trail is stopped before trails are allowed again, so a new one starts from the new
    // place.
    if (const auto trails = PlayerControllerZephyro::TrailsController()) trails->StopTrail();
    Set(allowTouchMovementVariable, true);
    Set(allowTrailsVariable, true);
}

void ZephyroTeleporter::ResetBubblePosition() {
    if (bezierFollower) {
        if (explosionParticles) {
            // Placed before the follower goes back, so the burst appears where the bubble is at
            // the end of the ride.
            if (onTeleportingScaler) explosionParticles->GetTransform().SetPosition(onTeleportingScaler->Position());
            explosionParticles->Play();
        }
        const float half = followCurveTime * 0.5f;
        // An exploding bubble appears at the start at once, grows from nothing and is ready
        // straight away. Otherwise it travels back in half the ride's time, 2 seconds for a
        // followCurveTime of 4, and opens again when that time is up.
        if (explode) {
            bezierFollower->SetPosition(0);
            if (onTeleportingScaler) {
                onTeleportingScaler->SetLocalScale(0.f);
                Tweens::Scale(onTeleportingScaler, m_startLocalScale, animationUnit);
            }
            if (scaleOtherObject && objectToScale)
                Tweens::Scale(objectToScale, kOtherObjectRestScale, half).Easing(Ease::OutQuad);
            m_allowed = true;
        } else {
            if (onTeleportingScaler) Tweens::Scale(onTeleportingScaler, m_startLocalScale, animationUnit);
            Travel(bezierFollower, 0, half).Easing(Ease::OutQuad);
            AllowAfterTime(half);
            if (scaleOtherObject && objectToScale)
                Tweens::Scale(objectToScale, kOtherObjectRestScale, half).Delay(0.22f).Easing(Ease::OutQuad);
        }
        StartIdleLaps(0.1f);
        if (colorTween1Rend) {
            // Set outright first, so the fade back starts from the full end colour even if the
            // ride's own tint did not get that far.
            colorTween1Rend->color = endColor;
            Tint(colorTween1Rend, startColor, animationUnit);
        }
        if (colorTween2Rend) {
            colorTween2Rend->color = endColor2;
            Tint(colorTween2Rend, startColor2, animationUnit);
        }
    }
    if (onTeleporterEnded) onTeleporterEnded->Raise();
}

}  // namespace ZEPHYRO
