#pragma once

#include "engine/scene/behaviour.h"

/// For developers: a moving average of the frame time. It draws nothing; read its fields.
class FPSDisplay : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FPSDisplay>& type);

    float deltaTime = 0;  ///< seconds; it rises from 0, so the first rates are far too high
    float fps = 0;
    float msec = 0;

private:
    void Update() override;
};
