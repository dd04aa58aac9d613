#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/event_trigger.h"

class ScrollStrip;

class UIScrollLooperArrowButton : public Engine::EventTrigger {};

/// Two arrows that scroll a strip while they are held.
class UIScrollLooperArrowsCanvas : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UIScrollLooperArrowsCanvas>& type);

    /// Gives both arrows their usual actions, on this strip.
    void SetArrowsToScrollMenu(Engine::Ref<ScrollStrip> list);
    /// `onPressed` runs in every frame while that arrow alone counts as pressed.
    void SetLeftArrowActions(Engine::Callback<> onClickDown, Engine::Callback<> onPressed);
    void SetRightArrowActions(Engine::Callback<> onClickDown, Engine::Callback<> onPressed);

    /// After a release the strip slows to a stand, and the arrow counts as pressed until the other one is.
    void SetLeftArrowPressed(bool pressedDown) { SetPressed(m_left, m_right, pressedDown, Engine::Ease::InSine); }
    void SetRightArrowPressed(bool pressedDown) { SetPressed(m_right, m_left, pressedDown, Engine::Ease::OutSine); }

    void ClickedLeftArrow() { TweenDeltaSpeedToOne(false); }
    void ClickedRightArrow() { TweenDeltaSpeedToOne(true); }
    void ScrollLeft() { Scroll(false); }
    void ScrollRight() { Scroll(true); }

    /// The arrows cannot slide in or out: asking for a change is an error, and only notes the wish.
    void ShowArrows(bool show, float time);
    void ShowArrowLeft(bool show, float /*time*/) { NoteShown(m_left, show); }
    void ShowArrowRight(bool show, float /*time*/) { NoteShown(m_right, show); }

    Engine::Ref<UIScrollLooperArrowButton> leftArrow, rightArrow;
    float scrollSpeed = 8;              ///< world units a second, which on an overlay canvas are pixels
    float timeToReachFullSpeed = 0.1f;  ///< seconds

private:
    struct Side {
        Engine::Callback<> onClickDown, onPressed;
        Engine::Tween speedTween;
        bool pressed = false;
        bool onScreen = false;
    };

    void Start() override;
    void Update() override;
    void SetPressed(Side& side, Side& other, bool pressedDown, Engine::Ease slowing);
    void TweenDeltaSpeedToOne(bool isRight);
    void Scroll(bool right);
    static void NoteShown(Side& side, bool show);

    Engine::Ref<ScrollStrip> scroller;
    Side m_left, m_right;
    float deltaSpeed = 0;  ///< 0..1
};
