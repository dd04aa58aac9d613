#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Engine {
class SpriteRenderer;
}

namespace WX::DishMoves {

/// The served thing spins into a mouth, shrinking away, and then the kitchen's shade lifts.
void Eat(Engine::Behaviour& owner, const Engine::Ref<Engine::Transform>& served,
         const Engine::Ref<Engine::SpriteRenderer>& shade, const Engine::Ref<Engine::Transform>& mouth,
         std::function<void()> onEnd);
/// The shade lifts, and the served thing spins and slides away to the left.
void Discard(Engine::Behaviour& owner, const Engine::Ref<Engine::Transform>& served,
             const Engine::Ref<Engine::SpriteRenderer>& shade, std::function<void()> onStart,
             std::function<void()> onEnd);

}  // namespace WX::DishMoves
