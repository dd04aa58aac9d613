#pragma once

#include "engine/scene/behaviour.h"

/// Turns its object by chance, once.
class SetRandomRotationAtStart : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetRandomRotationAtStart>& type);

    Engine::Vec2 minMaxRange{0, 360};  ///< local degrees

private:
    void Start() override;
};
