#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"

namespace Engine {
class CanvasGroup;
}

/// An arrow that shows once the plane has flown the wrong way for a while, and goes once it flies the right way again.
class TutorialArrowController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TutorialArrowController>& type);

    void ShowButton(float delay);
    void IdleButton();
    void HideButton();
    void ForceShow(bool lockAfter);
    void ForceHide();
    void KillAllAnim(bool complete);

    bool Locked = false;  ///< requests to show or hide are ignored
    bool Showing() const { return bool(showSequence) || bool(idleSequence); }

    Engine::Ref<Engine::CanvasGroup> tutorialArrowGroup;
    Engine::Ref<Engine::Transform> renderer;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsGoingForward;
    bool showAtStart = true;
    float showAtStartDelay = 2;  ///< seconds
    float showCheckDelay = 5;
    float hideCheckDelay = 1;
    Engine::Sequence showSequence;
    Engine::Sequence idleSequence;
    Engine::Sequence hideSequence;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { KillAllAnim(false); }
    Engine::Routine CheckChange(bool forward);

    bool m_lastPlayerIsGoingForward = false;
};

/// A pulsing arrow on a canvas that points the way the plane goes; it fades in when asked and out when blocked.
class ZephyroArrowTutorialCanvasController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroArrowTutorialCanvasController>& type);

    void FadeInTutorial() { FadeInTutorial(delay); }
    void FadeInTutorial(float fadeDelay);
    void FadeOutTutorial();
    void BlockTutorial(bool blocked);
    void SetBlockedTrue() { BlockTutorial(true); }
    void SetBlockedFalse() { m_blocked = false; }
    bool Blocked() const { return m_blocked; }
    void DesactivateArrow();
    void KillTween();
    void SetArrowLookAtDirectionAndTweenScale();

    Engine::Ref<Engine::CanvasGroup> tutorialArrowGroup;
    Engine::Ref<Engine::Transform> scaleToDirectionParent;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsGoingForward;
    float delay = 1;  ///< seconds
    bool showAtStart = true;
    float showAtStartDelay = 1;

private:
    void Start() override;

    bool m_blocked = false;
    bool m_showingStartFadeIn = false;
    Engine::Vec3 m_tutorialArrowGroupStartScale{1};
};
