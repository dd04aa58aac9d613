/*
 * Binds the tuning values for landing, flying back and rolling to field names. Each parameter
 * struct describes its own fields, and the data asset around it exposes that struct as a single
 * nested field. The two assets are registered here, the plain structs are not.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_object_tween_data.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyObjectTweenParams::Describe(Type<SimmerlyObjectTweenParams>& type) {
    using Self = SimmerlyObjectTweenParams;
    type.Field("dragCompletedEase", &Self::dragCompletedEase);
    type.Field("dragCompletedTime", &Self::dragCompletedTime);
    type.Field("dragFailedEase", &Self::dragFailedEase);
    type.Field("dragFailedTime", &Self::dragFailedTime);
    type.Field("dragFailedDoJump", &Self::dragFailedDoJump);
    type.Field("daragFailedJumpForce", &Self::daragFailedJumpForce);
}

void SimmerlyObjectTweenData::Describe(Type<SimmerlyObjectTweenData>& type) {
    // The whole struct hangs under this one name, so a field added to the struct is described
    // there and needs no change here.
    type.Field("_simmerlyObjectBase", &SimmerlyObjectTweenData::_simmerlyObjectBase);
}
ENGINE_REGISTER(SimmerlyObjectTweenData);

void SimmerlyRollable::Describe(Type<SimmerlyRollable>& type) {
    type.Field("rollingEaseEffect", &SimmerlyRollable::rollingEaseEffect);
    type.Field("timeRollingEffect", &SimmerlyRollable::timeRollingEffect);
    type.Field("rollingScaleEffect", &SimmerlyRollable::rollingScaleEffect);
}

void SimmerlyRollableData::Describe(Type<SimmerlyRollableData>& type) {
    type.Field("_data", &SimmerlyRollableData::_data);
}
ENGINE_REGISTER(SimmerlyRollableData);

}  // namespace SIMMERLY
