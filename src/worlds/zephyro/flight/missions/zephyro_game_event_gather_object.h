#pragma once

#include "engine/scene/behaviour.h"

/// Marks a thing of a mission that the child gathers; the mission finds it by this mark.
class ZephyroGameEventGatherObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroGameEventGatherObject>&) {}
};
