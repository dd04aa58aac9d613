/*
 * Bursts a bubble and restores it, keeping the shell, the collider and the object inside in step.
 * Wake finds the parts and records their authored scale and position, which ResetCR later puts
 * back. ExplodeInternal hides the shell and either leaves the object in place or hands it to
 * physics. The exploded flag is set by a burst and cleared as soon as a reset begins, and Explode
 * does nothing while it is set.
 */
#include "worlds/marisel/minigames/bubbles/minigame_bubble_spawned.h"

#include "components/distance/wave_sine_movement.h"
#include "components/looks/hue_controllers.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/spark_particles.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace WX {
namespace {

constexpr Vec2 kFallSpin{100, 300};  // degrees a second
constexpr float kRegrowSeconds = 1;
constexpr float kQuarterTurn = 90;  // degrees

}  // namespace

void MinigameBubbleSpawned::Describe(Type<MinigameBubbleSpawned>& type) {
    using Self = MinigameBubbleSpawned;
    type.Field("bubbleRenderer", &Self::bubbleRenderer).Required();
    type.Field("insideObjectRenderer", &Self::insideObjectRenderer);
    type.Field("m_sparks", &Self::m_sparks);
    type.Field("hueController", &Self::hueController);
}
ENGINE_REGISTER(MinigameBubbleSpawned);

void MinigameBubbleSpawned::Wake() {
    m_sinMovement = GetComponent<WaveSineMovement>();
    m_collider2D = GetComponent<Collider>();
    if (!m_collider2D) m_collider2D = GetComponentInChildren<Collider>(Inactive::Include);
    if (!insideObjectRenderer && GetTransform().ChildCount() > 0) {
        insideObjectRenderer = GetTransform().Child(0)->GetComponent<SpriteRenderer>();
    }
    if (!insideObjectRenderer) {
        Log::Error("No Renderer for inside object!!");
    } else {
        if (!hueController) hueController = insideObjectRenderer->GetComponent<HueSpriteController>();
        m_insideObjectRB = insideObjectRenderer->GetComponent<RigidBody>();
        // The object needs a body in order to fall, so one is added if the scene has none; it
        // stays static until a burst lets it drop.
        if (!m_insideObjectRB) m_insideObjectRB = insideObjectRenderer->Owner().AddComponent<RigidBody>();
        m_insideObjectRB->SetBodyType(BodyType::Static);
    }
    // These values have to be taken before the first reset, which may set the shell's scale to
    // zero.
    m_startBubbleScale = bubbleRenderer->GetTransform().LocalScale();
    if (m_insideObjectRB) {
        m_startObjectInsideScale = m_insideObjectRB->GetTransform().LocalScale();
        m_startObjectToFallPos = m_insideObjectRB->GetTransform().LocalPosition();
    }
    if (!m_sparks) m_sparks = GetComponentInChildren<FX::SparkParticles>(Inactive::Include);
}

void MinigameBubbleSpawned::OnEnable() {
    // The upper bound is exclusive, so the draw is 0 or 1 and the bubble is turned by 90 degrees
    // half of the time.
    GetTransform().SetLocalEulerAngles({0, 0, Random::Range(0, 2) == 0 ? kQuarterTurn : 0.f});
}

void MinigameBubbleSpawned::ResetBubble(float delay, bool tween) { StartRoutine(ResetCR(delay, tween)); }

Routine MinigameBubbleSpawned::ResetCR(float delay, bool tweenScale) {
    exploded = false;
    // The shell shrinks before the wait, so with staggered delays a bubble stays unseen until its
    // turn.
    if (tweenScale) bubbleRenderer->GetTransform().SetLocalScale(Vec3(0));
    if (m_sinMovement) m_sinMovement->move = true;
    co_await Seconds(delay);
    bubbleRenderer->SetEnabled(true);
    if (m_collider2D) m_collider2D->SetEnabled(true);
    if (m_insideObjectRB) {
        m_insideObjectRB->SetBodyType(BodyType::Static);
        m_insideObjectRB->SetAngularVelocity(0);
        m_insideObjectRB->SetVelocity(Vec2(0));
        m_insideObjectRB->GetTransform().SetLocalScale(m_startObjectInsideScale);
    }
    // The body is made static and stopped first, and the object is moved back a physics step
    // later, when the simulation no longer carries it along.
    co_await NextPhysicsStep{};
    if (m_insideObjectRB && m_insideObjectRB->ActiveInHierarchy()) {
        m_insideObjectRB->GetTransform().SetLocalPosition(m_startObjectToFallPos);
        m_insideObjectRB->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    }
    // Without the tween the shell's scale is left alone, for callers that scale the whole bubble
    // themselves.
    if (tweenScale) {
        QY::Tween::Launch(
            Tweens::Scale(&bubbleRenderer->GetTransform(), m_startBubbleScale, kRegrowSeconds).Easing(Ease::OutBack));
    }
}

void MinigameBubbleSpawned::Explode(bool makeObjectFall, float delay) {
    if (exploded) return;
    if (delay > 0) {
        StartRoutine(ExplodeInternalAfterTimeAsync(makeObjectFall, delay));
    } else {
        ExplodeInternal(makeObjectFall);
    }
}

Routine MinigameBubbleSpawned::ExplodeInternalAfterTimeAsync(bool makeObjectFall, float delay) {
    co_await Seconds(delay);
    ExplodeInternal(makeObjectFall);
}

// Does not look at the exploded flag, so callers that want a single burst test it first.
void MinigameBubbleSpawned::ExplodeInternal(bool makeObjectFall) {
    exploded = true;
    bubbleRenderer->SetEnabled(false);
    if (m_collider2D) m_collider2D->SetEnabled(false);
    if (m_sinMovement) m_sinMovement->move = false;
    if (m_sparks) {
        m_sparks->GetTransform().SetLocalScale(Vec3(1));
        // This is the world rotation, so the sparks look the same whether or not OnEnable turned
        // the bubble.
        m_sparks->GetTransform().SetRotation(Quat(1, 0, 0, 0));
        m_sparks->Play();
    }
    if (makeObjectFall && m_insideObjectRB) {
        // A static body does not move, so it becomes dynamic before it is given a spin of 100 to
        // 300 degrees a second.
        m_insideObjectRB->SetBodyType(BodyType::Dynamic);
        m_insideObjectRB->SetGravityScale(1);
        m_insideObjectRB->SetAngularVelocity(Random::Range(kFallSpin));
    }
}

}  // namespace WX
