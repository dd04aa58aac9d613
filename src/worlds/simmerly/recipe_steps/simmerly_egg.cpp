/*
 * Runs an egg through its states, from being dragged to the bowl to being tapped open and
 * discarded. The state decides which touches count: the touch handlers check it first, and the
 * animations set it again from their callbacks, so a step can't begin while another plays. A drag
 * that reaches the target area leads to FirstCrack, which ends in to_break; each tap then runs
 * Crack, and the one that reaches the needed count goes on to Open. A drag released too early hops
 * back and can be tried again.
 */
#include "worlds/simmerly/recipe_steps/simmerly_egg.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kDiscardSeconds = 0.5f;
// Seconds per wobble step. The attract animation has three pairs and a closing step, so 7 × 0.2 =
// 1.4 seconds.
constexpr float kWobbleStep = 0.2f;
constexpr float kJumpPower = 2;
constexpr Tweens::Shake kCrackShake{.vibrato = 4, .randomness = 90};
constexpr Tweens::Shake kOpenShake{.vibrato = 4, .randomness = 70};

}  // namespace

void SimmerlyEgg::Describe(Type<SimmerlyEgg>& type) {
    using Self = SimmerlyEgg;
    type.Base<SimmerlyDraggableObject>();
    type.Field("eggSpritesEvolution", &Self::eggSpritesEvolution).Required();
    type.Field("yolkSpriteRenderer", &Self::yolkSpriteRenderer).Required();
    type.Field("fallingEggsSprites", &Self::fallingEggsSprites);
    type.Field("numberOfTouchesToCrackEgg", &Self::numberOfTouchesToCrackEgg);
    type.Field("minDistToStartDrag", &Self::minDistToStartDrag);
    type.Field("eggsCrackParticles", &Self::eggsCrackParticles);
    type.Field("sfxCrackEggSound", &Self::sfxCrackEggSound);
    type.Field("sfxLastCrackEggSound", &Self::sfxLastCrackEggSound);
    type.Field("sfxYolkFallingSound", &Self::sfxYolkFallingSound);
    // Starts as blocked unless the data says otherwise, and a blocked egg ignores touches until
    // SetState moves it on.
    type.Field("currentEggState", &Self::currentEggState);
    type.Field("currentNumOfCrackTouches", &Self::currentNumOfCrackTouches);
}
ENGINE_REGISTER(SimmerlyEgg);

void SimmerlyEgg::OnStart() {
    // The place a failed drag hops back to, in the parent's space.
    m_startLocalPosition = GetTransform().LocalPosition();
    yolkSpriteRenderer->SetActive(false);
}

void SimmerlyEgg::AssignPositioners(Ref<Transform> breakEggStatePos, Ref<Transform> breakEggAnimPos,
                                    Ref<Transform> fallingEggEnd) {
    breakEggPosition = breakEggStatePos;
    eggBreakAnimPos = breakEggAnimPos;
    fallingEggEndPosition = fallingEggEnd;
}

void SimmerlyEgg::SetState(EggState state) {
    currentEggState = state;
    SetAllowTouch(state == EggState::dragging || state == EggState::to_break || state == EggState::wait_to_drag);
}

void SimmerlyEgg::OnTouchBegan(Vec3 worldPos) {
    if (currentEggState != EggState::wait_to_drag && currentEggState != EggState::to_break) return;
    // Despite its name this is the largest distance at which a touch counts, for drags and taps
    // alike. Depth is left out, and a touch exactly at the limit is refused.
    if (Distance(Vec2(worldPos), Vec2(GetTransform().Position())) >= minDistToStartDrag) return;
    if (currentEggState == EggState::to_break) {
        SetState(EggState::blocked);
        return Crack();
    }
    isDragging = true;
    SetState(EggState::dragging);
    m_dragStartPosition = GetTransform().Position();
    SetSortingLayerHighPriority();
    sfxOnDragStartedSound.Play();
    if (sfxOnDragStartedParticles) sfxOnDragStartedParticles->Play();
    CallOnDragBegin();
}

void SimmerlyEgg::OnTouchUpdated(Vec3 worldPos) {
    if (currentEggState != EggState::dragging) return;
    FollowFinger(worldPos);
    if (!dragTargetArea.IsInsideArea(GetTransform().Position())) return;
    isDragging = false;
    // The state must leave dragging before the touch is force-ended below. An OnTouchEnded that
    // comes from it then returns early and isn't taken for a failed drag.
    SetState(EggState::egg_change_state_anim);
    PlayDragCompletedParticlesAt(Ref<Transform>(&GetTransform()));
    FirstCrack();
    if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
    CallOnDragCompleted(true);
    sfxOnDragCompletedSound.Play();
}

void SimmerlyEgg::OnTouchEnded(Vec3, float, float) {
    if (currentEggState != EggState::dragging) return;
    isDragging = false;
    DoOnDragFailed();
}

// While the egg hops home it is in drag_failed, so it can't be grabbed in mid-air. The sorting
// layer is put back halfway through the hop, and listeners hear of the failure after the egg can
// be dragged again.
Sequence SimmerlyEgg::DoOnDragFailed() {
    SetState(EggState::drag_failed);
    const SimmerlyObjectTweenParams params = tweenData ? tweenData->SimmerlyObjectBase() : SimmerlyObjectTweenParams{};
    RestoreSortingLayerAfterTime(params.dragFailedTime / 2);
    sfxOnDragFailedSound.Play();
    return Tweens::NewSequence(this)
        .Append(Tweens::JumpLocal(this, m_startLocalPosition, kJumpPower, 1, params.dragFailedTime)
                    .Easing(params.dragFailedEase))
        .Call(this, [this] {
            SetState(EggState::wait_to_drag);
            CallOnDragFailed();
        });
}

void SimmerlyEgg::RestoreSortingLayerAfterTime(float seconds) {
    CallAfter(seconds, [this] { ResetSortingLayer(); });
}

void SimmerlyEgg::ShowShell(int index) {
    // An empty list must leave here, as the clamp below would get an upper bound of -1, under its
    // lower bound of 0.
    if (eggSpritesEvolution.empty() || !spriteRenderer) return;
    // Past the last look, it keeps the last.
    currentIndexEggSprite = std::clamp(index, 0, int(eggSpritesEvolution.size()) - 1);
    spriteRenderer->SetSprite(eggSpritesEvolution[currentIndexEggSprite]);
}

void SimmerlyEgg::FirstCrack() {
    GetTransform().SetParent(nullptr);
    // Without a hop point the egg jumps on the spot, and without a resting point it stays where it
    // hopped.
    const Vec3 hop = eggBreakAnimPos ? eggBreakAnimPos->Position() : GetTransform().Position();
    const Vec3 rest = breakEggPosition ? breakEggPosition->Position() : hop;
    const Vec3 scale = GetTransform().LocalScale();
    // The pulse takes 0.5 seconds and the jump runs from 0.5 to 1.5, with the turn inserted over
    // its first half. The shell changes on landing, then come the shake (0.33), a pause (0.25) and
    // the move to rest (0.4), so taps are accepted after about 2.5 seconds.
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(this, scale * 1.2f, 0.25f).Easing(Ease::InOutCirc))
        .Append(Tweens::Scale(this, scale, 0.25f).Easing(Ease::InOutCirc))
        .Append(Tweens::Jump(this, hop, 2, 1, 1).Easing(Ease::Linear))
        .Insert(0.5f, Tweens::Rotate(this, 90.f, 0.5f).Easing(Ease::InCirc))
        .Call(this,
              [this] {
                  ShowShell(0);
                  sfxCrackEggSound.Play();
                  if (eggsCrackParticles) eggsCrackParticles->Play();
              })
        .Append(Tweens::ShakeRotation(this, Vec3(0, 0, 40), 0.33f, kCrackShake))
        .Wait(0.25f)
        .Append(Tweens::Move(this, rest, 0.4f))
        .Call(this, &SimmerlyEgg::SetBreakStep);
}

void SimmerlyEgg::Crack() {
    onCrack.Invoke(Me());
    SetState(EggState::blocked);
    ++currentNumOfCrackTouches;
    if (eggsCrackParticles) eggsCrackParticles->Play();
    sfxCrackEggSound.Play();
    // Worked out at the tap and copied into the callback. With the default of 2, the first tap
    // returns the egg to to_break after the shake, and the second opens it.
    const bool enough = currentNumOfCrackTouches >= numberOfTouchesToCrackEgg;
    if (enough) sfxOnDragStartedSound.Play(0.25f);
    ShowShell(currentIndexEggSprite + 1);
    Tweens::ShakeRotation(this, Vec3(0, 0, 40), 0.5f, kCrackShake).OnComplete(this, [this, enough] {
        // The opening tap leaves before onCrackAnimFinished, so listeners hear that event just for
        // taps that leave the egg waiting for another.
        if (enough) return Open();
        SetState(EggState::to_break);
        onCrackAnimFinished.Invoke(Me());
    });
}

void SimmerlyEgg::Open() {
    SetState(EggState::break_egg_ending_anim);
    // Both sounds are delayed to fit the sequence below: this one starts shortly before the shell
    // opens at 1.5, the next shortly before the yolk's fall ends at 2.5.
    sfxLastCrackEggSound.Play(1.3f);
    sfxYolkFallingSound.Play(2.3f);
    PlayDragCompletedParticlesAt(Ref<Transform>(&GetTransform()));
    const Ref<SpriteRenderer> yolk = yolkSpriteRenderer;
    // The shake fills the first 1.5 seconds. The yolk then appears and falls until 2.5, fading out
    // over the last quarter second. The end point is read while the sequence is built, so moving
    // the positioner later doesn't change the fall.
    Sequence opening = Tweens::NewSequence(this)
                           .Append(Tweens::ShakeRotation(this, Vec3(0, 0, 55), 1.5f, kOpenShake))
                           .Call(this,
                                 [this, yolk] {
                                     GetTransform().SetLocalEulerAngles(Vec3(0));
                                     ShowShell(int(eggSpritesEvolution.size()) - 1);
                                     // Made transparent before it is switched on, so the yolk
                                     // doesn't flash up at full strength before its fade.
                                     yolk->SetAlpha(0);
                                     yolk->SetActive(true);
                                     onBreakSequenceStart.InvokeAndClear(Me());
                                 })
                           .Append(Tweens::Fade(yolk, 1, 0.3f))
                           .Insert(1.5f, Tweens::Move(yolk,
                                                      fallingEggEndPosition ? fallingEggEndPosition->Position()
                                                                            : yolk->GetTransform().Position(),
                                                      1)
                                             .Easing(Ease::InCirc))
                           .Insert(2.25f, Tweens::Fade(yolk, 0, 0.25f).Easing(Ease::InSine));
    for (size_t i = 0; i < fallingEggsSprites.size(); ++i) {
        const auto frame = fallingEggsSprites[i];
        // Spreads the frames evenly over the one-second fall. Four frames change at 1.5, 1.75, 2.0
        // and 2.25, so the last still shows before the end. The frame is captured by value because
        // the loop variable is gone by then.
        opening.CallAt(1.5f + float(i) / float(fallingEggsSprites.size()), this, [yolk, frame] {
            if (yolk) yolk->SetSprite(frame);
        });
    }
    opening.CallAt(2.5f, this, [this, yolk] {
        SetState(EggState::completed);
        // Listeners are told while the egg is still in place and active; the slide away starts
        // after them.
        onBreakSequenceEnd.Invoke(Me());
        yolk->SetActive(false);
        Discard();
    });
}

// Slides the egg off from wherever it is, then switches it off without destroying it. An egg at x
// = 3 ends at x = -16.
Tween SimmerlyEgg::Discard() {
    QY::TouchManager::RemoveTouchListener(this);
    SetAllowTouch(false);
    return Tweens::Move(this, GetTransform().Position() + moveOutAnimV3, kDiscardSeconds).OnComplete(this, [this] {
        SetActive(false);
    });
}

void SimmerlyEgg::PlayAttractEyesFastAnimation() {
    lAttractSequence = Tweens::NewSequence(this);
    for (int i = 0; i < 3; ++i) {
        lAttractSequence.Append(Tweens::RotateLocal(this, 10.f, kWobbleStep))
            .Append(Tweens::RotateLocal(this, -20.f, kWobbleStep));
    }
    lAttractSequence.Append(Tweens::RotateLocal(this, 0.f, kWobbleStep));
}

}  // namespace SIMMERLY
