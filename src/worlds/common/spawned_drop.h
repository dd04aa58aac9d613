#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Collider;
}

namespace DM {

class RainMaker;

/// One drop of a `RainMaker`: falls ever faster along its tilt, and goes back when its collider has left the screen.
class SpawnedDrop : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpawnedDrop>& type);

    float speed = 1;
    float gravityForce = 9.8f;
    Engine::Ref<RainMaker> rainMaker;
    int index = 0;  ///< in its maker's pool

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Collider> m_col;
    float m_time = 0;  ///< seconds of falling
    int m_tick = 0;
};

}  // namespace DM
