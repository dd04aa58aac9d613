/*
 * Lets the child drag fireworks onto a structure and then blows them up one by one. A stick
 * follows the finger until it is released; what lies around it then decides whether it flies to
 * the structure, settles there or falls away. Settled sticks register themselves in the pooler's
 * list, which is the state both classes share, and a stick dropped outside takes itself out again.
 * The pooler's routine walks that list in order of placing and has each stick push the 3D pieces
 * around it and destroy itself. A scene needs one pooler and one scene controller, since the
 * sticks look both up and use them directly.
 */
#include "worlds/dunmarrow/garage_and_minigames/fireworks/dynamite.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_3d.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_platforms.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_scene_controller.h"

using namespace Engine;

namespace DM {
namespace {

using Stick = DynamiteSpawned;

constexpr float kGrowSeconds = 0.3f;
const Vec2 kDropTestSize{2};

// Scales a point of the unit circle, so targets fill an ellipse: (0.5, -0.8) becomes an offset of
// (3, -3.6).
const Vec2 kFlightReach{6, 4.5f};  ///< round the pooler
constexpr float kFlightSeconds = 1.5f, kBoxRestSeconds = 0.8f;

constexpr float kSwellScale = 1.2f, kSwellSeconds = 0.5f, kSettleSeconds = 0.25f;
constexpr float kBlastLift = 3;
// ExplodeAll() uses the quicker pace, the explodeAll trigger the slower one.
constexpr float kBlastIntervalSeconds = 0.35f, kSlowBlastIntervalSeconds = 0.5f;

float AnyAngle() { return Random::Range(-180.0f, 180.0f); }

}  // namespace

void Stick::Describe(Type<Stick>& type) {
    type.Base<SpawnedObject>();
    type.Field("constructionMask", &Stick::constructionMask);
    // Explode() uses the particles without a null test, so the field has to be set.
    type.Field("particlesExplosion", &Stick::particlesExplosion).Required();
    type.Field("radius", &Stick::radius);
    type.Field("power", &Stick::power);
    type.Field("randomRotation", &Stick::randomRotation);
    type.Field("tweenAtStart", &Stick::tweenAtStart);
    type.Field("scaleMultiplyValue", &Stick::scaleMultiplyValue);
    type.Field("positionedScale", &Stick::positionedScale);
}
ENGINE_REGISTER(DynamiteSpawned);

void Stick::Start() {
    QY::Functions::ScreenInfo::Calculate();
    // Looked up before the early return below, because settling and exploding take their sounds
    // from it even when no starting tween runs.
    destroyerController = FindComponent<DestroyerSceneController>();
    if (randomRotation) GetTransform().SetEulerAngles({0, 0, AnyAngle()});
    if (!tweenAtStart) return;
    // The target is relative to the scale the stick has now: from 0.4 with a factor of 1.5 it
    // grows to 0.6.
    Tweens::Scale(this, GetTransform().LocalScale() * scaleMultiplyValue, kGrowSeconds).Easing(Ease::InOutSine);
}

void Stick::OnTouchFixedUpdate() {
    if (isInteractable) MoveToFinger();
}

// The first matching collider in the query's result wins, so if the stick touches both its box and
// the ramp, their order there decides. With no match at all it is dropped.
void Stick::OnTouchEnded() {
    if (!isInteractable || autoPlacement) return;
    dynamitePlaced = true;
    for (const Ref<Collider>& touched : Physics::OverlapBoxAll(GetTransform().Position(), kDropTestSize)) {
        if (IsOwnBox(*touched)) return FlyToConstruction(touched);
        if (touched->Layer() == Constants::Layers::Ramp) return PlacedOnConstruction();
    }
    Drop();
}

void Stick::Drop() {
    QY::Trace("Player", "NOT PLACED IN CONSTRUCTION");
    // A stick that was settled earlier and is now dragged off is still in the list and must leave
    // it, or it would go off with the others. For one that was never placed this does nothing.
    std::erase(FindComponent<DynamitePooler>()->dynamiteSpawns, Ref<Stick>(this));
    QY::SoundManager::PlayRandomSound(FindComponent<DestroyerSceneController>()->dropFireworkOutsideStructureSounds);
    Discard(SortingLayer::Foreground);
}

void Stick::FlyToConstruction(Ref<Collider> box) {
    // Both touch handlers test this flag, so the finger can neither drag nor release the stick in
    // flight. PlacedOnConstruction() sets it again on arrival.
    isInteractable = false;
    autoPlacement = true;
    box->SetEnabled(false);
    // The box is back after 0.8 s, well before the 1.5 s flight ends. The callback holds its own
    // reference to the box.
    CallAfter(kBoxRestSeconds, [box] { box->SetEnabled(true); });

    const Vec2 target =
        Vec2(FindComponent<DynamitePooler>()->GetTransform().Position()) + Random::InsideUnitCircle() * kFlightReach;
    Tweens::Move(this, target, kFlightSeconds).Easing(Ease::InOutSine).OnComplete(this, &Stick::PlacedOnConstruction);
    Tweens::Rotate(this, AnyAngle(), kFlightSeconds).Easing(Ease::InOutSine);
}

void Stick::PlacedOnConstruction() {
    // Comes before the duplicate test, so a stick that is already listed becomes touchable too,
    // though it is neither added nor animated again.
    isInteractable = true;
    DynamitePooler& pooler = *FindComponent<DynamitePooler>();
    if (std::ranges::count(pooler.dynamiteSpawns, Ref<Stick>(this)) > 0) return;
    pooler.dynamiteSpawns.emplace_back(this);
    // Done before the local scale is read below, since that scale is relative to the parent.
    GetTransform().SetParent(pooler.spawnsParent);

    // The stick swells for 0.5 s and shrinks to its final scale for 0.25 s; the sound falls on the
    // peak at 0.5 s. The turn is inserted at 0 and lasts 0.75 s, so it spans both steps. A stick
    // that flew here has already turned on its way and skips it.
    const Sequence settling = Tweens::NewSequence(this);
    settling.Append(Tweens::Scale(this, GetTransform().LocalScale() * kSwellScale, kSwellSeconds).Easing(Ease::InSine))
        .Append(Tweens::Scale(this, positionedScale, kSettleSeconds).Easing(Ease::OutSine))
        .CallAt(kSwellSeconds, this,
                [this] { QY::SoundManager::PlayRandomSound(destroyerController->dropFireworkOnStructureSounds); });
    if (autoPlacement) return;
    settling.Insert(0, Tweens::Rotate(this, AnyAngle(), kSwellSeconds + kSettleSeconds).Easing(Ease::InOutSine));
}

void Stick::Explode() {
    QY::SoundManager::PlayRandomSound(destroyerController->explodeFireworkSounds);
    const Vec3 middle = GetTransform().Position();
    for (const Ref<BoxCollider3D>& piece : Physics3D::OverlapSphere(middle, radius, constructionMask)) {
        // Pieces without a body stay where they are.
        if (const auto body = piece->Body()) body->AddExplosionForce(power, middle, radius, kBlastLift);
    }
    particlesExplosion->GetTransform().SetPosition(middle);
    // The particles leave the stick before it is destroyed, as they would otherwise vanish with
    // it.
    particlesExplosion->GetTransform().SetParent(nullptr);
    particlesExplosion->Play();
    // A particle born at the very end of the emission still lives out its time: with a duration of
    // 1 s and a longest lifetime of 0.5 s, the system goes after 1.5 s.
    Destroy(particlesExplosion->Owner(), particlesExplosion->duration + particlesExplosion->startLifetime.max);
    Destroy(Owner());
}

void DynamitePooler::Describe(Type<DynamitePooler>& type) {
    type.Field("spawnsParent", &DynamitePooler::spawnsParent);
    type.Field("onPlatformAppearingSound", &DynamitePooler::onPlatformAppearingSound);
    type.Field("explodeAll", &DynamitePooler::explodeAll);
    type.Field("dynamiteSpawns", &DynamitePooler::dynamiteSpawns);
}
ENGINE_REGISTER(DynamitePooler);

void DynamitePooler::Start() {
    // Empty unless SetPlatform() has run first, in which case its choice is kept.
    if (!destroyerPlatforms) destroyerPlatforms = FindComponent<DestroyerPlatforms>();
    if (!spawnsParent) spawnsParent = GetTransform();
}

void DynamitePooler::Update() {
    // The trigger is used up only when there is something to explode. Set while the list is empty,
    // it stays set and fires once a firework joins.
    if (!dynamiteSpawns.empty() && std::exchange(explodeAll, false))
        StartRoutine(ExplodingFireworks(kSlowBlastIntervalSeconds));
}

void DynamitePooler::ExplodeAll() {
    if (!dynamiteSpawns.empty()) StartRoutine(ExplodingFireworks(kBlastIntervalSeconds));
}

// Three sticks at 0.35 s go off at about 0, 0.35 and 0.7 s. The wait follows the last one too, so
// the list is emptied at about 1.05 s.
Routine DynamitePooler::ExplodingFireworks(float waitTime) {
    if (destroyerPlatforms) destroyerPlatforms->SetReadyToExplode();
    // The child can add and take away fireworks meanwhile, so each turn looks for the first that is left.
    const auto isLeft = [](const Ref<Stick>& stick) { return bool(stick); };
    for (;;) {
        // Explode() destroys the stick, so its reference tests false on the next turn and the
        // search passes over it. The iterator is not kept across the wait, because adding or
        // erasing sticks would invalidate it.
        const auto next = std::ranges::find_if(dynamiteSpawns, isLeft);
        if (next == dynamiteSpawns.end()) break;
        (*next)->Explode();
        co_await Seconds(waitTime);
    }
    dynamiteSpawns.clear();
}

void DynamitePooler::SetPlatform(Ref<SceneObject> platform) {
    // The first call uses up the flag even if that platform has no pieces and the method returns
    // early.
    const bool isFirst = std::exchange(m_firstPlatform, false);
    const auto pieces = platform->GetComponent<DestroyerPlatforms>();
    if (!pieces) return;
    destroyerPlatforms = pieces;
    if (!isFirst) onPlatformAppearingSound.Play();
}

}  // namespace DM
