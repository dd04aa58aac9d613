#include "worlds/sirenford/map_events/animated_scenery.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr Vec2 kBleatPitch{1.2f, 1.6f};
constexpr float kHopUnit = 0.23f;
constexpr float kSwing = 10, kSwingSeconds = 3;  // degrees each way
constexpr Vec2 kSwingDelay{0.01f, 2};

}  // namespace

void SheepAnimationSirenford::SheepAnimation::Describe(Type<SheepAnimation>& type) {
    type.Field("idle", &SheepAnimation::idle);
    type.Field("transformationAnimation", &SheepAnimation::transformationAnimation);
}

void SheepAnimationSirenford::Describe(Type<SheepAnimationSirenford>& type) {
    using Self = SheepAnimationSirenford;
    type.Field("skeletonAnimation", &Self::skeletonAnimation).Required();
    type.Field("m_startAnimationIndex", &Self::m_startAnimationIndex);
    type.Field("m_sound", &Self::m_sound);
    type.Field("m_startEndPitch", &Self::m_startEndPitch);
    type.Field("jump", &Self::jump);
    type.Field("jumpForce", &Self::jumpForce);
    type.Field("m_animations", &Self::m_animations);
    type.Operation("TransfromToNextAnim", &Self::TransfromToNextAnim);
    type.Check([](const Self& self, Checker& checker) {
        if (!self.skeletonAnimation) return;
        for (const SheepAnimation& look : self.m_animations) {
            self.skeletonAnimation->CheckAnimation(checker, look.idle);
            self.skeletonAnimation->CheckAnimation(checker, look.transformationAnimation);
        }
    });
}
ENGINE_REGISTER(SheepAnimationSirenford);

void SheepAnimationSirenford::Start() {
    if (m_animations.empty()) return;
    // A start index past the end falls back to the last look: with three looks, 5 becomes 2.
    m_currentIndex = std::min(static_cast<int>(m_animations.size()) - 1, m_startAnimationIndex);
    skeletonAnimation->AddAnimation(0, m_animations[m_currentIndex].idle, true);
}

bool SheepAnimationSirenford::OnTapOnObject(Vec3) {
    TransfromToNextAnim();
    return false;
}

void SheepAnimationSirenford::TransfromToNextAnim() {
    // With fewer than two looks there is nothing to change to, and a tap during a hop would
    // restart the animation halfway.
    if (m_tweenBlocked || m_animations.size() < 2) return;
    m_tweenBlocked = true;
    if (const SoundRef bleat = m_sound.Play())
        bleat->SetPitch(QY::DataManager::GetRandomRange(kBleatPitch.x, kBleatPitch.y));
    const Sequence hop = TweenQYExtensions::DOJumpSequence(GetTransform(), kHopUnit, jumpForce, !jump);
    if (hop) {
        hop.Then(this, [this] { OnTweenComplete(); });
    } else {
        // With no hop to wait for, the lock must be lifted here, or the sheep would ignore every
        // later tap.
        OnTweenComplete();
    }
    // This must come before the index moves, as the transformation belongs to the look being left.
    // With three looks at index 2, it plays look 2's transformation, wraps to 0 and queues look
    // 0's idle to loop.
    skeletonAnimation->SetAnimation(0, m_animations[m_currentIndex].transformationAnimation, false);
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_animations.size());
    skeletonAnimation->AddAnimation(0, m_animations[m_currentIndex].idle, true);
}

void CableRailwayAnimatorSirenford::Describe(Type<CableRailwayAnimatorSirenford>&) {}
ENGINE_REGISTER(CableRailwayAnimatorSirenford);

void CableRailwayAnimatorSirenford::OnEnable() {
    for (const Ref<Transform>& cabin : GetTransform().Children()) {
        // Starting at -10 degrees and turning to +10 in 3 seconds makes a full swing of 6 seconds
        // there and back. The random delay puts the cabins out of step.
        cabin->SetLocalEulerAngles({0, 0, -kSwing});
        Tweens::RotateLocal(cabin, kSwing, kSwingSeconds)
            .Easing(Ease::InOutQuad)
            .Loops(kForever, Loop::Yoyo)
            .Delay(QY::DataManager::GetRandomRange(kSwingDelay.x, kSwingDelay.y))
            .WithTarget(cabin);
    }
}

void CableRailwayAnimatorSirenford::OnDisable() {
    // The swings loop for ever, so nothing else here would end them.
    for (const Ref<Transform>& cabin : GetTransform().Children()) Tweens::Kill(cabin);
}

}  // namespace Sirenford

void GameEventExampleSirenford::Describe(Type<GameEventExampleSirenford>& type) {
    type.Base<GameEventControllerBase>();
    type.Field("timer", &GameEventExampleSirenford::timer);
}
ENGINE_REGISTER(GameEventExampleSirenford);

void GameEventExampleSirenford::OnEventUpdateInternal() {
    constexpr float kLength = 3;  // seconds
    // At half a second a frame, six updates bring the timer to 3 and the seventh ends the event.
    if (timer < kLength) {
        timer += Time::Delta();
    } else {
        EndEvent();  // a second run of the same block ends at once
    }
}

void GameEventFireSirenfordOld::Describe(Type<GameEventFireSirenfordOld>& type) {
    type.Base<GameEventExampleSirenford>();
}
ENGINE_REGISTER(GameEventFireSirenfordOld);
