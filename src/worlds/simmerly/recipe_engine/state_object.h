#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

/// A component whose work in each frame is one replaceable action: the recipe steps switch it as they go from one
/// phase to the next.
class StateObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<StateObject>& type);

    virtual void SetModeVoid() {
        doAction = [] { DoVoid(); };
    }
    /// The action of a component with nothing to do.
    static void DoVoid() {}

    std::function<void()> doAction;

protected:
    /// When the component wakes, after the action has been cleared.
    virtual void OnCreated() {}
    /// Before its first frame.
    virtual void OnStart() {}

    void Wake() override;
    void Start() override { OnStart(); }
    void Update() override;
};
