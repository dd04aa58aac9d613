#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Keeps its object under a finger that holds nothing, neither an object nor a button.
class PositionEqualFinger : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PositionEqualFinger>& type);

    int index = 0;  ///< 0 is the finger that has been down longest
    bool placeOutsideIfNoTouch = true;

private:
    void FixedUpdate() override;
};

}  // namespace DM
