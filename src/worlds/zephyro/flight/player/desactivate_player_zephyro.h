#pragma once

#include "engine/scene/behaviour.h"

namespace ZEPHYRO {

/// In a scene that must not show the plane: silences it and hides it, or deletes it for the next scene to make anew.
class DesactivatePlayerZephyro : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DesactivatePlayerZephyro>& type);

    bool destroy = false;

private:
    void Start() override;
};

}  // namespace ZEPHYRO
