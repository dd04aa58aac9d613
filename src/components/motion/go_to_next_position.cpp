/*
 * Walks an object round a ring of places, one tween at a time. Start puts it on the place at
 * startIndex; each accepted GoNext then closes m_allow, advances the index and starts a tween,
 * whose completion calls AllowTrue and so lets the next step in. The move sound ends by a task of
 * its own, timed from the same tweenTime.
 */
#include "components/motion/go_to_next_position.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "framework/sound/sm_loop_sound.h"

using namespace Engine;

namespace {

constexpr float kStartPitch = 0.8f;
constexpr float kPitchGlideSeconds = 0.5f;
constexpr float kSoundShareOfMove = 0.8f;
constexpr float kSoundFadeSeconds = 0.3f;

// With a tweenTime of 1 the wait is 0.8 seconds and the fade 0.3, so the sound dies out at 1.1,
// just after the object arrives.
Routine FadeOutAfter(LoopSoundRef sound, float seconds) {
    co_await Seconds(seconds);
    sound->Stop(true, kSoundFadeSeconds);
}

}  // namespace

void GoToNextPosition::Describe(Type<GoToNextPosition>& type) {
    type.Field("movingTransform", &GoToNextPosition::movingTransform).Required();
    type.Field("positionsParent", &GoToNextPosition::positionsParent).Required();
    type.Field("soundToPlay", &GoToNextPosition::soundToPlay);
    type.Field("startIndex", &GoToNextPosition::startIndex);
    type.Field("tweenTime", &GoToNextPosition::tweenTime);
    type.Operation("GoNext", &GoToNextPosition::GoNext);
    type.Operation("AllowTrue", &GoToNextPosition::AllowTrue);
}
ENGINE_REGISTER(GoToNextPosition);

void GoToNextPosition::Start() {
    // GoNext uses a place's local position as the local position of the moving object. The two
    // agree only while the places' parent adds no offset of its own.
    positionsParent->SetLocalPosition(Vec3(0));
    m_currentIndex = startIndex;
    movingTransform->SetPosition(positionsParent->Child(startIndex)->Position());
}

void GoToNextPosition::GoNext() {
    if (!std::exchange(m_allow, false)) return;
    // After the last place comes the first: with 3 places, index 2 steps to 3, which wraps to 0.
    m_currentIndex = WrapIndex(m_currentIndex + 1, positionsParent->ChildCount());
    Tweens::MoveLocal(movingTransform, positionsParent->Child(m_currentIndex)->LocalPosition(), tweenTime)
        .Easing(Ease::InOutQuad)
        .OnComplete(this, &GoToNextPosition::AllowTrue);
    if (soundToPlay) PlayMoveSound();
}

void GoToNextPosition::PlayMoveSound() const {
    const LoopSoundRef sound = soundToPlay.PlayAsLoopSound(1, kStartPitch, kPitchGlideSeconds);
    sound->SetTargetPitch(1);
    // The loop has to end even if this object goes first.
    Engine::StartTask(Lifetime::OfRuntime(), FadeOutAfter(sound, tweenTime * kSoundShareOfMove));
}
