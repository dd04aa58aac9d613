#pragma once

#include "engine/skeleton/skeleton.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

/// A character that answers a tap on its collider with an animation and a sound.
class PlaySkeletonAnimationOnClicked : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    using TapListener = Engine::Callback<PlaySkeletonAnimationOnClicked&, Engine::Vec3>;

    static void Describe(Engine::Type<PlaySkeletonAnimationOnClicked>& type);

    PlaySkeletonAnimationOnClicked() { allowTouch = true; }

    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    /// Ignored while the touch animation runs.
    void PlayAnimation(Engine::Vec3 worldPos = Engine::Vec3(0));

    void AddOnTapCallback(TapListener listener) { onClickedAction.Add(std::move(listener)); }
    void RemoveOnTapCallback(Engine::Lifetime owner) { onClickedAction.Remove(owner); }

    Engine::Ref<Engine::Skeleton> skeletonAnimation;
    std::string idleAnimationName;
    std::string touchAnimationName;
    bool allowLongTouchToPass = true;
    bool desactivateAfterAnim = false;
    bool resetAfterAnimation = true;  ///< off, the touch animation goes on looping
    /// Empty or "None" is the idle animation. After any other, the character answers no more taps.
    std::string afterTouchidleAnimationName;

    bool useDeprecatedString = true;  ///< `soundToPlay`, if it is set, rather than `actionSound`
    std::string soundToPlay;
    SoundString actionSound;
    float soundDelay = 0;  ///< seconds
    float soundPitch = 1;  ///< of an `actionSound` without delay

    bool doJump = false;
    Engine::Vec3 doJumpParams{0.18f, 2, 0};  ///< the unit of time, the height in whole units, and the delay

private:
    void OnEnable() override;
    void PlayTouchAnimation();
    void OnTouchAnimationEnded();
    void PlaySound() const;
    void Jump();
    const std::string& AfterTouchIdle() const;

    Engine::Event<PlaySkeletonAnimationOnClicked&, Engine::Vec3> onClickedAction;
    bool m_playingTouchAnimation = false;
};
