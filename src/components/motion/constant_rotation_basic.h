#pragma once

#include "engine/scene/behaviour.h"

/// Turns its object for ever.
class ConstantRotationBasic : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ConstantRotationBasic>& type);

    float speed = 1;  ///< degrees a second, anticlockwise

private:
    void Update() override;
};
