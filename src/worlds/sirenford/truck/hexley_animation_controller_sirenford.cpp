/*
 * Plays two timed changes on the character with tween sequences: a costume shown or hidden behind
 * a growing cover and a trail, and a spin that swaps the sprite halfway. Both make the body
 * kinematic first, so that physics does not fight the tweens, and release it when their last
 * sequence completes. Times are shares of animDuration, so changing that one field rescales either
 * animation. Completion callbacks test the references again, since these may have gone empty in
 * the meantime.
 */
#include "worlds/sirenford/truck/hexley_animation_controller_sirenford.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kChangeShare = 4.f / 5;  // of the change's time, before the costume shows
constexpr float kRise = 1;               // world units
constexpr float kCoverScale = 3;
constexpr float kCostumeStretch = 1.5f;
constexpr float kSwapRise = 0.2f;  // world units
constexpr int kSwapUnits = 12;     // the swap's time is cut in these

}  // namespace

void HexleyAnimationControllerSirenford::Describe(Type<HexleyAnimationControllerSirenford>& type) {
    using Self = HexleyAnimationControllerSirenford;
    type.Field("rb", &Self::rb);
    type.Field("animDuration", &Self::animDuration);
    type.Field("costumeMask", &Self::costumeMask);
    type.Field("bodyCache", &Self::bodyCache);
    type.Field("trailController", &Self::trailController);
    type.Field("transformationSound", &Self::transformationSound);
    type.Field("renderer", &Self::renderer);
    type.Field("spriteSwapParticles", &Self::spriteSwapParticles);
    type.Operation("ToggleCostume", &Self::ToggleCostume);
    type.Operation("AnimRendererSpriteSwap", &Self::AnimRendererSpriteSwap);
}
ENGINE_REGISTER(HexleyAnimationControllerSirenford);

void HexleyAnimationControllerSirenford::SetKinematic(bool kinematic) {
    if (!rb) return;
    // Speed is cleared on the way in, so the motion from before the animation does not carry on
    // after it.
    if (kinematic) rb->SetVelocity({0, 0});
    rb->SetKinematic(kinematic);
}

void HexleyAnimationControllerSirenford::ToggleCostume(bool isActive) {
    // Checked before anything changes, so a missing part cannot leave the body kinematic with no
    // sequence to release it.
    if (!bodyCache || !costumeMask || !trailController) return;
    const float d = animDuration, t = d * kChangeShare;
    transformationSound.Play();
    SetKinematic(true);
    // Scale and trail position are reset before their objects are activated, so the end state of
    // the last run does not show.
    bodyCache->SetLocalScale(0);
    bodyCache->Owner().SetActive(true);
    trailController->SetPosition(0);
    trailController->Owner().SetActive(true);
    // The mask starts at the opposite end from its goal: 0 when the costume goes on, 1 when it
    // comes off.
    costumeMask->SetLocalScale(isActive ? 0.f : 1.f);
    costumeMask->Owner().SetActive(true);

    const Ref<FollowBezierCurveBasic> trail = trailController;
    const Vec3 at = GetTransform().Position();
    // With animDuration 1, t is 0.8. The trail runs its curve twice at 0.4 s each, the rise takes
    // the first 0.4 s and the cover grows for the whole 0.8 s. The mask then scales for 0.2 * 1.5
    // = 0.3 s, so the whole lasts 1.1 s, a little longer than animDuration.
    Tweens::NewSequence(this)
        .Append(Tweens::Between(trail, 0.f, 1.f, t * 0.5f, [trail](float p) { trail->SetPosition(p); }).Loops(2))
        .Join(Tweens::Move(GetTransform(), Vec3(at.x, at.y + kRise, 0), t * 0.5f))
        .Join(Tweens::Scale(bodyCache, kCoverScale, t))
        .CallAt(t, this,
                [this] {
                    // The cover goes at the moment the mask starts to scale, with the particles
                    // over the change.
                    if (bodyCache) bodyCache->Owner().SetActive(false);
                    if (spriteSwapParticles) spriteSwapParticles->Play();
                })
        .Append(Tweens::Scale(costumeMask, isActive ? 1.f : 0.f, (d - t) * kCostumeStretch)
                    .Easing(isActive ? Ease::OutBack : Ease::InCirc))
        .OnComplete(this, [this, isActive] {
            SetKinematic(false);
            if (trailController) trailController->Owner().SetActive(false);
            // A costume that was put on keeps its mask active; only taking it off hides the mask.
            if (!isActive && costumeMask) costumeMask->Owner().SetActive(false);
        });
}

void HexleyAnimationControllerSirenford::AnimRendererSpriteSwap(AssetRef<Sprite> sprite) {
    if (!renderer) return;
    if (renderer->sprite == sprite) return Log::Warning("Hexley : This sprite is already assigned");
    // The signed x scale is kept, so a character that faces left ends facing left. With
    // animDuration 1.2, u is 0.1: the spin takes 2 + 2 + 1 + 1 units, or 0.6 s, and the settling 3
    // + 3 units, another 0.6 s.
    const float s = GetTransform().LocalScale().x, d = animDuration, u = d / kSwapUnits;
    SetKinematic(true);
    // The rise lasts the full time, across both the spin and the settling.
    Tweens::MoveY(GetTransform(), GetTransform().Position().y + kSwapRise, d);
    const Tween settle = Tweens::NewSequence(this)
                             .Append(Tweens::ScaleX(GetTransform(), -s, 3 * u))
                             .Append(Tweens::ScaleX(GetTransform(), s, 3 * u))
                             .OnComplete(this, [this] {
                                 SetKinematic(false);
                                 if (spriteSwapParticles) spriteSwapParticles->Play();
                             });
    // Built first because the spin's callback captures it, and paused so that it does not turn the
    // character at the same time as the spin.
    settle.Pause();
    Tweens::NewSequence(this)
        .Append(Tweens::ScaleX(GetTransform(), -s, 2 * u))
        .Append(Tweens::ScaleX(GetTransform(), s, 2 * u))
        .Append(Tweens::ScaleX(GetTransform(), -s, u))
        .Append(Tweens::ScaleX(GetTransform(), s, u))
        .Easing(Ease::InCubic)
        .OnComplete(this, [this, sprite, settle] {
            // The picture changes between the two sequences, at half of animDuration, when the
            // spin is at its fastest.
            if (renderer) renderer->SetSprite(sprite);
            settle.Play();
        });
}
