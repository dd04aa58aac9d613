/*
 * Lets a lump lie on the road until it is within reach of its fall point, then lets it sink and
 * turns it into one helping of mud for the hole. Update drives the states in order, from OnGround
 * through Dropping to Dropped, and does nothing while `active` is false. The collider is off from
 * EnableObjectFall to DisableObjectFall, so that the road can't hold the lump up. Collisions have
 * no part in this and only play sounds.
 */
#include "worlds/dunmarrow/driving/events/falling_in_hole_object.h"

#include "engine/math/random.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/events/hole_event_controller.h"
#include "worlds/dunmarrow/driving/events/mud.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kFallPointReach = 1;
constexpr float kSpeedKeptInFalling = 0.3f;
constexpr float kDropDepth = 3;
constexpr Vec2 kLingerSeconds{5, 7};  // from, to

// Vehicles and holes are known by the collider's name, so renaming one silences the landing sound.
// The player's own colliders are left out even if their name fits.
bool IsTarget(const Collider& other) {
    const std::string& name = other.Name();
    return (name == "Remorque" || name == "Body" || name == "Hole") &&
           !Managers::DataDunmarrow::PlayerIsCollider(other);
}

}  // namespace

void FallingInHoleObject::Describe(Type<FallingInHoleObject>& type) {
    type.Field("fallPoint", &FallingInHoleObject::fallPoint);
    type.Field("holeController", &FallingInHoleObject::holeController);
    type.Field("pnjGenerator", &FallingInHoleObject::pnjGenerator);
    type.Field("playOnlyOnFirstToolContact", &FallingInHoleObject::playOnlyOnFirstToolContact);
    type.Field("onToolContactSounds", &FallingInHoleObject::onToolContactSounds);
    type.Field("onTouchingTargetSounds", &FallingInHoleObject::onTouchingTargetSounds);
}
ENGINE_REGISTER(FallingInHoleObject);

void FallingInHoleObject::Start() {
    startPos = GetTransform().Position();
    coll2D = GetComponent<Collider>();
    if (pnjGenerator) pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, [this] { active = true; }});
}

void FallingInHoleObject::Update() {
    if (!active) return;
    const Vec2 position = GetTransform().Position();
    const Vec2 toFallPoint = Vec2(fallPoint->Position()) - position;
    // Only the sideways distance counts here, whatever the height. With the fall point at x 10 and
    // y 0, the lump starts to drop between x 9 and 11, and has dropped once it is below y -3.
    if (state == State::OnGround && std::abs(toFallPoint.x) < kFallPointReach) EnableObjectFall();
    if (state == State::Dropping && toFallPoint.y > kDropDepth) DisableObjectFall();

    const bool lost = !holeController && std::abs(position.y - startPos.y) > DeleteParticles::kLostHeight;
    if (lost || (state == State::Dropped && !QY::Functions::ScreenInfo::IsInsideScreen(*coll2D))) DestroyParticle();
}

void FallingInHoleObject::EnableObjectFall() {
    state = State::Dropping;
    coll2D->SetEnabled(false);
    const Ref<RigidBody> body = GetComponent<RigidBody>();
    body->SetVelocity(body->Velocity() * kSpeedKeptInFalling);
}

void FallingInHoleObject::DisableObjectFall() {
    state = State::Dropped;
    active = false;
    coll2D->SetEnabled(true);
    if (!holeController) return;
    holeController->AddMud();
    CallAfter(Random::Range(kLingerSeconds.x, kLingerSeconds.y), [this] { DestroyParticle(); });
}

void FallingInHoleObject::OnCollisionEnter(const Collision& collision) {
    // With playOnlyOnFirstToolContact the flag goes out at the first touch; without it each new
    // touch plays a sound.
    if (firstToolTouch && collision.other.Layer() == Constants::Layers::MainCar) {
        firstToolTouch = !playOnlyOnFirstToolContact;
        QY::SoundManager::PlayRandomSound(onToolContactSounds);
    } else if (firstTargetTouch && IsTarget(collision.other)) {
        firstTargetTouch = false;
        QY::SoundManager::PlayRandomSound(onTouchingTargetSounds);
    }
}

}  // namespace DM
