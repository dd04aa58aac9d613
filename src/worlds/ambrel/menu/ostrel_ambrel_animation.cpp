/*
 * Animates a mascot's face and its reaction to a press, with a second small component that bobs an
 * object up and down. Eyes, mouth and eyebrows each run on their own timer with a random wait, so
 * they do not move in step. A press makes a row of letters jump one after another, with the mascot
 * jumping too if makeOstrelJump is set. m_playingAnimation blocks further presses while that goes
 * on.
 */
#include "worlds/ambrel/menu/ostrel_ambrel_animation.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr int kMostJumpers = 7;
// The step is shorter than a jump, so each letter leaves before the one ahead of it has landed and
// the row moves like a wave.
constexpr float kLetterJumpSeconds = 0.33f, kJumperStep = 0.2f;
constexpr float kFirstJumpWithMascot = 0.33f, kFirstJump = 0.15f;  // seconds
constexpr float kBlinkScale = 0.1f, kBlinkSeconds = 0.1f;
constexpr float kBrowSeconds = 0.2f;

}  // namespace

void OstrelAmbrelAnimation::Describe(Type<OstrelAmbrelAnimation>& type) {
    using Self = OstrelAmbrelAnimation;
    type.Field("touchJumpParent", &Self::touchJumpParent);
    type.Field("eyes", &Self::eyes);
    type.Field("mouth", &Self::mouth);
    type.Field("eyebrows", &Self::eyebrows);
    type.Field("eyesMinMaxTime", &Self::eyesMinMaxTime);
    type.Field("mouthMinMaxTime", &Self::mouthMinMaxTime);
    type.Field("eyebrowsMinMaxTime", &Self::eyebrowsMinMaxTime);
    type.Field("ostrelJumpForce", &Self::ostrelJumpForce);
    type.Field("ostrelClickedSound", &Self::ostrelClickedSound);
    type.Field("button", &Self::button);
    type.Field("makeOstrelJump", &Self::makeOstrelJump);
    type.Field("ostrelToJumpTransform", &Self::ostrelToJumpTransform);
    type.Field("m_playingAnimation", &Self::m_playingAnimation);
    type.Operation("OnOstrelClicked", &Self::OnOstrelClicked);
}
ENGINE_REGISTER(OstrelAmbrelAnimation);

void OstrelAmbrelAnimation::Start() {
    // A button set in the data wins over the one on this object. With neither, the face still
    // moves but presses are not heard.
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.Add(this, &OstrelAmbrelAnimation::OnOstrelClicked);
    m_eyesTarget = Random::Range(eyesMinMaxTime);
    m_mouthTarget = Random::Range(mouthMinMaxTime);
    m_eyebrowsTarget = Random::Range(eyebrowsMinMaxTime);
}

void OstrelAmbrelAnimation::Update() {
    m_eyesTimer += Time::Delta();
    m_mouthTimer += Time::Delta();
    m_eyebrowsTimer += Time::Delta();
    if (m_eyesTimer >= m_eyesTarget) {
        m_eyesTimer = 0;
        // A new wait is drawn after each blink, so the rhythm does not repeat.
        m_eyesTarget = Random::Range(eyesMinMaxTime);
        for (const Ref<Transform>& eye : eyes)
            Tweens::ScaleY(eye, kBlinkScale, kBlinkSeconds).Easing(Ease::Linear).PingPong(1);
    }
    // With no mouth set, this block is skipped and the other parts of the face carry on.
    if (m_mouthTimer >= m_mouthTarget && mouth) {
        m_mouthTimer = 0;
        m_mouthTarget = Random::Range(mouthMinMaxTime);
        // Width and height are separate tweens with their own random lengths, and the width starts
        // a little later, so the mouth's movements vary.
        Tweens::ScaleX(mouth, Random::Range(0.5f, 1.5f), Random::Range(0.1f, 0.2f))
            .Delay(Random::Range(0.05f, 0.1f))
            .Easing(Ease::InOutSine)
            .PingPong(1);
        Tweens::ScaleY(mouth, Random::Range(0.1f, 0.2f), Random::Range(0.1f, 0.2f)).Easing(Ease::InOutSine).PingPong(1);
    }
    if (m_eyebrowsTimer >= m_eyebrowsTarget) {
        m_eyebrowsTimer = 0;
        m_eyebrowsTarget = Random::Range(eyebrowsMinMaxTime);
        for (const Ref<Transform>& brow : eyebrows) {
            Tweens::ScaleY(brow, Random::Range(1.25f, 1.5f), kBrowSeconds).Easing(Ease::InOutSine).PingPong(1);
        }
    }
}

void OstrelAmbrelAnimation::OnOstrelClicked() {
    // Each jump lands where its letter stands when the tween is made. A second press in mid-jump
    // could take a place in the air as the landing point.
    if (m_playingAnimation) return;
    const Ref<Transform> parent = touchJumpParent ? touchJumpParent : GetTransform().Parent();
    if (!parent) return;
    const int jumpers = std::min(kMostJumpers, parent->ChildCount());
    // Leaves before the flag is raised, because with no letters there is no last jump to call
    // OnAnimFinished.
    if (jumpers == 0) return;
    m_playingAnimation = true;
    // With the mascot, seven letters start at 0.33, 0.53 and so on up to 1.53 seconds, and the
    // last lands at 1.86. The later first jump leaves the mascot time to take off.
    float delay = makeOstrelJump ? kFirstJumpWithMascot : kFirstJump;
    for (int i = 0; i < jumpers; ++i, delay += kJumperStep) {
        const Ref<Transform> letter = parent->Child(i);
        const Tween jump =
            Tweens::JumpLocal(letter, letter->LocalPosition(), ostrelJumpForce, 1, kLetterJumpSeconds).Delay(delay);
        // The jumps are equally long and the last starts latest, so its end is the end of them
        // all.
        if (i == jumpers - 1) jump.OnComplete(this, &OstrelAmbrelAnimation::OnAnimFinished);
    }
    if (makeOstrelJump) DOOstrelSequence();
    ostrelClickedSound.Play();
}

void OstrelAmbrelAnimation::DOOstrelSequence() {
    if (!ostrelToJumpTransform) return;
    // The x scale stands for all three axes, so the mascot is expected to be scaled evenly. Each
    // pose is a multiple of it, and the last returns to it, so repeated presses do not add up.
    const float k = ostrelToJumpTransform->LocalScale().x;
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(ostrelToJumpTransform, Vec3{1.14f * k, 0.7f * k, k}, 0.21f).Easing(Ease::InSine))
        .Append(Tweens::Scale(ostrelToJumpTransform, Vec3{0.8f * k, 1.23f * k, k}, 0.28f).Easing(Ease::InOutSine))
        .Append(Tweens::Scale(ostrelToJumpTransform, Vec3{1.2f * k, 0.8f * k, k}, 0.308f).Easing(Ease::InSine))
        .Append(Tweens::Scale(ostrelToJumpTransform, Vec3{0.9f * k, 1.1f * k, k}, 0.196f).Easing(Ease::InOutSine))
        .Append(Tweens::Scale(ostrelToJumpTransform, Vec3{k, k, k}, 0.14f).Easing(Ease::OutSine));
    // Runs beside the sequence. The jump starts at 0.196 seconds, just before the first squash
    // ends at 0.21, and lands at 0.756, within the second squash, which lasts from 0.49 to 0.798.
    // Changing one of these times means matching the others again.
    Tweens::JumpLocal(ostrelToJumpTransform, ostrelToJumpTransform->LocalPosition(), 1, 1, 0.56f)
        .Easing(Ease::InOutSine)
        .Delay(0.196f);
}

void OstrelMainMenuDoLocalMovement::Describe(Type<OstrelMainMenuDoLocalMovement>& type) {
    type.Field("yTarget", &OstrelMainMenuDoLocalMovement::yTarget);
    type.Field("time", &OstrelMainMenuDoLocalMovement::time);
    type.Field("delay", &OstrelMainMenuDoLocalMovement::delay);
}
ENGINE_REGISTER(OstrelMainMenuDoLocalMovement);

void OstrelMainMenuDoLocalMovement::Start() {
    // The yoyo loop has no end, so the object keeps swinging between its starting height and
    // yTarget.
    Tweens::MoveLocalY(this, yTarget, time).Delay(delay).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}
