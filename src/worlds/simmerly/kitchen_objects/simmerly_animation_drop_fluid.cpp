/*
 * Runs a pour as one tween sequence that moves the container, tips it, lets the liquid fall, and
 * reports the end. Halfway, the sequence calls DropFluid, which starts the falling frames as a
 * separate task, brings in the puddle and plays the extra animation. The two run side by side
 * without waiting for each other, so the sequence reserves the frames' total time itself. OnStart
 * must have hidden the frames and the puddle before the first pour.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_animation_drop_fluid.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kTipAt = 0.25f;
constexpr float kTurnBackFactor = 1.5f;

// Changes only the alpha and keeps the colour's other channels. The variable is shared, so
// whatever else reads it sees the change too.
void SetAlpha(const AssetRef<QY::Modular::ColorVariable>& variable, float alpha) {
    Color color = variable->Color();
    color.a = alpha;
    variable->SetColor(color);
}

// Showing also switches on the direct parent, since an inactive parent would keep the sprite
// unseen. Hiding leaves the parent as it is, and an empty reference is skipped.
void Show(const Ref<SpriteRenderer>& renderer, bool shown) {
    if (!renderer) return;
    renderer->SetActive(shown);
    if (shown && renderer->GetTransform().Parent()) renderer->GetTransform().Parent()->SetActive(true);
}

}  // namespace

void RendererAndSwipeTime::Describe(Type<RendererAndSwipeTime>& type) {
    type.Field("spriteRenderer", &RendererAndSwipeTime::spriteRenderer);
    type.Field("spriteSwapTime", &RendererAndSwipeTime::spriteSwapTime);
}

void SimmerlyAnimationDropFluid::Describe(Type<SimmerlyAnimationDropFluid>& type) {
    using Self = SimmerlyAnimationDropFluid;
    type.Base<SimmerlyObjectAnimationBase>();
    type.Field("dragTargetTransform", &Self::dragTargetTransform);
    type.Field("draggableTargetPosition", &Self::draggableTargetPosition).Required();
    type.Field("onFluidDroppedExtraAnim", &Self::onFluidDroppedExtraAnim);
    type.Field("liquidRenderersAndTime", &Self::liquidRenderersAndTime);
    type.Field("delay", &Self::delay);
    type.Field("dropTargetRotation", &Self::dropTargetRotation);
    type.Field("timeRotation", &Self::timeRotation);
    type.Field("timeWaitAfterAnim", &Self::timeWaitAfterAnim);
    type.Field("fadeoutLastOne", &Self::fadeoutLastOne);
    type.Field("comeBackToOriginalRotation", &Self::comeBackToOriginalRotation);
    type.Field("sfxDropSauceSound", &Self::sfxDropSauceSound);
    type.Field("useLiquidOnGround", &Self::useLiquidOnGround);
    type.Field("fluidOnGroundRenderer", &Self::fluidOnGroundRenderer);
    type.Field("useModularColor", &Self::useModularColor);
    type.Field("fluidOnGroundColor", &Self::fluidOnGroundColor);
    type.Field("setParentToLiquidOnGround", &Self::setParentToLiquidOnGround);
    type.Field("fluidOnGroundParentToSet", &Self::fluidOnGroundParentToSet);
    type.Field("fluidGroundTimeFadeIn", &Self::fluidGroundTimeFadeIn);
    type.Field("onReadyToFall", &Self::onReadyToFall);
}
ENGINE_REGISTER(SimmerlyAnimationDropFluid);

// Can run more than once: Wake calls it, and so does a pour that has this one as its extra
// animation.
void SimmerlyAnimationDropFluid::OnStart() {
    if (!dragTargetTransform) dragTargetTransform = Ref<Transform>(&GetTransform());
    DisableSprites();
    if (useLiquidOnGround && fluidOnGroundRenderer) fluidOnGroundRenderer->SetAlpha(0);
    if (useLiquidOnGround && fluidOnGroundColor) SetAlpha(fluidOnGroundColor, 0);
    if (onFluidDroppedExtraAnim) onFluidDroppedExtraAnim->OnStart();
}

void SimmerlyAnimationDropFluid::DisableSprites() {
    for (const RendererAndSwipeTime& frame : liquidRenderersAndTime) MakeRendererDisappear(frame);
}

float SimmerlyAnimationDropFluid::MakeRendererAppear(const RendererAndSwipeTime& frame) {
    Show(frame.spriteRenderer, true);
    return frame.spriteSwapTime;
}

void SimmerlyAnimationDropFluid::MakeRendererDisappear(const RendererAndSwipeTime& frame) {
    Show(frame.spriteRenderer, false);
}

void SimmerlyAnimationDropFluid::PlayAnimation() {
    if (!dragTargetTransform) dragTargetTransform = Ref<Transform>(&GetTransform());
    float frames = 0;
    // Adds up how long the frames show, because FramesAsync runs outside the sequence. Three
    // frames of 0.2 s make the sequence wait 0.6 s, plus timeWaitAfterAnim, before it turns back
    // or finishes.
    for (const RendererAndSwipeTime& frame : liquidRenderersAndTime) frames += frame.spriteSwapTime;
    // The tip is placed by time, not after the move: with no delay it starts at 0.25 s, halfway
    // through the 0.5 s move, and with timeRotation at 0.5 it ends at 0.75 s.
    Sequence pour = Tweens::NewSequence(this)
                        .Wait(delay)
                        .Append(Tweens::Move(dragTargetTransform, draggableTargetPosition->Position(), kMoveSeconds))
                        .Insert(delay + kTipAt, Tweens::Rotate(dragTargetTransform, Vec3(0, 0, dropTargetRotation),
                                                               timeRotation, Tweens::Turn::Beyond360)
                                                    .Easing(Ease::InOutCirc))
                        .Call(this, &SimmerlyAnimationDropFluid::DropFluid)
                        .Wait(frames + timeWaitAfterAnim);
    // Turns to rotation zero, more slowly than it tipped: a timeRotation of 0.5 gives 0.75 s.
    if (comeBackToOriginalRotation) {
        pour.Append(
            Tweens::Rotate(dragTargetTransform, Vec3(0), timeRotation * kTurnBackFactor, Tweens::Turn::Beyond360));
    }
    pour.Call(this, &SimmerlyAnimationDropFluid::CallOnAnimationFinished);
}

void SimmerlyAnimationDropFluid::DropFluid() {
    sfxDropSauceSound.Play();
    CallOnReadyToFall();
    StartTask(FramesAsync());
    if (useLiquidOnGround) {
        if (fluidOnGroundRenderer) {
            fluidOnGroundRenderer->SetActive(true);
            if (setParentToLiquidOnGround) {
                if (const auto parent = fluidOnGroundParentToSet.Transform())
                    fluidOnGroundRenderer->GetTransform().SetParent(parent);
            }
        }
        // The puddle fades in by its own alpha, or through the shared colour when useModularColor
        // is set or there is no puddle renderer.
        if (!useModularColor && fluidOnGroundRenderer) {
            fluidOnGroundRenderer->SetAlpha(0);
            Tweens::Fade(fluidOnGroundRenderer, 1, fluidGroundTimeFadeIn);
        } else if (fluidOnGroundColor) {
            SetAlpha(fluidOnGroundColor, 0);
            // The callback holds its own reference to the colour, so it does not reach into this
            // object.
            Tweens::Between(this, 0.f, 1.f, fluidGroundTimeFadeIn,
                            [color = fluidOnGroundColor](float alpha) { SetAlpha(color, alpha); });
        }
    }
    if (onFluidDroppedExtraAnim) onFluidDroppedExtraAnim->PlayAnimation();
}

// Shows the frames one after the other, each for its own time. An entry without a renderer still
// takes its time, as a gap with nothing shown.
Task<> SimmerlyAnimationDropFluid::FramesAsync() {
    Ref<SpriteRenderer> previous;
    float last = 0;
    for (const RendererAndSwipeTime& frame : liquidRenderersAndTime) {
        last = MakeRendererAppear(frame);
        // The next frame is already on when the previous one goes, so the liquid does not blink.
        // Two entries in a row must therefore use different renderers, or this would hide the one
        // just shown.
        Show(previous, false);
        previous = frame.spriteRenderer;
        co_await Seconds(last);
    }
    if (!previous) co_return;
    if (!fadeoutLastOne) co_return Show(previous, false);
    // This fade lasts as long as the last frame did and comes on top of the time that the sequence
    // reserved; timeWaitAfterAnim can make room for it.
    Tweens::Fade(previous, 0, last).Easing(Ease::InOutSine).OnComplete(previous, [previous] { Show(previous, false); });
}

}  // namespace SIMMERLY
