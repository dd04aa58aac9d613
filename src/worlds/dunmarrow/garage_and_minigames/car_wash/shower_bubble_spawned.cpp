/*
 * Runs one bubble's clock in the physics step and leaves the rest to the roller: the bubble asks
 * to be melted, then asks to be hidden. `SetRollCleaner` has to be called before a shown bubble
 * gets wet.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_bubble_spawned.h"

#include "engine/math/random.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/common/car_wash.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rollcleaner.h"

using namespace Engine;

namespace DM {
namespace {

using Bubble = ShowerBubbleSpawned;

}  // namespace

void Bubble::Describe(Type<Bubble>& type) {
    type.Field("collider", &Bubble::collider).Required();
    type.Field("showerColliderMask", &Bubble::showerColliderMask);
    type.Field("randomMinMaxTimeToClean", &Bubble::randomMinMaxTimeToClean);
    type.Field("timeToDisappear", &Bubble::timeToDisappear);
    type.Field("reduceBubbleSpeed", &Bubble::reduceBubbleSpeed);
    type.Field("goDownDeltaVel", &Bubble::goDownDeltaVel);
}
ENGINE_REGISTER(Bubble);

void Bubble::Wake() {
    m_image = GetComponent<SpriteRenderer>();
    maxTime = Random::Range(randomMinMaxTimeToClean);
    m_initialPos = GetTransform().Position();
    m_initialScale = GetTransform().LocalScale();
}

void Bubble::SetShown(bool shown) { m_image->SetEnabled(shown); }

void Bubble::FixedUpdate() {
    // Hidden bubbles neither look for water nor age, which also stops the clock once `HideBubble`
    // has run.
    if (!m_image->Enabled()) return;
    // Once it is true it stays true, and the overlap query is skipped from then on.
    startAnimation = startAnimation || TouchesWater();
    if (!startAnimation) return;

    timer += Time::Delta();
    if (timer > timeToDisappear && !std::exchange(m_melting, true)) m_rollCleaner->AddBubbleToAnimate(*this);
    // With a delay of 0.2 and a `maxTime` of 2, it starts to melt just after 0.2 seconds and is
    // hidden at 2.2.
    if (timer >= timeToDisappear + maxTime) m_rollCleaner->HideBubble(*this);
}

bool Bubble::TouchesWater() const {
    // The radius follows the x scale, so a melting bubble's circle shrinks with it.
    const float radius = collider->Radius() * GetTransform().LocalScale().x;
    return static_cast<bool>(Physics::OverlapCircle(GetTransform().Position(), radius, showerColliderMask));
}

void Bubble::Melt(float seconds) {
    Common::CarWash::MeltBubble(GetTransform(), reduceBubbleSpeed, goDownDeltaVel, seconds);
}

// Puts it back where it woke, so a new spread over a vehicle has to come after this call. Whether
// it is shown does not change.
void Bubble::ResetToInitialState() {
    timer = 0;
    startAnimation = m_melting = false;
    GetTransform().SetPosition(m_initialPos);
    GetTransform().SetLocalScale(m_initialScale);
}

}  // namespace DM
