/*
 * Waits for the vehicle, gathers the marked objects once, and from then on switches them by their
 * distance along x alone. Time for the first pass counts only while there is a vehicle. Later
 * passes depend on where the vehicle is, so one that stands still causes no further switching.
 * Objects marked after the first pass are not in the list.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/activate_objects_manager.h"

#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kFirstPassSeconds = 5;
constexpr float kWindowLength = 3;  // units past a multiple in which the vehicle counts as being there

}  // namespace

ENGINE_REGISTER(ActivateOnDistance);

void ActivateObjectsManager::Describe(Type<ActivateObjectsManager>& type) {
    type.Field("updateDistance", &ActivateObjectsManager::updateDistance);
    type.Field("distance", &ActivateObjectsManager::distance);
}
ENGINE_REGISTER(ActivateObjectsManager);

void ActivateObjectsManager::Update() {
    const auto car = Managers::DataDunmarrow::GetCar();
    if (!car) return;
    const float carX = car->GetTransform().Position().x;
    if (!firstStartDone) return TakeStock(carX);

    // With 200, an x of 401 leaves 1 and counts, while 399 leaves 199 and does not. The remainder
    // keeps its sign, so abs lets -401 count too.
    const bool inWindow = std::abs(std::fmod(carX, float(updateDistance))) < kWindowLength;
    if (inWindow && !calculated) {
        SwitchObjects(carX);
        QY::Trace("Debug", "activating objects");
    }
    // Cleared on leaving the window, so that the next multiple switches again.
    calculated = inWindow;
}

void ActivateObjectsManager::TakeStock(float carX) {
    timer += Time::Delta();
    if (timer <= kFirstPassSeconds) return;
    activateOnDistanceSceneObjects = FindComponents<ActivateOnDistance>();
    SwitchObjects(carX);
    firstStartDone = true;
}

void ActivateObjectsManager::SwitchObjects(float carX) {
    for (const auto& object : activateOnDistanceSceneObjects) {
        if (object) object->SetActive(std::abs(carX - object->GetTransform().Position().x) < float(distance));
    }
}

}  // namespace DM
