#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Hangs each child, by its `HingeJoint3D`, from the one before it, and the first from this object's body.
class Rope : public Engine::Behaviour {
private:
    void Start() override;
};

}  // namespace DM
