#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Engine {
class SpriteRenderer;
}
class ScaleObjectDependingOnRatio;

namespace WX::DishMoves {

/// The served thing waits for its showing: the whole object at the world's centre, the visible part hidden at its
/// first place and size (which the screen's shape then has its say on), its decoration hidden, its shade clear.
void Ready(Engine::Behaviour& dish, Engine::Transform& served, Engine::Vec3 localPosition, Engine::Vec3 localScale,
           const Engine::Ref<ScaleObjectDependingOnRatio>& ratio, const Engine::Ref<Engine::Transform>& decoration,
           const Engine::Ref<Engine::SpriteRenderer>& shade);
/// Shows the served thing and its decoration `seconds` from now.
Engine::Routine ShowAfter(float seconds, Engine::Ref<Engine::Transform> served,
                          Engine::Ref<Engine::Transform> decoration);
/// The served thing spins into a mouth, shrinking away, and then the kitchen's shade lifts.
void Eat(Engine::Behaviour& owner, const Engine::Ref<Engine::Transform>& served,
         const Engine::Ref<Engine::SpriteRenderer>& shade, const Engine::Ref<Engine::Transform>& mouth,
         std::function<void()> onEnd);
/// The shade lifts, and the served thing spins and slides away to the left.
void Discard(Engine::Behaviour& owner, const Engine::Ref<Engine::Transform>& served,
             const Engine::Ref<Engine::SpriteRenderer>& shade, std::function<void()> onStart,
             std::function<void()> onEnd);

}  // namespace WX::DishMoves
