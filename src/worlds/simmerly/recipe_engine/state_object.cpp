#include "worlds/simmerly/recipe_engine/state_object.h"

using namespace Engine;

void StateObject::Describe(Type<StateObject>&) {}
ENGINE_REGISTER(StateObject);

void StateObject::Wake() {
    SetModeVoid();
    OnCreated();
}

void StateObject::Update() {
    if (!doAction) return SetModeVoid();
    // The action may replace itself while it runs.
    const auto action = doAction;
    action();
}
