#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace SIMMERLY {

/// A full-screen colour that covers a cut from one step's camera to the next.
class SimmerlyStepsTransitionController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyStepsTransitionController>& type);

    void Hide();
    /// Ends once the screen is covered and has stayed so for a moment.
    Engine::Task<> FadeInAsync();
    /// Ends once the screen can be seen again.
    Engine::Task<> FadeOutAsync();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    // Seconds.
    float timeToFadeIn = 1;
    float timeToFadeOut = 1;
    float waitTimeAfterFadeIn = 1;
    float delayBeforeFadeOut = 0.5f;
    Engine::Ease easeFadeIn = Engine::Ease::Flash;
    Engine::Ease easeFadeOut = Engine::Ease::Flash;

private:
    void Start() override { Hide(); }
};

}  // namespace SIMMERLY
