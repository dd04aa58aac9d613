/*
 * Registers four small behaviours and empties a container as it wakes.
 */
#include "components/motion/life_cycle.h"

using namespace Engine;

ENGINE_REGISTER(SetEnabledFalseOnStart);
ENGINE_REGISTER(DestroyOnCreated);
ENGINE_REGISTER(DestroyChildrenOnCreated);
ENGINE_REGISTER(ActivateChildrenEveryXTime);

void DestroyChildrenOnCreated::Wake() {
    // Counts down, so that a removal cannot shift the children still to be visited.
    for (int i = GetTransform().ChildCount(); i-- > 0;) Destroy(GetTransform().Child(i)->Owner());
    Destroy(this);
}
