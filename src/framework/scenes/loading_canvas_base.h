#pragma once

#include "engine/scene/behaviour.h"

/// What covers the screen during a scene switch. This base shows nothing: each step just takes a frame.
class LoadingCanvasBase : public Engine::Behaviour {
public:
    /// Ends when the screen is covered.
    virtual Engine::Task<> PlayLoadingCanvas();
    virtual Engine::Task<> PlayLoadingCanvasWithoutFadeIn();
    /// Ends when the screen is clear again.
    virtual Engine::Task<> StopLoadingCanvasAsync();

    float fadeTimeUnit = 0.85f;  ///< seconds; a canvas times its steps in these
};
