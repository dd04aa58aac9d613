#pragma once

#include "engine/scene/behaviour.h"

class ZevivoduvMinigameControllerV2;

namespace ZEPHYRO {

/// Puts the child's own plane first in the car wash, when the plane names a vehicle to wash.
class AssignLavomaticPlayerToCleanZephyro : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignLavomaticPlayerToCleanZephyro>& type);

    Engine::Ref<ZevivoduvMinigameControllerV2> minigameController;

private:
    void Wake() override;
};

}  // namespace ZEPHYRO
