#pragma once

#include <vector>

#include "framework/modular/game_event.h"
#include "framework/utilities/car_physics_controller.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// Puts a truck drawn by chance on the menu's ground and lets it drive, then lifts the loading screen.
class MainMenuControllerSirenford : public Engine::Behaviour {
public:
    static constexpr float GROUND_RAYCAST_DIST = 10;  ///< world units above the front wheel

    static void Describe(Engine::Type<MainMenuControllerSirenford>& type);

    Engine::Task<> InstantiateRandomCharacterAsync();
    void PlaceVehicleOnGround();

    std::vector<Engine::AssetRef<CharacterData>> characters;
    Engine::AssetRef<QY::Modular::Vector3Variable> modularPlayerPosition;
    Engine::AssetRef<QY::Modular::GameEvent> onMapReadyEvent;
    float vehicleSpeed = 1000;
    Engine::Ref<Engine::Transform> vehicleContainer;
    Engine::LayerMask groundLayer;
    Engine::Ref<QY::Cars::CarPhysicsController> vehicle;

private:
    static constexpr float kRestHeightShare = 1.2f;

    void Start() override { StartRoutine(Open()); }
    Engine::Routine Open();
};

}  // namespace Sirenford
