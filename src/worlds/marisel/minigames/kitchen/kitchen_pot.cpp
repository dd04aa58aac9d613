/*
 * Supplies the steps of a pot game as free functions; the kitchen that calls them owns the state
 * and passes it in by reference. A round opens with `StartCounting`; an ingredient then goes from
 * `TakeFromShelf` through `DropTarget` to the pot, the cook or the floor, and `ReturnToPool` ends
 * its trip. `Judge` reads the counts once the pot is full. Tweens and routines run on after these
 * calls return, so the objects and the held reference given to them must live as long.
 */
#include "worlds/marisel/minigames/kitchen/kitchen_pot.h"

#include <cmath>

#include "components/curves/curve_followers.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/pool/pools.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/minigames/kitchen/ingredient_moves.h"
#include "worlds/marisel/minigames/looks/set_material_offset.h"

using namespace Engine;

namespace WX {

void IngredientsCountAndName::Describe(Type<IngredientsCountAndName>& type) {
    type.Field("name", &IngredientsCountAndName::name);
    type.Field("number", &IngredientsCountAndName::number);
}

namespace Kitchen {
namespace {

using Analytics = QY::EngineAnalyticsManager;

constexpr char kDefaultLevelName[] = "simmerly";
constexpr float kPickRadius = 1;  // world units about the finger
constexpr float kIconPulse = 1.15f, kIconPulseSeconds = 0.5f;
constexpr float kNumberRock = 15, kNumberRockSeconds = 3, kNumberRockDelay = 0.1f;  // degrees either way
constexpr float kTakeSeconds = 0.5f, kIconBackSeconds = 1, kIconBackDelay = 0.7f;
constexpr float kPotPulse = 1.15f, kPotPulseSeconds = 0.5f;
constexpr float kToMiddleSeconds = 0.4f, kAboveThePotPause = 0.25f, kIntoPotSeconds = 0.4f;
constexpr float kSpinDegrees = 600, kSpinSeconds = 1.1f, kSplashDelay = 0.33f;
constexpr float kPotShakeSeconds = 0.15f, kPotShake = 0.7f;
constexpr int kPotShakeVibrato = 5;
constexpr float kReleaseAfterPot = 0.2f, kReleaseAfterFall = 3;

}  // namespace

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

std::string LevelName(const AssetRef<QY::Modular::StringVariable>& levelId) {
    return levelId && !levelId->text().empty() ? levelId->text() : kDefaultLevelName;
}

// With no direction and no distance the cast is a plain overlap test around the finger.
std::vector<PhysicsHit> TouchedAt(Vec3 worldPos) {
    return Physics::CircleCastAll(Vec2(worldPos), kPickRadius, Vec2(0), 0);
}

float OffCentre(const PhysicsHit& hit) { return Length(Vec3(hit.point, 0) - hit.collider->GetTransform().Position()); }

void PulseIcon(Transform& icon) {
    QY::Tween::Launch(
        Tweens::Scale(&icon, icon.LocalScale() * kIconPulse, kIconPulseSeconds).Easing(Ease::InOutSine).PingPong());
}

// Belongs before `TakeFromShelf`: called after it, this would cancel the icon's slow return and
// show it at full size at once.
void StopIconPulse(Transform& icon) {
    Tweens::Kill(icon);
    icon.SetLocalScale(Vec3(1));
}

void RockNumber(VectorRenderer& number) {
    // Starting from one extreme makes the ping-pong swing between -15 and 15 degrees instead of
    // from the middle to one side.
    number.GetTransform().SetLocalEulerAngles({0, 0, -kNumberRock});
    QY::Tween::Launch(Tweens::RotateLocal(&number, Vec3(0, 0, kNumberRock), kNumberRockSeconds)
                          .Delay(kNumberRockDelay)
                          .PingPong()
                          .Easing(Ease::InOutSine));
}

Ref<SceneObject> TakeFromShelf(const AssetRef<Template>& ingredientTemplate, Transform& icon, float grow) {
    const Ref<SceneObject> taken = Pools::Take(ingredientTemplate, {.position = icon.Position()});
    if (!taken) return nullptr;
    Transform& instance = taken->GetTransform();
    instance.SetRotation(icon.Rotation());
    // Read before the tween starts, since both the instance's growth and the icon's return are
    // measured from it: 0.8 with a `grow` of 1.5 ends at 1.2, while the icon comes back to 0.8.
    const Vec3 templateScale = instance.LocalScale();
    if (const auto sprite = taken->GetComponent<SpriteRenderer>()) sprite->sortingLayer = SortingLayer::Foreground;
    if (const auto body = taken->GetComponent<RigidBody>()) body->SetBodyType(BodyType::Kinematic);
    Tweens::Scale(&instance, templateScale * grow, kTakeSeconds).Easing(Ease::InOutSine);
    icon.SetLocalScale(Vec3(0));
    Tweens::Scale(&icon, templateScale, kIconBackSeconds).Delay(kIconBackDelay).Easing(Ease::InOutSine);
    return taken;
}

// The target comes from the resting scale passed in, not the present one, so a call in the middle
// of a pulse doesn't make the pot ever larger.
void PulsePot(Transform& pot, Vec3 scale) {
    Tweens::Scale(&pot, scale * kPotPulse, kPotPulseSeconds).Easing(Ease::InOutSine).PingPong();
}

void StillPot(Transform& pot, Vec3 scale) {
    Tweens::Kill(pot);
    pot.SetLocalScale(scale);
}

// When the drop touches both, the cast's order decides. Without a cook the answer is the pot or
// outside.
Placed DropTarget(Vec3 at, const Transform* pot, const Transform* cook) {
    for (const PhysicsHit& hit : TouchedAt(at)) {
        if (!hit) continue;
        const Transform* under = &hit.collider->GetTransform();
        if (under == pot) return Placed::on_pot;
        if (cook && under == cook) return Placed::on_chef;
    }
    return Placed::outside;
}

// Relies on `StartCounting` having opened "place_item_1": the first call closes that, raises
// `placed` from 0 to 1 and opens "place_item_2".
void CountPlacing(int& placed) {
    Analytics::SendEvent_ActionCompleteCurrentWithTime();
    ++placed;
    Analytics::StartActionWithTime("place_item_" + std::to_string(placed + 1));
}

Vec3 AboveThePot(const std::vector<Ref<Transform>>& middles, const Transform& inside) {
    return middles.empty() ? inside.Position() : Random::Pick(middles)->Position();
}

void FlyIntoPot(Behaviour& owner, Transform& instance, Vec3 above, const Transform& inside,
                std::function<void()> arrived) {
    // Keeping its own depth stops the flight from changing what the instance is drawn in front of.
    // Both targets are worked out here, so a pot that moves later is not followed.
    const float z = instance.Position().z;
    Tweens::NewSequence(&owner)
        .Append(Tweens::Move(&instance, Vec3(above.x, above.y, z), kToMiddleSeconds).Easing(Ease::InOutQuart))
        .Wait(kAboveThePotPause)
        .Append(Tweens::Move(&instance, Vec3(inside.Position().x, inside.Position().y, z), kIntoPotSeconds)
                    .Easing(Ease::InOutSine))
        .Insert(0, Tweens::RotateBy(&instance, Vec3(0, 0, kSpinDegrees), kSpinSeconds))
        .Call(&owner, std::move(arrived));
}

void Splash(const std::vector<std::string>& bubbles, const std::vector<std::string>& splashes,
            const std::string& rattle) {
    QY::SoundManager::PlayRandomSound(bubbles);
    QY::SoundManager::PlayRandomSoundWithDelay(splashes, kSplashDelay, true);
    QY::SoundManager::PlaySound(rattle);
}

void FillLayer(const Ref<Transform>& layers, int slot, const AssetRef<Material>& material, float fromOffset,
               float toOffset, float seconds) {
    // Slots count from 0: with three layers, slot 3 is passed over. The caller must not give a
    // negative slot.
    if (!layers || slot >= layers->ChildCount()) return;
    Transform& layer = *layers->Child(slot);
    if (const auto renderer = layer.GetComponent<Renderer>(); renderer && material) renderer->material = material;
    if (const auto offset = layer.GetComponent<SetMaterialOffset>())
        offset->TweenYOffset(fromOffset, toOffset, seconds, 0);
    layer.Owner().SetActive(true);
}

// Shakes the same scale that `PulsePot` tweens; calling `StillPot` first keeps the two from
// competing.
void ShakePot(Transform& pot, const Ref<ParticleSystem>& particles) {
    if (particles) particles->Play();
    Tweens::ShakeScale(&pot, kPotShake, kPotShakeSeconds, {.vibrato = kPotShakeVibrato});
}

void Consume(Behaviour& owner, Ref<SceneObject>& held) {
    if (!held) return;
    if (const auto sprite = held->GetComponent<SpriteRenderer>()) sprite->sortingLayer = SortingLayer::Default;
    // `held` stays set until the release 0.2 s later, so a kitchen that tests it still counts as
    // dragging meanwhile.
    owner.StartRoutine(ReturnToPool(held, kReleaseAfterPot, held));
}

// `held` must be set, as it is used here without a test.
void Fall(Behaviour& owner, Ref<SceneObject>& held, const std::string& sound, float velocityXScreen,
          float velocityYScreen) {
    QY::SoundManager::PlaySound(sound);
    IngredientMoves::Throw(*held, velocityXScreen, velocityYScreen);
    const Ref<SceneObject> falling = held;
    // Cleared now rather than after the 3 s fall, so the next pick can fill it; the copy keeps
    // track of the falling one.
    held = nullptr;
    owner.StartRoutine(ReturnToPool(falling, kReleaseAfterFall, held));
}

Routine ReturnToPool(Ref<SceneObject> instance, float seconds, Ref<SceneObject>& held) {
    co_await Seconds(seconds);
    if (!instance) co_return;
    // Must precede the release, or the next user of the pooled instance would get its old speed
    // and tweens.
    IngredientMoves::Still(*instance);
    Pools::Release(instance);
    // After a fall `held` may already be a newer ingredient, which has to stay held.
    if (held == instance) held = nullptr;
}

// Counts of 3, 1, 3, 0 give first 2, second 0 and pattern 1, 0: the pattern includes the second.
// Empty counts leave both indices at -1, so test `first` before using them on a shelf.
Judging Judge(const std::vector<IngredientsCountAndName>& counts) {
    const int count = static_cast<int>(counts.size());
    const auto most = [&counts, count](int skip) {
        int found = -1;
        for (int i = count - 1; i >= 0; --i) {
            if (i == skip) continue;
            // Scanning from the end with a strict comparison is what lets the later of two equals
            // win.
            if (found < 0 || counts[i].number > counts[found].number) found = i;
        }
        return found;
    };
    Judging judged;
    judged.first = most(-1);
    if (judged.first < 0) return judged;
    judged.second = most(judged.first);
    // The runner-up may have a count of zero, which means nothing else is in the pot.
    if (judged.second < 0 || counts[judged.second].number <= 0) judged.second = judged.first;
    for (int i = count - 1; i >= 0; --i) {
        if (i != judged.first && counts[i].number > 0) judged.pattern.push_back(i);
    }
    if (judged.pattern.empty()) judged.pattern = {judged.first, judged.first};
    return judged;
}

// The names stay and just the numbers are cleared, so indices keep matching their ingredients.
void StartCounting(const std::string& level, int target, int& placed, std::vector<IngredientsCountAndName>& counts) {
    Analytics::SendEvent_LevelStart(level + "_x" + std::to_string(target));
    Analytics::StartActionWithTime("place_item_1");
    placed = 0;
    for (auto& count : counts) count.number = 0;
}

// With 3 and 7 as the limits, 6 leads to 7 and 7 leads back to 3.
int NextAsked(int asked, Vec2 fewestAndMost) {
    return asked + 1 > Nearest(fewestAndMost.y) ? Nearest(fewestAndMost.x) : asked + 1;
}

// Being busy pauses the idle time without clearing it; resetting it is left to the caller.
bool HandIsDue(const Ref<SpriteRenderer>& finger, bool busy, float& idleSeconds, float dueAfter) {
    if (!finger || finger->Owner().ActiveSelf() || busy) return false;
    idleSeconds += Time::Delta();
    return idleSeconds > dueAfter;
}

void ShowHand(FollowBezierCurveDefault& follower, SpriteRenderer& finger) {
    follower.ResetFastAnimation();
    // From here `HandIsDue` answers false until the finger is hidden again.
    finger.Owner().SetActive(true);
}

void ReportRounds(const std::string& level, int rounds, float seconds) {
    // Seconds are rounded to hundredths: 12.346 is sent as 12.35.
    Analytics::SendEvent_LevelRoundsPlayed(level, rounds, std::nearbyint(seconds * 100) / 100);
}

}  // namespace Kitchen
}  // namespace WX
