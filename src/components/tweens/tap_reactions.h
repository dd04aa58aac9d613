#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"

/// Plays the `TweenPlayer` beside it when its collider is tapped, one run at a time.
class PlayTweenAnimationOnTouch : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    PlayTweenAnimationOnTouch() { allowTouch = true; }

    bool OnTapOnObject(Engine::Vec3 worldPos) override;

private:
    Engine::Tween m_run;
};

/// Spins its object once when its collider is tapped.
class PlayFastAnimationOnClicked : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    enum class Animation { rotation };

    static void Describe(Engine::Type<PlayFastAnimationOnClicked>& type);

    PlayFastAnimationOnClicked() { allowTouch = true; }

    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    Animation animationType = Animation::rotation;
    float time = 0.33f;  ///< seconds

private:
    Engine::Tween m_spin;
};
