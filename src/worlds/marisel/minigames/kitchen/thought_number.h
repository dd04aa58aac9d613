#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class VectorRenderer;
}

namespace WX {

/// The number that a kitchen's cook thinks of: the bubbles of its thought grow one after another, each with its sound,
/// and the number's picture, loaded by address, fades in over them; both go again when the pot is full.
class ThoughtNumber {
public:
    void Bind(Engine::Ref<Engine::Transform> bubbles, Engine::Ref<Engine::VectorRenderer> number);
    void Show(Engine::Behaviour& owner, const std::vector<std::string>& addresses, int value, float delay,
              const std::vector<std::string>& sounds);
    void Hide(float delay);

private:
    Engine::Ref<Engine::Transform> m_bubbles;
    Engine::Ref<Engine::VectorRenderer> m_number;
    std::vector<Engine::Vec3> m_startScales;
};

}  // namespace WX
