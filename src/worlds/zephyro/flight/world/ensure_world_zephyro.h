#pragma once

#include "engine/scene/behaviour.h"

namespace ZEPHYRO {

/// Lets a map be played without the hub: it opens the world from its manager's template if nobody has.
class EnsureWorldZephyro : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<EnsureWorldZephyro>& type);

    Engine::AssetRef<Engine::Template> worldManager;

private:
    void Wake() override;
};

}  // namespace ZEPHYRO
