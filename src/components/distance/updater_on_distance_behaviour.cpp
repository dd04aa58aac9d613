/*
 * Ties an object's life to the distance manager: `Start` registers it and `OnDestroy` takes it off
 * again, each after the subclass's own hook has run. Subclasses fill in the hooks, as `Start` and
 * `OnDestroy` themselves are final.
 */
#include "components/distance/updater_on_distance_behaviour.h"

#include "framework/input/update_on_player_distance_manager.h"
#include "framework/utilities/bounds_utility.h"

using namespace Engine;

void UpdaterOnDistanceBehaviour::Describe(Type<UpdaterOnDistanceBehaviour>& type) {
    type.Field("useCustomBounds", &UpdaterOnDistanceBehaviour::useCustomBounds);
    type.Field("bounds", &UpdaterOnDistanceBehaviour::UpdaterBounds);
    type.Operation("GenerateCustomBounds", &UpdaterOnDistanceBehaviour::GenerateCustomBounds);
}
ENGINE_REGISTER(UpdaterOnDistanceBehaviour);

void UpdaterOnDistanceBehaviour::GenerateCustomBounds() {
    // The flag alone is not enough: `UseCustomBounds` also wants a box whose extents are not zero.
    useCustomBounds = true;
    UpdaterBounds = QY::Functions::BoundsUtility::GenerateCustomBounds(GetTransform());
}

void UpdaterOnDistanceBehaviour::Start() {
    OnStart();
    if (DependsOnDistance()) QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

void UpdaterOnDistanceBehaviour::OnDestroy() {
    OnDestroyBehaviour();
    // `DependsOnDistance` is asked again here, so an override must give the same answer as in
    // `Start`, or the object would stay registered after its end.
    if (DependsOnDistance()) QY::UpdateOnPlayerDistanceManager::RemoveListener(this);
}
