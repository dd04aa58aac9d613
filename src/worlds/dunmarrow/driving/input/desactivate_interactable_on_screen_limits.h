#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Keeps its object from being taken by a finger near the sides of the screen, which is there to drive.
class DesactivateInteractableOnScreenLimits : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DesactivateInteractableOnScreenLimits>& type);

    /// `touchPos` is in the world.
    bool IsOutsideScope(Engine::Vec3 touchPos);

    float minXPos = 30;  ///< percent of the screen's width
    float maxXPos = 70;
    bool isOutsideScope = false;  ///< the last answer
};

}  // namespace DM
