/*
 * Exposes PlayAnimation as a named operation; the call is virtual, so the derived class's own
 * animation runs.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_object_animation_base.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyObjectAnimationBase::Describe(Type<SimmerlyObjectAnimationBase>& type) {
    type.Operation("PlayAnimation", [](SimmerlyObjectAnimationBase& self) { self.PlayAnimation(); });
}

}  // namespace SIMMERLY
