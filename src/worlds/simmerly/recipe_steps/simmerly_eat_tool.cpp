/*
 * Moves, turns and scales a piece of cutlery as its owner calls it during a drag, then plays the
 * bite and the way back. The per-frame methods each do one small step towards a target, so they
 * have to be called repeatedly. Everything that scales the tool starts from the one scale kept by
 * RecordedScale, which keeps pulses and shrinking from adding up. PlayEatSequence returns the tool
 * to the position given through SetStartPosition, which therefore has to be set beforehand.
 */
#include "worlds/simmerly/recipe_steps/simmerly_eat_tool.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kMirrorPeriod = 0.2f;
constexpr float kScaleStep = 0.1f;
constexpr float kShakeSeconds = 0.33f;
constexpr float kBackSeconds = 1;
constexpr float kBackPower = 4;

}  // namespace

void SimmerlyEatTool::Describe(Type<SimmerlyEatTool>& type) {
    using Self = SimmerlyEatTool;
    // SwitchSpriteRenderer uses this one without a null check.
    type.Field("spriteRenderer", &Self::spriteRenderer).Required();
    type.Field("eatPosition", &Self::eatPosition).Required();
    type.Field("isFork", &Self::isFork);
    type.Field("forkWithIngredientRenderer", &Self::forkWithIngredientRenderer);
    type.Field("mirrorSprite", &Self::mirrorSprite);
    type.Field("pivotTransform", &Self::pivotTransform);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("rotationOffset", &Self::rotationOffset);
    type.Field("forkSmoothTime", &Self::forkSmoothTime);
    type.Field("minMaxScale", &Self::minMaxScale);
}
ENGINE_REGISTER(SimmerlyEatTool);

Vec3 SimmerlyEatTool::RecordedScale() {
    // The first call stores the scale and later ones return it, so the first must come before
    // anything has resized the tool. The methods here that change the scale all ask for it first.
    if (!std::exchange(m_scaleRecorded, true)) m_startScale = GetTransform().LocalScale();
    return m_startScale;
}

void SimmerlyEatTool::SwitchSpriteRenderer(bool toIngredientRend) {
    if (isFork) {
        // A fork swaps between an empty and a loaded picture. Any other tool has a single picture,
        // which is shown while it carries something.
        spriteRenderer->SetActive(!toIngredientRend);
        if (forkWithIngredientRenderer) forkWithIngredientRenderer->SetActive(toIngredientRend);
    } else {
        spriteRenderer->SetActive(toIngredientRend);
    }
}

void SimmerlyEatTool::SmoothDampPosition(Vec3 target) {
    const Vec3 now = GetTransform().Position();
    const Vec2 xy = SmoothDamp(Vec2(now), Vec2(target), m_forkVelocity, forkSmoothTime, Time::Delta());
    // Only x and y follow the target; z stays, so the tool keeps its depth.
    GetTransform().SetPosition({xy, now.z});
}

void SimmerlyEatTool::PlayDragFeedback() {
    // May be called on every drag update: a pulse that is running goes on undisturbed.
    if (m_scaleTweener && m_scaleTweener.IsPlaying()) return;
    m_scaleTweener =
        Tweens::Scale(this, RecordedScale() * kPulseScale, kPulseSeconds).Easing(Ease::InOutSine).Loops(-1, Loop::Yoyo);
}

void SimmerlyEatTool::StopDragFeedback() {
    if (!m_scaleTweener) return;
    m_scaleTweener.Kill();
    m_scaleTweener = {};
    Tweens::Scale(this, RecordedScale(), 0.5f).Easing(Ease::InOutCirc).Delay(0.01f);
}

void SimmerlyEatTool::RotateTo(Vec3 target) {
    const Vec2 toward = Vec2(target - GetTransform().Position());
    if (toward == Vec2(0)) return;
    // With the default offset of -90, a target straight above gives 90 - 90 = 0 and one to the
    // right gives -90, which suits a picture drawn pointing up.
    const float goal = glm::degrees(std::atan2(toward.y, toward.x)) + rotationOffset;
    const Quat wanted = FromEuler(Vec3(0, 0, goal));
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.f, Time::Delta() * rotationSpeed)));
}

void SimmerlyEatTool::UpdatePivotScale(Vec3 target) {
    if (!mirrorSprite || !pivotTransform) return;
    m_mirrorTimeCount -= Time::Delta();
    // The side is checked about every 0.2 seconds, which stops the picture from flickering when
    // the target is nearly level with the tool's tip.
    if (m_mirrorTimeCount >= 0) return;
    m_pivotScale.x = EatPosition().x < target.x ? -1.f : 1.f;
    pivotTransform->SetLocalScale(m_pivotScale);
    m_mirrorTimeCount = kMirrorPeriod;
}

void SimmerlyEatTool::UpdateScaleEffect(Vec3 start, Vec3 target) {
    const float x = GetTransform().Position().x;
    // Works for a trip from right to left; outside the stretch between target and start the scale
    // is left alone.
    if (!(target.x <= x && x <= start.x)) return;
    const float span = std::abs(target.x - start.x);
    // From 1 at the start down to 0 at the target. With start 10, target 2 and the tool at 6, this
    // is 0.5, and the default range gives 0.75 of the recorded scale.
    const float t = span > 0 ? std::clamp(std::abs(target.x - x) / span, 0.f, 1.f) : 1.f;
    const Vec3 goal = RecordedScale() * (minMaxScale.x + (minMaxScale.y - minMaxScale.x) * t);
    const Vec3 now = GetTransform().LocalScale();
    // At most 0.1 per axis and call, so a sudden change of goal is spread over several calls.
    const Vec3 step = glm::clamp(goal - now, Vec3(-kScaleStep), Vec3(kScaleStep));
    GetTransform().SetLocalScale(now + step);
}

Sequence SimmerlyEatTool::PlayEatSequence() {
    Sequence eat =
        Tweens::NewSequence(this)
            .Append(Tweens::ShakeRotation(this, Vec3(0, 0, 40), kShakeSeconds, {.vibrato = 3, .randomness = 90}))
            .Append(Tweens::Rotate(this, Vec3(0), kBackSeconds).Easing(Ease::Linear))
            .Join(Tweens::Scale(this, RecordedScale(), kBackSeconds).Easing(Ease::Linear))
            .Join(Tweens::Jump(this, m_startPosition, kBackPower, 1, kBackSeconds).Easing(Ease::Linear));
    if (mirrorSprite) eat.Call(this, &SimmerlyEatTool::MirrorScaleCallback);
    return eat;
}

void SimmerlyEatTool::MirrorScaleCallback() {
    if (!pivotTransform) return;
    m_pivotScale.x = -1;
    pivotTransform->SetLocalScale(m_pivotScale);
}

}  // namespace SIMMERLY
