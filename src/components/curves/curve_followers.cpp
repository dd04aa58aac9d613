/*
 * Registers the two followers that scenes can use and connects the second one to the distance
 * manager. That follower is a listener from `Start` to `OnDestroy`, and its overrides pass the
 * updating calls on to the base class.
 */
#include "components/curves/curve_followers.h"

#include "framework/input/update_on_player_distance_manager.h"
#include "framework/utilities/bounds_utility.h"

using namespace Engine;

ENGINE_REGISTER(FollowBezierCurveDefault);

void FollowBezierCurveOnDistanceUpdater::Describe(Type<FollowBezierCurveOnDistanceUpdater>& type) {
    type.Base<FollowBezierCurveBase>();
    type.Field("useCustomBounds", &FollowBezierCurveOnDistanceUpdater::useCustomBounds);
    type.Field("bounds", &FollowBezierCurveOnDistanceUpdater::UpdaterBounds);
    type.Operation("GenerateCustomBounds", &FollowBezierCurveOnDistanceUpdater::GenerateCustomBounds);
}
ENGINE_REGISTER(FollowBezierCurveOnDistanceUpdater);

void FollowBezierCurveOnDistanceUpdater::GenerateCustomBounds() {
    useCustomBounds = true;
    // Fills `UpdaterBounds` in place. With the flag set above, `UseCustomBounds` now answers true.
    QY::Functions::BoundsUtility::GenerateCustomBounds(GetTransform(), UpdaterBounds);
}

void FollowBezierCurveOnDistanceUpdater::Start() { QY::UpdateOnPlayerDistanceManager::AddListener(this); }

// Undoes `Start`, so that the manager keeps no pointer to a destroyed follower.
void FollowBezierCurveOnDistanceUpdater::OnDestroy() { QY::UpdateOnPlayerDistanceManager::RemoveListener(this); }
