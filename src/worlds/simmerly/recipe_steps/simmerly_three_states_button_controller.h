#pragma once

#include <vector>

#include "framework/input/touch_interfaces.h"

namespace SIMMERLY {

/// A knob with three places: each tap turns it to the next, and round again.
class SimmerlyThreeStatesButtonController : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<SimmerlyThreeStatesButtonController>& type);

    void SwitchToState(int index);
    void SwitchToNextState() { SwitchToState((currentStateIndex + 1) % 3); }
    void SetAllowed(bool allowed) { SetAllowTouch(allowed); }
    void LookAt(int index);
    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    int startingStateIndex = 0;
    Engine::Ref<Engine::Transform> lookAtTransform;
    std::vector<Engine::Ref<Engine::Transform>> lookDirections;
    Engine::Event<int> OnStateChanged;
    int currentStateIndex = 0;

private:
    void Wake() override;
};

}  // namespace SIMMERLY
