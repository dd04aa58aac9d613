#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Keeps something that hangs from the crane in a box below the trolley, except at a work site. It compares local
/// positions, so the two share a parent.
class ClampCraneExploPosition : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ClampCraneExploPosition>& type);

    float xOffset = 0;  ///< to each side
    float yOffset = 0;  ///< downwards

private:
    void Update() override;
};

}  // namespace DM
