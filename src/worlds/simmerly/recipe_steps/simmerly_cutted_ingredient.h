#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "framework/modular/references.h"

namespace SIMMERLY {

/// Cut pieces that drop under physics, or hop one after another to a spot, and then lie in their new place; they can
/// also fade. Scene events call it.
class SimmerlyCuttedIngredient : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyCuttedIngredient>& type);

    void AddSpriteRendererToList(Engine::Ref<Engine::SpriteRenderer> sr);
    /// Finds the pieces once; false while there are none.
    bool AssignSpriteRends();
    /// Each piece gets a body, if it has none, and falls.
    void FallSlices();
    /// Each piece hops to somewhere around `FallPlacement`, the last first; `onSlicesPlaced` says when all are there.
    void FallSlicesWithTween();
    void PlaceSliceInFallTransform();
    void FadeOutSlices(float fade);

    Engine::Ref<Engine::Transform>& FallPlacement() { return _fallPlacement; }
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& SpriteRends() const { return m_spriteRends; }

    Engine::Ref<Engine::Transform> spriteRendsParent;  ///< whose children are the pieces; its own object by default
    QY::Modular::TransformReference parentAfterFall;
    int zOrderAfterFall = 0;
    Engine::SortingLayer layerAfterFall = Engine::SortingLayer::Default;
    float minForce = 1;     ///< the height of a hop that goes nowhere
    float maxForce = 4;     ///< and of one that goes `maxDistance` or further
    float maxDistance = 8;  ///< world units
    float delay = 0.13f;    ///< seconds between two pieces' hops
    float time = 0.7f;      ///< seconds of one hop
    Engine::Ease ease = Engine::Ease::Linear;
    Engine::Ref<Engine::Transform> _fallPlacement;
    /// The pieces are in place. While fallen pieces lie still it comes again in every frame.
    Engine::Event<> onSlicesPlaced;

private:
    void Update() override;

    static constexpr int maxFramesBeforeCheck = 120;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_spriteRends;
    std::vector<Engine::Ref<Engine::RigidBody>> slicesRb;
    int countFrames = 0;
    int currentSlicedTweened = 0;
    bool ingredientsAssigned = false;
};

}  // namespace SIMMERLY
