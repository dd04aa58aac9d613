#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Button;
}

/// The squash and stretch of a tapped button, and the pulse with which it may wait for that tap.
class ButtonJumpAnimation : public Engine::Behaviour, public Engine::IPressListener {
public:
    static void Describe(Engine::Type<ButtonJumpAnimation>& type);

    /// It lasts 4.05 times `animationUnit`.
    static Engine::Sequence DOPlayJumpSequence(Engine::Ref<Engine::Transform> target, float animationUnit, bool jump,
                                               float jumpForce);
    /// Ignored while a jump runs. It ends the pulse for good.
    void DOPlaySequence();

    void OnPointerDown(const Engine::PointerEvent&) override { m_tweener.Pause(); }
    void OnPointerUp(const Engine::PointerEvent&) override { m_tweener.Play(); }

    bool useButton = true;
    Engine::Ref<Engine::Button> button;     ///< by default its own
    Engine::Ref<Engine::Transform> target;  ///< by default its own
    bool registerButtonClickedOnStart = true;
    bool dontTweenIfLoadingScene = true;
    bool doOnlyScale = true;
    float jumpForce = 1;
    float animationUnit = 0.28f;  ///< seconds
    bool doConstantScale = false;
    float constantScaleTarget = 1.25f;

private:
    void Start() override;
    void OnDestroy() override { m_sequence.Kill(); }

    Engine::Tween m_tweener;
    Engine::Tween m_sequence;
};

/// Lets data lock and unlock the button of its object.
class ButtonTools : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ButtonTools>& type);

    void SetInteractable(bool interactable);
    void SetInteractableAfterTime(float time) {
        CallAfter(time, [this] { SetInteractable(true); });
    }
    void SetNOTInteractableAfterTime(float time) {
        CallAfter(time, [this] { SetInteractable(false); });
    }
};

/// Raises an event as the finger comes down, ahead of the click.
class ButtonEventOnPointerDown : public Engine::Behaviour, public Engine::IPressListener {
public:
    static void Describe(Engine::Type<ButtonEventOnPointerDown>& type);

    void OnPointerDown(const Engine::PointerEvent&) override { eventToLaunch.Invoke(); }

    Engine::Event<> eventToLaunch;
};
