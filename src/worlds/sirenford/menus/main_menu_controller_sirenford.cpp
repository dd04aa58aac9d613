/*
 * Loads a random truck for the menu, strips what the menu does not use, sets it on the ground and
 * then ends the loading animation. Open drives the order: it waits for the load, places the truck
 * if there is one, raises the ready event and lets a frame pass. The vehicle field carries the
 * result from the loading step to the placing step, and null there means that no truck could be
 * used.
 */
#include "worlds/sirenford/menus/main_menu_controller_sirenford.h"

#include "app_shell/widgets/setters/set_modular_position_same_as_transform.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "framework/core/data_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/sirenford/map_generation/map_generation_tools.h"
#include "worlds/sirenford/truck/player_movement_sirenford.h"

using namespace Engine;

namespace Sirenford {

void MainMenuControllerSirenford::Describe(Type<MainMenuControllerSirenford>& type) {
    using Self = MainMenuControllerSirenford;
    type.Field("characters", &Self::characters);
    type.Field("modularPlayerPosition", &Self::modularPlayerPosition);
    type.Field("onMapReadyEvent", &Self::onMapReadyEvent);
    type.Field("vehicleSpeed", &Self::vehicleSpeed);
    type.Field("vehicleContainer", &Self::vehicleContainer);
    type.Field("groundLayer", &Self::groundLayer);
}
ENGINE_REGISTER(MainMenuControllerSirenford);

Routine MainMenuControllerSirenford::Open() {
    co_await InstantiateRandomCharacterAsync();
    // PlaceVehicleOnGround uses vehicle without a check, so this test guards it when loading has
    // failed.
    if (vehicle) PlaceVehicleOnGround();
    if (onMapReadyEvent) onMapReadyEvent->Raise();
    // The loading animation stays up one frame longer, so listeners to the event get a frame to
    // act behind it.
    co_await NextFrame();
    if (const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();
}

/// Without a truck the menu still opens.
Task<> MainMenuControllerSirenford::InstantiateRandomCharacterAsync() {
    // Unset entries are dropped from the list itself first, so the drawn index cannot land on one
    // and the size used as the range is right.
    std::erase_if(characters, [](const AssetRef<CharacterData>& character) { return !character; });
    if (characters.empty()) co_return Log::Error("The menu has no truck to show");
    const int index = QY::DataManager::GetRandomRange(0, static_cast<int>(characters.size()));
    const AssetRef<Template> truck =
        co_await MapGenerationTools::LoadPlayerAsync(characters[index]->templatePath.Value());
    if (!truck) co_return Log::Error("The menu's truck could not be loaded");
    const Ref<SceneObject> instance =
        Instantiate(truck, {.parent = vehicleContainer, .position = Vec3(0), .rotation = Quat(1, 0, 0, 0)});
    vehicle = instance ? instance->GetComponent<QY::Cars::CarPhysicsController>() : nullptr;
    if (!vehicle) co_return Log::Error("The menu's truck has no car physics");
    vehicle->SetTargetSpeed(vehicleSpeed, 1);
    vehicle->DestroyEngineSound(true);
    // The joint and the movement component are removed if present; the target speed set above on
    // the car physics stays in force.
    if (const auto joint = instance->GetComponent<TargetJoint>()) Destroy(joint);
    if (const auto movement = instance->GetComponent<PlayerMovementSirenford>()) Destroy(movement);
    instance->AddComponent<SetModularPositionSameAsTransform>(
        [this](SetModularPositionSameAsTransform& follower) { follower.position = modularPlayerPosition; });
}

void MainMenuControllerSirenford::PlaceVehicleOnGround() {
    const QY::Cars::WheelInfo* front = vehicle->FrontWheel;
    if (!front || !front->wheelTransform) return;
    const Vec3 wheel = front->wheelTransform->Position();
    // The ray starts 10 units above the front wheel and runs 20 down, so it finds ground up to 10
    // units above or below the wheel's centre.
    const PhysicsHit hit =
        Physics::Raycast({wheel.x, wheel.y + GROUND_RAYCAST_DIST}, {0, -1}, 2 * GROUND_RAYCAST_DIST, groundLayer);
    if (!hit) return Log::Error("No ground found in {}", Codec<LayerMask>::Write(groundLayer).ToString());
    const float radius = front->circleCollider2D ? front->circleCollider2D->Radius() : 0;
    const Vec3 at = vehicle->GetTransform().Position();
    // The height of the truck's origin above the wheel's lowest point, raised by a fifth. With the
    // origin 1 above the wheel's centre, a radius of 0.5 and a scale of 1, it is 1.5 * 1.2 = 1.8
    // above the hit. Without a wheel collider the radius counts as 0.
    const float height = (at.y - wheel.y + radius * front->wheelTransform->LocalScale().y) * kRestHeightShare;
    vehicle->GetTransform().SetPosition({hit.point.x, hit.point.y + height, 0});
}

}  // namespace Sirenford
