#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Lets a developer play one of the world's scenes without going through the hub: it opens the world if nobody has.
/// The settings `dunmarrow_car` and `dunmarrow_map` then stand for the child's choice in the garage. While one of the
/// world's scenes is open, its frames may take more draw calls to sample less.
class EnsureWorld : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<EnsureWorld>& type);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace DM
