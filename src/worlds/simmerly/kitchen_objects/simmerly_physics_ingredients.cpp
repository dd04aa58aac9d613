/*
 * Switches a group of child bodies between body types, nudges them, fades their sprites and moves
 * the group under another parent. Bodies and renderers are looked up among the children on first
 * use and then kept, and the other methods work through those kept lists. Once a list is filled,
 * pieces added later are not in it, though AssignRenderers can be called to refresh the renderers.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_physics_ingredients.h"

#include "engine/math/random.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kStillSpeed = 0.3f;

}  // namespace

void SimmerlyPhysicsIngredients::Describe(Type<SimmerlyPhysicsIngredients>& type) {
    using Self = SimmerlyPhysicsIngredients;
    type.Field("physicsIngredientsParentAfterAnim", &Self::physicsIngredientsParentAfterAnim);
    type.Field("assignVariableToTransformRef", &Self::assignVariableToTransformRef);
    type.Field("variableToAssign", &Self::variableToAssign);
    type.Operation("ActivatePhysics", &Self::ActivatePhysics);
    type.Operation("AssignToModularTransform", &Self::AssignToModularTransform);
}
ENGINE_REGISTER(SimmerlyPhysicsIngredients);

const std::vector<Ref<RigidBody>>& SimmerlyPhysicsIngredients::IngredientRBs() {
    // An empty list means not looked up yet, so a group without bodies is searched again on each
    // call. Inactive children are included, so pieces that are still hidden get their place in the
    // list.
    if (ingredientRBs.empty()) ingredientRBs = GetComponentsInChildren<RigidBody>(Inactive::Include);
    return ingredientRBs;
}

const std::vector<Ref<SpriteRenderer>>& SimmerlyPhysicsIngredients::IngredientSpriteRenderers() {
    if (renderers.empty()) AssignRenderers();
    return renderers;
}

void SimmerlyPhysicsIngredients::SetBodyType(BodyType type) {
    for (const Ref<RigidBody>& body : IngredientRBs()) {
        if (!body) continue;
        body->SetBodyType(type);
        // A dynamic body keeps its motion. For the other types it is cleared, because a kinematic
        // body would go on moving at its last velocity.
        if (type == BodyType::Dynamic) continue;
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void SimmerlyPhysicsIngredients::AddForce(float force) {
    const auto& bodies = IngredientRBs();
    for (size_t i = bodies.size(); i-- > 0;) {
        if (!bodies[i]) continue;
        const Vec2 velocity = bodies[i]->Velocity();
        // Signed on purpose: a piece falling fast is left to fall.
        if (velocity.x < kStillSpeed && velocity.y < kStillSpeed) {
            // The point drawn from the unit circle gives both direction and strength, with a new
            // draw for each piece, so they do not move as one block.
            bodies[i]->AddForce(Vec2(Random::InsideUnitCircle()) * force);
        }
    }
}

void SimmerlyPhysicsIngredients::UpdateAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& renderer : IngredientSpriteRenderers()) {
        if (renderer) renderer->SetAlpha(alpha);
    }
}

void SimmerlyPhysicsIngredients::AssignRenderers() {
    renderers = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    if (renderers.empty()) Log::Error("please add ingredients sprite rends as child go to this ({})", Path());
}

void SimmerlyPhysicsIngredients::AssignParentAfterAnim(Ref<Transform> transform) {
    // Replaces the configured parent for good, so a later ActivatePhysics uses this transform too.
    physicsIngredientsParentAfterAnim = QY::Modular::TransformReference(transform);
    SetParentToAfterAnim();
}

void SimmerlyPhysicsIngredients::SetParentToAfterAnim() {
    // When the reference yields no transform, the group stays under its present parent.
    if (const auto parent = physicsIngredientsParentAfterAnim.Transform()) GetTransform().SetParent(parent);
}

void SimmerlyPhysicsIngredients::AssignToModularTransform() {
    if (assignVariableToTransformRef && variableToAssign) variableToAssign->Assign(Ref<Transform>(&GetTransform()));
}

void SimmerlyPhysicsIngredients::ActivatePhysics() {
    // The parent changes first, so the pieces start to fall already in their new place in the
    // hierarchy.
    SetParentToAfterAnim();
    SetBodyType(BodyType::Dynamic);
}

}  // namespace SIMMERLY
