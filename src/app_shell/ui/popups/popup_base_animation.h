#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_element.h"

/// A small character of a popup or of the gate, made of images and moved by tweens.
class PopupBaseAnimation : public Engine::UiElement {
public:
    static void Describe(Engine::Type<PopupBaseAnimation>& type);

    /// Back to the starting pose.
    virtual void ResetAnimation() {}
    virtual void Play() {}
    void PlayAfterTime(float time);

protected:
    using Part = Engine::Ref<Engine::RectTransform>;

    /// To and fro for ever.
    static constexpr Engine::TweenStyle kSwing{Engine::Ease::InOutSine, Engine::kForever, Engine::Loop::Yoyo};

    /// Flattens an open eye or mouth to `height` times its size, and opens it again; `seconds` each way.
    static void Blink(Part part, float height, float seconds, Engine::Ease ease = Engine::Ease::Linear);
    /// Repeats `action` until the object is hidden, after `firstWait` and then at random intervals in `waits`.
    void NowAndThen(float firstWait, Engine::Vec2 waits, std::function<void()> action);

    void OnDisable() override;
};
