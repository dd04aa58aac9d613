#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class CanvasGroup;
}

namespace DM {

/// The pulsing arrow that shows where to press, whenever the child has left the screen alone for a while.
class HelpMovementCanvas : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<HelpMovementCanvas>& type);

    /// Makes the arrow due now, unless it is blocked.
    void ShowArrow();
    void BlockArrow(bool block);
    /// Has no effect once the road has ended.
    void ResetBlocking(bool value);
    void Fade(float alpha, float delay = 0, Engine::Callback<> onComplete = {});

    Engine::Ref<Engine::SceneObject> goForwardImage;  ///< its own object by default
    float idleTime = 3;                               ///< seconds, like the other times
    float alphaTarget = 0.6f;
    float alphaSpeed = 0.5f;
    float scaleSpeed = 0.5f;
    float scaleMultiplier = 0.8f;
    float touchTimeToDisappear = 1;
    bool isInZoneWithEvent = false;

private:
    void Start() override;
    void Update() override;
    void NoteWork(bool isInEvent);
    void CountIdleTime();
    void CountBusyTime();

    Engine::Ref<Engine::CanvasGroup> group;
    float timer = 0;
    float disTimer = 0;
    bool disappearMade = false;
    bool lastInEvent = false;
    bool exitedEvent = false;
    bool isFirstArrow = true;
    bool blockShowingArrowEntered = false;
    bool blockArrow = false;
    bool blockArrowFadeDone = false;
};

}  // namespace DM
