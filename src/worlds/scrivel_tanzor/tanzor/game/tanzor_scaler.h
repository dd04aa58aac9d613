#pragma once

#include "engine/scene/behaviour.h"

/// Makes its object larger on wider screens.
class TanzorScaler : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TanzorScaler>& type);

    void UpdateScale();

    float imageYRatio = 1.78f;  ///< the scale in y over that in x
    bool updateAtStart = true;
    Engine::Vec2 minMaxXSize{0, 2};
    Engine::Vec2 minMaxDeviceRatio{1.33f, 2.1f};

private:
    void Start() override;
};
