#pragma once

#include "engine/math/curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace DM {

class InteractableObjectSpawner;

/// The base of what the child pulls out of a box: a topping or a firework. Let go in the wrong place, it tumbles off
/// the screen.
class SpawnedObject : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<SpawnedObject>& type);

    Engine::Ref<InteractableObjectSpawner> spawner;      ///< the box that it came from
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;  ///< by default the first on or below it
    Engine::Curve fallingCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float fallingMaxSpeed = 2;           ///< units a second
    float curveAccelerationTime = 0.2f;  ///< curve time a second

protected:
    void Wake() override;
    void Update() override;

    void MoveToFinger();
    bool IsOwnBox(const Engine::Node& object) const;
    /// Spins and falls on that sorting layer, and is destroyed once out of sight.
    void Discard(Engine::SortingLayer layer);

    bool autoPlacement = false;  ///< it was let go on its box, and finds its own place

private:
    bool m_falling = false;
    float animationTime = 0;
};

}  // namespace DM
