/*
 * Sets a random local rotation at start, then switches itself off.
 */
#include "components/looks/set_random_rotation_at_start.h"

#include "engine/math/random.h"

using namespace Engine;

void SetRandomRotationAtStart::Describe(Type<SetRandomRotationAtStart>& type) {
    type.Field("minMaxRange", &SetRandomRotationAtStart::minMaxRange);
    type.Shorthand("minMaxRange");
}
ENGINE_REGISTER(SetRandomRotationAtStart);

void SetRandomRotationAtStart::Start() {
    // This replaces the rotation the object had; it does not add to it.
    GetTransform().SetLocalRotation(FromAngle(Random::Range(minMaxRange)));
    SetEnabled(false);
}
