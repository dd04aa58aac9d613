/*
 * Holds three small animations: a fade of several sprites, a squeeze that swaps a sprite and swaps
 * it back, and a level that sinks and may fade. Each starts its tweens or timed steps and leaves
 * them running; nothing here calls CallOnAnimationFinished, so a caller must not wait for that
 * signal from these methods.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_animations_without_end.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyAnimationFadeSpriteRends::Describe(Type<SimmerlyAnimationFadeSpriteRends>& type) {
    using Self = SimmerlyAnimationFadeSpriteRends;
    type.Base<SimmerlyObjectAnimationBase>();
    type.Field("targetValueDurationAndDelay", &Self::targetValueDurationAndDelay);
    type.Field("ease", &Self::ease);
    type.Field("spriteRends", &Self::spriteRends);
}
ENGINE_REGISTER(SimmerlyAnimationFadeSpriteRends);

void SimmerlyAnimationFadeSpriteRends::PlayAnimation() {
    // One vector packs three numbers: x is the alpha to reach, y the seconds it takes and z the
    // delay. So (0, 0.5, 1) waits 1 s, then fades out over 0.5 s.
    const Vec3 fade = targetValueDurationAndDelay;
    for (const auto& renderer : spriteRends) {
        if (renderer) Tweens::Fade(renderer, fade.x, fade.y).Easing(ease).Delay(fade.z);
    }
}

void SimmerlyAnimationSqueeze::Describe(Type<SimmerlyAnimationSqueeze>& type) {
    using Self = SimmerlyAnimationSqueeze;
    type.Base<SimmerlyObjectAnimationBase>();
    type.Field("spriteRenderer", &Self::spriteRenderer);
    type.Field("squeezedSprite", &Self::squeezedSprite);
    type.Field("onSqueezedSound", &Self::onSqueezedSound);
    type.Field("squeezeTime", &Self::squeezeTime);
    type.Field("squeezeDelay", &Self::squeezeDelay);
    type.Field("originalSprite", &Self::originalSprite);
}
ENGINE_REGISTER(SimmerlyAnimationSqueeze);

Task<> SimmerlyAnimationSqueeze::SqueezeAsync() {
    // Remembers the sprite before the first swap, and only if none is set yet. A later squeeze
    // therefore cannot take the squeezed picture for the original.
    if (!originalSprite && spriteRenderer) originalSprite = spriteRenderer->sprite;
    co_await Seconds(squeezeDelay);
    SetSpriteToSqueezed();
    onSqueezedSound.Play();
    // The squeezed sprite stays for squeezeTime after the delay: a delay of 0.2 and a time of 0.5
    // bring the original back at 0.7 s.
    co_await Seconds(squeezeTime);
    SetSpriteToOriginal();
}

// If the renderer or the sprite is missing, it logs and changes nothing; SqueezeAsync still plays
// the sound and waits its time.
void SimmerlyAnimationSqueeze::SetSpriteToSqueezed() {
    if (!spriteRenderer || !squeezedSprite) return Log::Error("No sauce squeezed sprite to set! ({})", Path());
    spriteRenderer->SetSprite(squeezedSprite);
}

void SimmerlyAnimationSqueeze::SetSpriteToOriginal() {
    if (!spriteRenderer || !originalSprite) return Log::Error("No sauce original sprite to set! ({})", Path());
    spriteRenderer->SetSprite(originalSprite);
}

void SimmerlyAnimationUnfillContenant::Describe(Type<SimmerlyAnimationUnfillContenant>& type) {
    using Self = SimmerlyAnimationUnfillContenant;
    type.Base<SimmerlyObjectAnimationBase>();
    type.Field("transformToMove", &Self::transformToMove);
    type.Field("relativeMoveYTargetPos", &Self::relativeMoveYTargetPos);
    type.Field("animationTime", &Self::animationTime);
    type.Field("delay", &Self::delay);
    type.Field("ease", &Self::ease);
    type.Field("fadeOutAtEnd", &Self::fadeOutAtEnd);
    type.Field("fadeOutTime", &Self::fadeOutTime);
    type.Field("fadeOutDelay", &Self::fadeOutDelay);
}
ENGINE_REGISTER(SimmerlyAnimationUnfillContenant);

void SimmerlyAnimationUnfillContenant::PlayAnimation() {
    if (!transformToMove) transformToMove = Ref<Transform>(&GetTransform());
    Tweens::MoveLocalY(transformToMove, relativeMoveYTargetPos, animationTime).Easing(ease).Delay(delay);
    if (!fadeOutAtEnd) return;
    if (const auto renderer = transformToMove->GetComponent<SpriteRenderer>()) {
        // Both delays count from this call, not one after the other. For a move with a delay of
        // 0.2 and a time of 1, fadeOutDelay must be 1.2 for the fade to start as the move ends.
        Tweens::Fade(renderer, 0, fadeOutTime).Easing(Ease::InOutSine).Delay(fadeOutDelay);
    }
}

}  // namespace SIMMERLY
