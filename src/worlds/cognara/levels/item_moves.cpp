/*
 * Builds the movements shared by the levels' items. Each function puts tweens together on a
 * transform and hands the result back, so a caller can still add to it, and nothing is kept
 * between calls. Callbacks hold copies of the sounds, because they run after the function and its
 * reference parameters are gone.
 */
#include "worlds/cognara/levels/item_moves.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace Cognara::ItemMoves {
namespace {

constexpr float kVanishSeconds = 1, kVanishHalf = 0.5f, kVanishPower = 1;
constexpr float kFlySeconds = 0.7f;
constexpr float kPunchSeconds = 1, kPunchElasticity = 0.3f;
constexpr int kPunchVibrato = 3;

}  // namespace

Sequence DropOnto(Transform& item, Vec3 rest, float overshoot, float fallSeconds, float settleSeconds) {
    Sequence drop = Tweens::NewSequence(item);
    // With rest at y 2 and an overshoot of 0.3, the item falls to 1.7 and then rises to 2.
    drop.Append(Tweens::Move(item, rest - Vec3(0, overshoot, 0), fallSeconds).Easing(Ease::Linear));
    drop.Append(Tweens::Move(item, rest, settleSeconds).Easing(Ease::Linear));
    // Both parts are linear so that this one curve shapes the whole drop; easing them as well
    // would slow the item down in between.
    drop.Easing(Ease::OutSine);
    return drop;
}

Sequence JumpInAndVanish(Behaviour& owner, Vec3 point, float turnDegrees, const SoundString& jumpSound,
                         const SoundString& unscaleSound, bool unscaleSoundWithSpin) {
    Transform& item = owner.GetTransform();
    Sequence flight = Tweens::NewSequence(item);
    flight.Append(Tweens::Jump(item, point, kVanishPower, 1, kVanishSeconds));
    // Starts at 0.5 s and lasts 0.5 s, so it ends with the hop and the jump sound marks the
    // landing.
    flight.Insert(kVanishHalf,
                  Tweens::Move(item, point, kVanishHalf).Easing(Ease::InSine).OnComplete(&owner, [jumpSound] {
                      jumpSound.Play();
                  }));
    Tween shrink = Tweens::Scale(item, 0, kVanishHalf).Easing(Ease::OutSine);
    // The spin starts at 0 and the shrinking at 0.5 s, so the flag shifts the sound by half a
    // second.
    Tween spin = Tweens::RotateByWorld(item, Vec3(0, 0, turnDegrees), kVanishSeconds).Easing(Ease::InOutSine);
    (unscaleSoundWithSpin ? spin : shrink).OnStart(&owner, [unscaleSound] { unscaleSound.Play(); });
    flight.Insert(kVanishHalf, shrink);
    flight.Insert(0, spin);
    return flight;
}

Sequence FlyTo(Behaviour& owner, Vec3 point, float hopHeight, float turnDegrees, Vec3 scale,
               const SoundString& jumpSound, const SoundString& unscaleSound, Ease hopEase) {
    Transform& item = owner.GetTransform();
    Sequence flight = Tweens::NewSequence(item);
    flight.Append(Tweens::Move(item, point, kFlySeconds));
    flight.Join(Tweens::Jump(item, point, hopHeight, 1, kFlySeconds).Easing(hopEase).OnComplete(&owner, [jumpSound] {
        jumpSound.Play();
    }));
    // Joined tweens run beside the first move, so the flight takes 0.7 s with or without the turn.
    if (turnDegrees != 0) flight.Join(Tweens::RotateByWorld(item, Vec3(0, 0, turnDegrees), kFlySeconds));
    flight.Join(Tweens::Scale(item, scale, kFlySeconds).OnStart(&owner, [unscaleSound] { unscaleSound.Play(); }));
    return flight;
}

Tween Punch(Transform& target, float amount) {
    return Tweens::PunchScale(target, Vec3(amount, amount, amount), kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

void PlayParticles(Ref<Transform> holder) {
    if (!holder) return;
    const Ref<ParticleSystem> particles = holder->GetComponent<ParticleSystem>();
    if (particles && !particles->IsPlaying()) particles->Play();
}

}  // namespace Cognara::ItemMoves
