/*
 * Makes the component and its `setToZero` choice available to data; the rotation itself is stored
 * at start and written back in each update by the inline overrides.
 */
#include "components/distance/freeze_rotation_on_distance_updater.h"

using namespace Engine;

void FreezeRotationOnDistanceUpdater::Describe(Type<FreezeRotationOnDistanceUpdater>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("setToZero", &FreezeRotationOnDistanceUpdater::setToZero);
}
ENGINE_REGISTER(FreezeRotationOnDistanceUpdater);
