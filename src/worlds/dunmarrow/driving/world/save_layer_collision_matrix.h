#pragma once

#include "engine/scene/behaviour.h"

/// For developers: logs the collision matrix, or swaps it between this world's and "all meet all". One switch acts in a
/// frame.
class SaveLayerCollisionMatrix : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SaveLayerCollisionMatrix>& type);

    bool log = false;
    bool assignCollisionMatrixFromConstants = false;
    bool resetCollisionMatrix = false;

private:
    void Update() override;
};
