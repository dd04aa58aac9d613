/*
 * Switches an ingredient's body between falling freely and standing still. `Throw` makes it
 * dynamic, adding a body if there is none, and `Still` undoes that before the instance is used
 * again.
 */
#include "worlds/marisel/minigames/kitchen/ingredient_moves.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace WX::IngredientMoves {
namespace {

constexpr float kFallGravity = 2.5f, kFallSpinMin = 400, kFallSpinMax = 1000;  // degrees a second

}  // namespace

void Throw(SceneObject& ingredient, float velocityXScreen, float velocityYScreen) {
    Vec2 velocity(0);
    if (const auto camera = Camera::Main()) {
        // Subtracting the world point of the screen's origin cancels the camera's position and
        // leaves a pure velocity. With no camera the ingredient drops straight down.
        velocity =
            Vec2(camera->ScreenToWorld(Vec3(velocityXScreen, velocityYScreen, 0)) - camera->ScreenToWorld(Vec3(0)));
    }
    const auto body = ingredient.GetOrAddComponent<RigidBody>();
    body->SetBodyType(BodyType::Dynamic);
    body->SetGravityScale(kFallGravity);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(Random::Range(kFallSpinMin, kFallSpinMax));
}

void Still(SceneObject& ingredient) {
    // Tweens go first, or one still running would keep moving the ingredient.
    Tweens::Kill(ingredient);
    if (const auto body = ingredient.GetComponent<RigidBody>()) {
        body->SetVelocity(Vec2(0));
        body->SetAngularVelocity(0);
        body->SetBodyType(BodyType::Kinematic);
    }
}

}  // namespace WX::IngredientMoves
