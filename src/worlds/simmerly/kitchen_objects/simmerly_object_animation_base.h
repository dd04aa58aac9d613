#pragma once

#include "engine/core/callback.h"
#include "engine/scene/behaviour.h"

namespace SIMMERLY {

/// An animation that a kitchen object or a step plays, and whose end it waits for.
class SimmerlyObjectAnimationBase : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyObjectAnimationBase>& type);

    /// Called by the owner before it plays, not by the engine.
    virtual void OnStart() {}
    virtual void PlayAnimation() = 0;
    void CallOnAnimationFinished() { onAnimationFinished.Invoke(); }

    Engine::Event<> onAnimationFinished;
};

}  // namespace SIMMERLY
