/*
 * Turns rubbing into grating. Each rub that is long enough slides the ingredient left and moves
 * either it or the grater one step up or down within a band around the starting height. When a
 * chosen share of the ingredient's width has passed the mask's starting point, ThrowRest gives
 * what is left a physics body and flings it away. OnGameplayStarted has to record the height and
 * the mask position first, since the later checks measure from them.
 */
#include "worlds/simmerly/recipe_steps/simmerly_step_grate_behaviour.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kThrowTorque = 360;
// Up and to the right, against the leftward slide of the grating.
constexpr Vec2 kThrowForce{350, 350};

Vec3 Flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

void SimmerlyStepGrateBehaviour::Describe(Type<SimmerlyStepGrateBehaviour>& type) {
    using Self = SimmerlyStepGrateBehaviour;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("objectToGrate", &Self::objectToGrate).Required();
    type.Field("maxPourcentToGrate", &Self::maxPourcentToGrate);
    type.Field("grateMask", &Self::grateMask).Required();
    type.Field("isGrateToMove", &Self::isGrateToMove);
    type.Field("grateSpeed", &Self::grateSpeed);
    type.Field("amplitudeSpeed", &Self::amplitudeSpeed);
    type.Field("minAmplitudeToGrate", &Self::minAmplitudeToGrate);
    type.Field("grateAmplitude", &Self::grateAmplitude);
    type.Field("xPourcentToMassCenter", &Self::xPourcentToMassCenter);
    type.Field("yPourcentToMassCenter", &Self::yPourcentToMassCenter);
    type.Field("isGratingFinished", &Self::isGratingFinished);
}
ENGINE_REGISTER(SimmerlyStepGrateBehaviour);

// The mask's parent moves if isGrateToMove is set and there is a parent; otherwise the ingredient
// does. The starting height and the band must come from this same choice.
Transform& SimmerlyStepGrateBehaviour::Moved() const {
    return isGrateToMove && grateMask->Parent() ? *grateMask->Parent() : *objectToGrate;
}

void SimmerlyStepGrateBehaviour::OnGameplayStarted() {
    // The step starts listening, and knows where the rubbing starts from, before the first rub.
    startYPosition = Moved().Position().y;
    currentPositionGrateMaskStartingPoint = grateMask->Position();
    Listen(true);
}

Vec3 SimmerlyStepGrateBehaviour::PointInSprite(float xShare, float yShare) const {
    const auto renderer = objectToGrate->GetComponent<SpriteRenderer>();
    if (!renderer) {
        Log::Error("{0} looking for position inside sprite but there is no renderer : Add SpriteRenderer Component",
                   Path());
        return Vec3(0);
    }
    const Bounds bounds = renderer->WorldBounds();
    const Vec3 low = bounds.Min();
    const Vec3 high = bounds.Max();
    return {low.x + (high.x - low.x) * xShare, low.y + (high.y - low.y) * yShare, low.z + (high.z - low.z) * xShare};
}

void SimmerlyStepGrateBehaviour::OnTouchBegan(Vec3 worldPos) {
    if (isGratingFinished) return;
    isOnGrate = true;
    previousInputPosition = Flat(worldPos);
}

void SimmerlyStepGrateBehaviour::OnTouchEnded(Vec3, float, float) { isOnGrate = false; }

void SimmerlyStepGrateBehaviour::OnTouchUpdated(Vec3 worldPos) {
    if (!isOnGrate || isGratingFinished) return;
    currentInputPosition = Flat(worldPos);
    // The distance is taken from the last rub that counted, so short moves add up. With a minimum
    // of 2, a move of 1.2 is ignored, but a second one in the same direction makes 2.4 and counts.
    if (Distance(currentInputPosition, previousInputPosition) < minAmplitudeToGrate) return;
    // Each counted rub is worth one frame of movement however long it was, so steady rubbing is
    // what uses up the ingredient.
    objectToGrate->Move(Vec3(-grateSpeed * Time::Delta(), 0, 0));
    previousInputPosition = currentInputPosition;

    Transform& moved = Moved();
    const float y = moved.Position().y;
    const float low = startYPosition - grateAmplitude;
    const float high = startYPosition + grateAmplitude;
    // The way up or down follows what moves, so that a grater that moves does not stick at one end.
    if (isGrateMovingDown && y <= low) isGrateMovingDown = false;
    if (!isGrateMovingDown && y >= high) isGrateMovingDown = true;
    const float step = (isGrateMovingDown ? -1.f : 1.f) * amplitudeSpeed * Time::Delta();
    // The clamp stops the object at the edge of the band, and the next rub finds it there and
    // turns it round.
    moved.SetPositionY(std::clamp(y + step, low, high));

    const Vec3 limit = PointInSprite(maxPourcentToGrate / 100, 0.5f);
    // With 60 percent, this waits until the point 60 percent across from the left edge reaches the
    // mask's starting x.
    if (limit.x > currentPositionGrateMaskStartingPoint.x) return;
    ThrowRest();
}

void SimmerlyStepGrateBehaviour::ThrowRest() {
    // Set before anything else so that further touches are ignored while the rest flies off.
    isGratingFinished = true;
    isOnGrate = false;
    const auto body = objectToGrate->GetOrAddComponent<RigidBody>();
    const Vec3 mass = PointInSprite(xPourcentToMassCenter / 100, yPourcentToMassCenter / 100);
    // The body wants its centre of mass in the ingredient's own space, so the world point is
    // converted first.
    body->SetCenterOfMass(Vec2(objectToGrate->InverseTransformPoint(mass)));
    // The mask becomes a child of the ingredient and so travels with it.
    grateMask->SetParent(objectToGrate);
    body->AddTorque(kThrowTorque);
    body->AddForce(kThrowForce);
    Listen(false);
    CompleteStepAsync(timeBeforeFinish);
}

}  // namespace SIMMERLY
