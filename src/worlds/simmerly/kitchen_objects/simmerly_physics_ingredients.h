#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/modular/references.h"

namespace SIMMERLY {

/// The loose pieces of an ingredient, each a body with a picture. They keep still until they are poured.
class SimmerlyPhysicsIngredients : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyPhysicsIngredients>& type);

    const std::vector<Engine::Ref<Engine::RigidBody>>& IngredientRBs();
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& IngredientSpriteRenderers();

    void SetBodyType(Engine::BodyType type);
    /// Shakes the pieces that are nearly still.
    void AddForce(float force);
    void UpdateAlpha(float alpha);
    void AssignRenderers();
    void AssignParentAfterAnim(Engine::Ref<Engine::Transform> transform);
    void SetParentToAfterAnim();
    void AssignToModularTransform();
    /// Moves them under their new parent and lets them fall.
    void ActivatePhysics();

    QY::Modular::TransformReference physicsIngredientsParentAfterAnim;
    bool assignVariableToTransformRef = true;
    Engine::AssetRef<QY::Modular::TransformRefVariable> variableToAssign;

private:
    std::vector<Engine::Ref<Engine::RigidBody>> ingredientRBs;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
};

}  // namespace SIMMERLY
