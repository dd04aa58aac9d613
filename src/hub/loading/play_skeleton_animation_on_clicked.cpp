/*
 * Plays a one-shot touch animation over a looping idle, both on track 0. A tap goes through
 * OnTapOnObject to PlayAnimation, which drops it while m_playingTouchAnimation is set and
 * otherwise starts the animation and the sound, tells the listeners and may jump.
 * OnTouchAnimationEnded then switches the object off or decides whether taps count again. Enabling
 * the object always clears the flag, so that is the way back from either ending.
 */
#include "hub/loading/play_skeleton_animation_on_clicked.h"

#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

void PlaySkeletonAnimationOnClicked::Describe(Type<PlaySkeletonAnimationOnClicked>& type) {
    using Self = PlaySkeletonAnimationOnClicked;
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("idleAnimationName", &Self::idleAnimationName);
    type.Field("touchAnimationName", &Self::touchAnimationName);
    type.Field("allowLongTouchToPass", &Self::allowLongTouchToPass);
    type.Field("desactivateAfterAnim", &Self::desactivateAfterAnim);
    type.Field("resetAfterAnimation", &Self::resetAfterAnimation);
    type.Field("afterTouchidleAnimationName", &Self::afterTouchidleAnimationName);
    type.Field("useDeprecatedString", &Self::useDeprecatedString);
    type.Field("soundToPlay", &Self::soundToPlay);
    type.Field("actionSound", &Self::actionSound);
    type.Field("soundDelay", &Self::soundDelay);
    type.Field("soundPitch", &Self::soundPitch);
    type.Field("doJump", &Self::doJump);
    type.Field("doJumpParams", &Self::doJumpParams);
    type.Field("allowTouch", &Self::allowTouch);
    type.Operation("PlayAnimation", [](Self& self) { self.PlayAnimation(); });
    type.Check([](const Self& self, Checker& checker) {
        if (!self.skeletonAnimation) return;
        for (const std::string& name : {self.idleAnimationName, self.touchAnimationName, self.AfterTouchIdle()}) {
            self.skeletonAnimation->CheckAnimation(checker, name);
        }
    });
}
ENGINE_REGISTER(PlaySkeletonAnimationOnClicked);

void PlaySkeletonAnimationOnClicked::OnEnable() {
    m_playingTouchAnimation = false;
    if (skeletonAnimation && !idleAnimationName.empty()) skeletonAnimation->SetAnimation(0, idleAnimationName, true);
}

const std::string& PlaySkeletonAnimationOnClicked::AfterTouchIdle() const {
    // A name that merely contains "None", such as "<None>", counts as unset too.
    const bool isUnset =
        afterTouchidleAnimationName.empty() || afterTouchidleAnimationName.find("None") != std::string::npos;
    return isUnset ? idleAnimationName : afterTouchidleAnimationName;
}

bool PlaySkeletonAnimationOnClicked::OnTapOnObject(Vec3 worldPos) {
    PlayAnimation(worldPos);
    // The result is the same whether the tap was answered or ignored.
    return allowLongTouchToPass;
}

void PlaySkeletonAnimationOnClicked::PlayAnimation(Vec3 worldPos) {
    if (m_playingTouchAnimation) return;
    // Without a touch animation there is no sound, listeners aren't told and the flag stays clear,
    // so a character that just jumps can do so at every tap.
    if (!touchAnimationName.empty()) {
        PlayTouchAnimation();
        PlaySound();
        onClickedAction.Invoke(*this, worldPos);
    }
    if (doJump) Jump();
}

void PlaySkeletonAnimationOnClicked::PlayTouchAnimation() {
    m_playingTouchAnimation = true;
    // The listener sits on this one entry, not on the looping one queued behind it.
    skeletonAnimation->SetAnimation(0, touchAnimationName, false)
        ->onComplete.Add(this, &PlaySkeletonAnimationOnClicked::OnTouchAnimationEnded);
    // Nothing is queued, since the object is switched off when the animation ends.
    if (desactivateAfterAnim) return;
    const bool goesBackToIdle = resetAfterAnimation && !AfterTouchIdle().empty();
    skeletonAnimation->AddAnimation(0, goesBackToIdle ? AfterTouchIdle() : touchAnimationName, true);
}

void PlaySkeletonAnimationOnClicked::OnTouchAnimationEnded() {
    if (desactivateAfterAnim) return SetActive(false);
    // With "idle" as the idle and "idle_end" after the touch, the flag stays set and further taps
    // are ignored until the next OnEnable.
    if (AfterTouchIdle() == idleAnimationName) m_playingTouchAnimation = false;
}

void PlaySkeletonAnimationOnClicked::PlaySound() const {
    // An empty soundToPlay falls through to actionSound even when the string is preferred.
    if (useDeprecatedString && !soundToPlay.empty()) {
        QY::SoundManager::PlaySoundWithDelay(soundToPlay, soundDelay);
    } else if (soundDelay > 0) {
        actionSound.Play(soundDelay);
    } else {
        actionSound.Play()->SetPitch(soundPitch);
    }
}

void PlaySkeletonAnimationOnClicked::Jump() {
    // The height loses its fraction: 2.7 jumps as 2.
    TweenQYExtensions::DOJumpSequence(this, doJumpParams.x, std::trunc(doJumpParams.y)).Delay(doJumpParams.z);
}
