/*
 * Brings in a bowl, lets the pieces jump into it and sends the bowl away. PlayShowBowl and
 * PlayEndingAnimation only schedule delayed tweens and return at once, with a time in seconds
 * counted from the call, so a caller can line up what follows. The pieces are matched by index
 * with the spots under bowlPiecesPositionParent and become its children. When the bowl's exit
 * ends, OnAnimCompleted puts the sorting layers back and raises onAnimCompletedEvent.
 */
#include "worlds/simmerly/recipe_steps/ingredient_to_bowl_ending_animation.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kBowlOffset = 12;  ///< world units to the right, where the bowl comes from
constexpr float kBowlSlideSeconds = 1;
constexpr float kSmallTurn = 20;  ///< degrees either way
constexpr float kFixedExitPause = 0.75f;
constexpr float kExitSeconds = 0.8f;
constexpr Vec3 kDropAway{3, -6, 0};
constexpr float kExitSwell = 1.15f;

}  // namespace

void IngredientToBowlEndingAnimation::Describe(Type<IngredientToBowlEndingAnimation>& type) {
    using Self = IngredientToBowlEndingAnimation;
    type.Field("bowl", &Self::bowl);
    // Both parents are used without a null check, whereas the bowl may be left empty.
    type.Field("piecesParent", &Self::piecesParent).Required();
    type.Field("bowlPiecesPositionParent", &Self::bowlPiecesPositionParent).Required();
    type.Field("bowlBackOvershoot", &Self::bowlBackOvershoot);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("jumpForce", &Self::jumpForce);
    type.Field("sfxBowlEnterSound", &Self::sfxBowlEnterSound);
    type.Field("sfxIngredientsJumpSound", &Self::sfxIngredientsJumpSound);
    type.Field("sfxExitSound", &Self::sfxExitSound);
    type.Field("doChangeScale", &Self::doChangeScale);
    type.Field("scale", &Self::scale);
    type.Field("rotationMode", &Self::rotationMode);
    type.Field("targetRotation", &Self::targetRotation);
    type.Field("doRandomDelay", &Self::doRandomDelay);
    type.Field("minMaxRandomDelay", &Self::minMaxRandomDelay);
    type.Field("delayBetweenPieces", &Self::delayBetweenPieces);
    type.Field("tweenToPosition", &Self::tweenToPosition);
    type.Field("bowlPosition", &Self::bowlPosition);
    type.Field("useJumpToPositionTween", &Self::useJumpToPositionTween);
    type.Field("onAnimCompletedEvent", &Self::onAnimCompletedEvent);
    type.Operation("PlayExitSound", &Self::PlayExitSound);
}
ENGINE_REGISTER(IngredientToBowlEndingAnimation);

void IngredientToBowlEndingAnimation::Wake() {
    if (bowl) bowl->SetActive(false);
}

float IngredientToBowlEndingAnimation::PlayShowBowl(float delay) {
    if (!bowl) return delay;
    // The resting place is read before the bowl is shifted 12 to the right. A second call during
    // the slide would take a point on the way for the resting place.
    const Vec3 place = bowl->LocalPosition();
    bowl->SetLocalPosition(place + Vec3(kBowlOffset, 0, 0));
    bowl->SetActive(true);
    Tweens::MoveLocal(bowl, place, kBowlSlideSeconds).Easing(Ease::OutBack, bowlBackOvershoot).Delay(delay);
    sfxBowlEnterSound.Play(delay);
    // A delay of 0.5 s gives 1.5 s, the moment the bowl has arrived. Without a bowl the delay
    // comes back unchanged, as there is no slide to wait for.
    return delay + kBowlSlideSeconds;
}

float IngredientToBowlEndingAnimation::PlayEndingAnimation(float startDelay) {
    const int pieces = piecesParent->ChildCount();
    // Each piece needs a spot of its own index. With too few spots nothing moves, 0 is returned
    // and the completed event is not raised.
    if (bowlPiecesPositionParent->ChildCount() < pieces) {
        Log::Error("Positions is smaller than pieces ({})", Path());
        return 0;
    }
    sfxIngredientsJumpSound.Play();
    float lastDelay = 0;
    // Runs backwards because SetParent takes the piece out of piecesParent: the pieces still to
    // come have lower indices, which a removal behind them does not shift.
    for (int i = pieces - 1; i >= 0; --i) {
        const Ref<Transform> piece = piecesParent->Child(i);
        const Ref<Transform> spot = bowlPiecesPositionParent->Child(i);
        if (!piece || !spot) continue;
        piece->SetParent(bowlPiecesPositionParent);
        // Child 0 jumps first although it is handled last: with a start of 0.5 s and 0.1 s between
        // pieces, children 0, 1 and 2 leave at 0.5, 0.6 and 0.7 s.
        float delay = startDelay + delayBetweenPieces * float(i);
        // Piece 0 gets no random part, so one jump begins exactly at startDelay. With a start of 1
        // s and a range of 0.1 to 0.4, the others leave between 1.1 and 1.4 s.
        if (doRandomDelay) delay = i == 0 ? startDelay : startDelay + Random::Range(minMaxRandomDelay);
        lastDelay = delay;
        Tweens::Jump(piece, spot->Position(), jumpForce, 1, tweenTime).Easing(Ease::Linear).Delay(delay);
        if (doChangeScale) Tweens::Scale(piece, scale, tweenTime).Easing(Ease::InOutCirc).Delay(delay);
        const Vec3 own = GetTransform().EulerAngles();
        switch (rotationMode) {
            case RotationMode::doSmallRandomRotation:
                // The turn is relative and includes this object's own z angle: at 10 degrees, a
                // piece turns by something between -10 and 30.
                Tweens::RotateBy(piece, Vec3(0, 0, own.z + Random::Range(-kSmallTurn, kSmallTurn)), tweenTime)
                    .Easing(Ease::InOutCirc)
                    .Delay(delay);
                break;
            case RotationMode::doTargetRotation:
                Tweens::Rotate(piece, Vec3(own.x, own.y, targetRotation), tweenTime, Tweens::Turn::Beyond360)
                    .Easing(Ease::InOutCirc)
                    .Delay(delay);
                break;
            case RotationMode::rotationSameAsPiecesTransform:
                // Takes only the z angle from the spot; x and y come from this object, as in the
                // case above.
                Tweens::Rotate(piece, Vec3(own.x, own.y, spot->EulerAngles().z), tweenTime, Tweens::Turn::Beyond360)
                    .Easing(Ease::InOutSine)
                    .Delay(delay);
                break;
        }
    }
    const float exitDelay = doRandomDelay ? minMaxRandomDelay.y + tweenTime + startDelay
                                          : lastDelay + tweenTime + startDelay + kFixedExitPause;
    // There is no bowl to send away, so no tween raises the completed event on this path, and the
    // returned time is all that a caller gets.
    if (!bowl) return exitDelay + kExitSeconds;
    if (tweenToPosition && bowlPosition) {
        // The renderers are kept in srs so that ResetRendsSortingLayers can find them again when
        // the bowl has arrived. On the other path no layer is changed.
        srs = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
        for (const auto& renderer : srs) renderer->sortingLayer = SortingLayer::Foreground;
        const Tween away = useJumpToPositionTween
                               ? Tweens::Jump(bowl, bowlPosition->Position(), jumpForce, 1, 1).Easing(Ease::Linear)
                               : Tweens::Move(bowl, bowlPosition->Position(), 1).Easing(Ease::InBack);
        away.Delay(exitDelay)
            .OnStart(this, &IngredientToBowlEndingAnimation::PlayExitSound)
            .OnComplete(this, &IngredientToBowlEndingAnimation::OnAnimCompleted);
    } else {
        const Vec3 scaleNow = bowl->LocalScale();
        // The target is worked out from where the bowl is at this call, not from where it is when
        // exitDelay has passed.
        Tweens::Move(bowl, bowl->Position() + kDropAway, kExitSeconds)
            .Easing(Ease::InBack)
            .Delay(exitDelay)
            .OnComplete(this, &IngredientToBowlEndingAnimation::OnAnimCompleted);
        // Runs beside the move with the same length and delay. The exit sound hangs on this tween
        // alone, so it plays once, and the size from before the swell is restored at the end, so
        // the bowl does not keep the factor 1.15.
        Tweens::Scale(bowl, scaleNow * kExitSwell, kExitSeconds)
            .Easing(Ease::InBack)
            .Delay(exitDelay)
            .OnStart(this, &IngredientToBowlEndingAnimation::PlayExitSound)
            .OnComplete(this, [this, scaleNow] { bowl->SetLocalScale(scaleNow); });
    }
    return exitDelay + kExitSeconds;
}

void IngredientToBowlEndingAnimation::ResetRendsSortingLayers() {
    for (const auto& renderer : srs) {
        // A renderer may have been destroyed while the bowl was on its way.
        if (renderer) renderer->sortingLayer = SortingLayer::Default;
    }
    srs.clear();
}

void IngredientToBowlEndingAnimation::OnAnimCompleted() {
    // The layers are reset before the event, so its listeners already find them restored.
    ResetRendsSortingLayers();
    onAnimCompletedEvent.Invoke();
}

}  // namespace SIMMERLY
