/*
 * Shifts a list of children, taken once in Start, by the same step each frame; children added
 * later stay put.
 */
#include "components/motion/move_children_position.h"

using namespace Engine;

void MoveChildrenPosition::Describe(Type<MoveChildrenPosition>& type) {
    type.Field("vector", &MoveChildrenPosition::vector);
    type.Field("speed", &MoveChildrenPosition::speed);
}
ENGINE_REGISTER(MoveChildrenPosition);

void MoveChildrenPosition::Update() {
    for (const Ref<Transform>& child : m_children) {
        // A listed child may have been destroyed since Start.
        if (child) child->Move(vector * (speed * Time::Delta()));
    }
}
