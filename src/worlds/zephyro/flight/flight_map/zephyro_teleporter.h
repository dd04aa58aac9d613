/*
 * Holds the settings and running state of a ride that moves a shared transform across the map,
 * either through a portal or inside a bubble. Callers go in through Teleport, Allow and
 * InterruptBubble, while the public On... and Reset... methods are separate steps of the same
 * ride. Three flags record whether use is allowed, whether a tween runs and whether a bubble
 * moves, and callers can read them only through the const getters.
 */
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

// Declared at global scope, before the namespace opens. Moved inside, it would name a different
// type, ZEPHYRO::FollowBezierCurveBasic.
class FollowBezierCurveBasic;

namespace ZEPHYRO {

/// Takes the plane across the map without flying: a portal swallows it and lets it out at its exit, a bubble carries
/// it along a curve. Two may be linked, so that one blocks the other.
class ZephyroTeleporter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroTeleporter>& type);

    void Teleport();
    /// Ends a ride that may be stopped at once, at the end of its curve.
    void InterruptBubble();
    // Only writes the flag: it touches neither m_ride nor m_isTweening, so passing false does not
    // by itself stop a ride under way.
    void Allow(bool allow) { m_allowed = allow; }
    void AllowAfterTime(float seconds);

    void OnFirstTweenCompleted();
    void OnTeleportFinished();
    void OnSequenceUpdated();
    void OnBubbleSequenceCompleted();
    void ResetPlayerBools();
    void ResetBubblePosition();

    bool Allowed() const { return m_allowed; }
    // Independent of Allowed(): a caller that needs a teleporter both permitted and idle has to
    // ask for both.
    bool IsTweening() const { return m_isTweening; }
    bool BubbleMoving() const { return m_bubbleMoving; }

    Engine::Ref<Engine::Transform> teleporterTransform;
    Engine::AssetRef<QY::Modular::GameEvent> onTeleporterStarted;
    Engine::AssetRef<QY::Modular::GameEvent> onTeleporterEnded;
    bool isBubble = false;
    bool canBeStopped = false;
    bool resetAfterTeleport = true;
    float animationUnit = 1;  ///< seconds of each step
    Engine::Ref<Engine::Transform> onTeleportingScaler;
    Engine::Ref<Engine::Transform> teleportPosition;
    Engine::Ref<ZephyroTeleporter> otherTeleporter;
    Engine::Ref<FollowBezierCurveBasic> bezierFollower;
    Engine::Ref<FollowBezierCurveBasic> globalBezierFollower;
    Engine::Ref<Engine::SpriteRenderer> colorTween1Rend;
    // Start and end are the same opaque white by default, so a blend between them shows nothing
    // until one is changed.
    Engine::Color startColor{1, 1, 1, 1};
    Engine::Color endColor{1, 1, 1, 1};
    Engine::Ref<Engine::SpriteRenderer> colorTween2Rend;
    Engine::Color startColor2{1, 1, 1, 1};
    Engine::Color endColor2{1, 1, 1, 1};
    bool explode = true;
    Engine::Ref<Engine::ParticleSystem> explosionParticles;
    float followCurveTime = 4;
    float targetSpriteRendScale = 2;
    bool scaleOtherObject = false;
    Engine::Ref<Engine::Transform> objectToScale;
    // The object to move and the one to rotate are named separately, so they may be different
    // transforms.
    Engine::AssetRef<QY::Modular::TransformRefVariable> transformToTeleportRef;
    Engine::AssetRef<QY::Modular::TransformRefVariable> transformToRotateRef;
    Engine::AssetRef<QY::Modular::BoolVariable> allowMovementVariable;
    Engine::AssetRef<QY::Modular::BoolVariable> allowTouchMovementVariable;
    Engine::AssetRef<QY::Modular::BoolVariable> allowTrailsVariable;
    Engine::AssetRef<QY::Modular::BoolVariable> kidnapCameraToCenter;
    SoundString onTeleportBeganSound;
    SoundString onTeleportFinishedSound;
    std::vector<SoundString> hexleyVoicesWhenTeleporting;
    int hexleyVoiceProbability = 70;  ///< percent
    float hexleyVoiceDelay = 0;
    Engine::Event<> OnBeginUpdating;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartIdleLaps(float delay);
    Engine::Ref<Engine::Transform> Teleported() const;
    Engine::Ref<Engine::Transform> Rotated() const;
    Engine::Routine GiveControlBack();
    void GiveControlBackNow();

    Engine::Vec3 m_startLocalScale{1};
    bool m_allowed = true;
    bool m_isTweening = false;
    bool m_bubbleMoving = false;
    // A member rather than a local, so that methods other than the one that builds the ride can
    // reach the same sequence.
    Engine::Sequence m_ride;
};

}  // namespace ZEPHYRO
