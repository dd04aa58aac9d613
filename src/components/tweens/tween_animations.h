#pragma once

#include <vector>

#include "engine/tween/tween_player.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

/// Answers a tap on its collider with tweens and a sound, and then rests for a while.
class TweenAnimations : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<TweenAnimations>& type);

    /// Ignored while it rests.
    void Play();
    /// Ends the rest.
    void Allow() { m_allow = true; }

    bool AllowTouch() const override { return m_allow && allowOnTap; }
    void SetAllowTouch(bool allow) override { allowOnTap = allow; }
    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    std::vector<Engine::Ref<Engine::TweenPlayer>> animations;
    bool allowAfterTime = true;  ///< off, it rests until `Allow`
    bool allowOnTap = true;
    bool allowPassThroughLongTouch = true;
    float resetTime = 2;  ///< seconds of rest
    bool playSound = false;
    SoundString sound;

private:
    bool m_allow = true;
};
