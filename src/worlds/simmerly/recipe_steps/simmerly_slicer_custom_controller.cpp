/*
 * Keeps the knife's wanted position apart from its movement. Touches and demonstrations only
 * record a point, and `LateUpdate` hands the latest one to `UpdateSlicer`, which moves the object
 * and its trail slicer. A flag, `m_restart`, tells whether the way to that point is a cut or a
 * jump.
 */
#include "worlds/simmerly/recipe_steps/simmerly_slicer_custom_controller.h"

#include "framework/input/touch_manager.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlySlicerCustomController::Describe(Type<SimmerlySlicerCustomController>& type) {
    using Self = SimmerlySlicerCustomController;
    type.Field("linearTrailControllerObject", &Self::linearTrailControllerObject);
    type.Field("trail", &Self::trail);
    type.Operation("SetLayerType", &Self::SetLayerType);
}
ENGINE_REGISTER(SimmerlySlicerCustomController);

void SimmerlySlicerCustomController::Start() {
    SetAllowTouch(true);
    // One assigned in the scene wins; the knife's own object is the fallback.
    if (!linearTrailControllerObject) linearTrailControllerObject = GetComponent<TrailSlicer>();
    if (!linearTrailControllerObject) Log::Error("{}: the knife has no trail slicer", Path());
}

void SimmerlySlicerCustomController::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

void SimmerlySlicerCustomController::UpdatePosition(Vec3 worldPosition) {
    // Depth is dropped, so the knife stays in the plane z = 0 wherever the touch came from.
    m_worldPos = {worldPosition.x, worldPosition.y, 0};
}

void SimmerlySlicerCustomController::PlacePosition(Vec3 worldPosition) {
    UpdatePosition(worldPosition);
    // Holds until the next `UpdateSlicer`. If the knife is put at x = 1 and moved to x = 2 before
    // then, the cut starts at 2.
    m_restart = true;
}

void SimmerlySlicerCustomController::UpdateSlicer(Vec3 worldPos) {
    GetTransform().SetPosition(worldPos);
    if (!linearTrailControllerObject) return;
    // Reads and clears the flag in one go, so a restart lasts for one update and the next one cuts
    // again.
    if (std::exchange(m_restart, false)) {
        linearTrailControllerObject->Restart(Vec2(worldPos));
    } else {
        linearTrailControllerObject->MoveTo(Vec2(worldPos));
    }
}

void SimmerlySlicerCustomController::SetLayerType(int type) {
    if (linearTrailControllerObject) linearTrailControllerObject->SetLayerType(type);
}

void SimmerlySlicerCustomController::AddResultEvent(Callback<Ref<SceneObject>, int> handler) {
    if (linearTrailControllerObject) linearTrailControllerObject->onSliced.Add(std::move(handler));
}

void SimmerlySlicerCustomController::OnTouchBegan(Vec3 worldPos) {
    // A new touch puts the knife down where the finger is: it has not travelled there.
    PlacePosition(worldPos);
    if (!trail) return;
    // Moved first and cleared after, so that no streak is left from the old place to the new one.
    trail->GetTransform().SetPosition(m_worldPos);
    trail->Clear();
}

}  // namespace SIMMERLY
