/*
 * Animates a vehicle's face with timers and short tweens, and sets its facing, draw order and
 * wheel spin on request. Update runs one timer each for eyes, mouth and eyebrows, and each timer
 * that runs out starts a tween and draws a new random wait. SetOrderInLayer works on the renderer
 * lists that AssignRenderers gathers, so those must be filled first; Wake does this unless it has
 * already been done. Facing is kept in the sign of the x scale, and Update also picks up direct
 * writes to the public field.
 */
#include "worlds/zephyro/flight/map_events/car_character_animation.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kBlinkScale = 0.05f;
constexpr float kBlinkSeconds = 0.1f;
constexpr Vec2 kMouthWidth{0.5f, 1.1f};
constexpr Vec2 kMouthHeight{0.1f, 0.5f};
// With the delay counted once, the longest mouth movement takes 0.1 + 2 * 0.2 = 0.5 seconds, which
// just fits the shortest default wait between two of them. Longer values here, or a shorter wait,
// let a new tween start from a half-moved mouth.
constexpr Vec2 kMouthSeconds{0.08f, 0.2f};
constexpr Vec2 kMouthDelay{0.05f, 0.1f};
constexpr Vec2 kEyebrowsRaise{1.25f, 1.5f};
constexpr float kEyebrowsSeconds = 0.2f;

}  // namespace

void CarCharacterAnimation::Describe(Type<CarCharacterAnimation>& type) {
    using Self = CarCharacterAnimation;
    type.Field("parent", &Self::parent);
    type.Field("useSVGOld", &Self::useSVGOld);
    type.Field("bodyRenderer", &Self::bodyRenderer);
    type.Field("bodySpriteRend", &Self::bodySpriteRend);
    type.Field("eyes", &Self::eyes);
    type.Field("mouth", &Self::mouth);
    type.Field("eyebrows", &Self::eyebrows);
    type.Field("wheels", &Self::wheels);
    type.Field("eyesMinMaxTime", &Self::eyesMinMaxTime);
    type.Field("mouthMinMaxTime", &Self::mouthMinMaxTime);
    type.Field("eyebrowsMinMaxTime", &Self::eyebrowsMinMaxTime);
    type.Field("inverse", &Self::inverse);
    type.Field("eventStartedSound", &Self::eventStartedSound);
    type.Field("goodFeedbackSound", &Self::goodFeedbackSound);
    type.Field("endEventSound", &Self::endEventSound);
    type.Operation("SetInverted", &Self::SetInverted);
}
ENGINE_REGISTER(CarCharacterAnimation);

void CarCharacterAnimation::Wake() {
    // The flag guards only this call. Calling AssignRenderers directly gathers everything again,
    // which is what a change to the wheels needs.
    if (!m_assigned) AssignRenderers();
}

void CarCharacterAnimation::AssignRenderers() {
    m_bodyPartRends = GetComponentsInChildren<SpriteRenderer>();
    // Cleared because the loop appends; a second call would otherwise list each wheel twice.
    m_wheelSVGOldRends.clear();
    for (const auto& wheel : wheels)
        if (wheel) m_wheelSVGOldRends.push_back(wheel->GetComponent<VectorRenderer>());
    m_assigned = true;
}

void CarCharacterAnimation::Start() {
    if (!parent) parent = GetTransform();
    m_eyesTargetTime = Random::Range(eyesMinMaxTime);
    m_mouthTargetTime = Random::Range(mouthMinMaxTime);
    m_eyebrowsTargetTime = Random::Range(eyebrowsMinMaxTime);
    // Called even when inverse is false, so that a negative x scale is put right and
    // m_lastInverted agrees with the field before the first Update.
    SetInverted(inverse);
}

void CarCharacterAnimation::SetInverted(bool inverted) {
    const Vec3 scale = GetTransform().LocalScale();
    // The absolute value makes repeated calls harmless: a scale of -1.5 stays -1.5 when inverted
    // again and becomes 1.5 when turned back. The z scale is set to 1 whatever it was.
    GetTransform().SetLocalScale({inverted ? -std::abs(scale.x) : std::abs(scale.x), scale.y, 1});
    m_lastInverted = inverse = inverted;
}

void CarCharacterAnimation::Update() {
    // Counts one timer up and reports true in the frame where it reaches its target. Time beyond
    // the target is dropped: with a target of 2 and a timer at 2.3, the next wait starts from 0,
    // not 0.3.
    const auto due = [](float& timer, float& target, Vec2 range) {
        timer += Time::Delta();
        if (timer < target) return false;
        timer = 0;
        target = Random::Range(range);
        return true;
    };
    if (due(m_eyesTimer, m_eyesTargetTime, eyesMinMaxTime)) Blink();
    if (due(m_mouthTimer, m_mouthTargetTime, mouthMinMaxTime)) Talk();
    if (due(m_eyebrowsTimer, m_eyebrowsTargetTime, eyebrowsMinMaxTime)) RaiseEyebrows();
    if (inverse != m_lastInverted) SetInverted(inverse);
}

void CarCharacterAnimation::Blink() {
    for (const auto& eye : eyes) {
        if (!eye) continue;
        // Two yoyo loops close the eye and open it again, so a blink lasts 0.2 seconds and ends at
        // the scale it began with.
        Tweens::ScaleY(eye, kBlinkScale, kBlinkSeconds).Easing(Ease::Linear).Loops(2, Loop::Yoyo);
    }
}

void CarCharacterAnimation::Talk() {
    if (!mouth) return;
    // Width and height draw their durations separately and only the width is delayed, so the two
    // movements do not run in step.
    Tweens::ScaleX(mouth, Random::Range(kMouthWidth), Random::Range(kMouthSeconds))
        .Delay(Random::Range(kMouthDelay))
        .Easing(Ease::InOutSine)
        .Loops(2, Loop::Yoyo);
    Tweens::ScaleY(mouth, Random::Range(kMouthHeight), Random::Range(kMouthSeconds))
        .Easing(Ease::InOutSine)
        .Loops(2, Loop::Yoyo);
}

void CarCharacterAnimation::RaiseEyebrows() {
    if (!eyebrows) return;
    Tweens::ScaleY(eyebrows, Random::Range(kEyebrowsRaise), kEyebrowsSeconds)
        .Easing(Ease::InOutSine)
        .Loops(2, Loop::Yoyo);
}

void CarCharacterAnimation::SetOrderInLayer(int order, std::optional<std::string> sortingLayer) {
    // Read before anything is written, since the wheels are compared with the body's old order.
    // With the body at 5, wheels at 4 and 6 and a new order of 20, the wheels go to 19 and 21. A
    // wheel level with the body goes in front.
    const int body = useSVGOld && bodyRenderer ? bodyRenderer->order : bodySpriteRend ? bodySpriteRend->order : 0;
    for (const auto& wheel : m_wheelSVGOldRends)
        if (wheel) wheel->order = wheel->order < body ? order - 1 : order + 1;
    for (const auto& part : m_bodyPartRends)
        if (part) part->order = order + 1;
    // Comes after the loop over the parts: if the body's sprite is among them, that loop has just
    // given it order + 1, and the sprite branch must put it back to order.
    if (useSVGOld && bodyRenderer) {
        bodyRenderer->order = order;
    } else if (bodySpriteRend) {
        bodySpriteRend->order = order;
    }
    // Without a layer name only the order changes. With one, both kinds of body renderer are
    // moved, whichever of them useSVGOld selects.
    if (!sortingLayer) return;
    const auto layer = SortingLayerNamed(*sortingLayer);
    if (bodyRenderer) bodyRenderer->sortingLayer = layer;
    if (bodySpriteRend) bodySpriteRend->sortingLayer = layer;
    for (const auto& wheel : m_wheelSVGOldRends)
        if (wheel) wheel->sortingLayer = layer;
    for (const auto& part : m_bodyPartRends)
        if (part) part->sortingLayer = layer;
}

void CarCharacterAnimation::TweenWheels(float timeOrSpeed, float degreesToAdd, Ease ease, float delay,
                                        bool setSpeedBased) {
    for (const auto& wheel : wheels) {
        if (!wheel) continue;
        // The angle is negated, so 360 turns each wheel by -360. timeOrSpeed is a duration unless
        // BySpeed makes the tween read the same number as a speed.
        auto spin = Tweens::RotateBy(wheel, -degreesToAdd, timeOrSpeed).Easing(ease).Delay(delay).WithTarget(this);
        if (setSpeedBased) spin.BySpeed();
    }
}
