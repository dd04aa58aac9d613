#pragma once

#include <string>

#include "engine/scene/template.h"
#include "worlds/zephyro/flight/flight_map/camera_zephyro_data.h"
#include "worlds/zephyro/flight/player/player_zephyro_data.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

namespace ZEPHYRO {

/// What the world is playing with: the plane, the player's and the camera's shared variables, and the map. Nothing of
/// it is stored; every visit starts from the initial plane and the asset's map code.
class GameZephyroState : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<GameZephyroState>& type);

    void AfterLoad() override;

    /// Once for the asset's life: starts from the initial plane.
    void Init();
    /// Asks for another plane. Its data loads by address, so the plane changes frames later; of several requests,
    /// only the last one's plane is ever put on.
    void ChangePlane(const std::string& playerCode);
    void OnPlaneLoaded(Engine::AssetRef<PlayerZephyroData> newPlane);
    void OnError(const std::string& path);

    /// The address of a plane's data, under the running edition's code.
    std::string PlaneAddress(const std::string& playerCode) const;
    const std::string& RequestedPlaneCode() const { return m_requestedCode; }

    Engine::AssetRef<PlayerZephyroData> InitialPlane;
    Engine::AssetRef<Engine::Template> PlayerTemplate;
    Engine::AssetRef<PlayerZephyroModularData> PlayerModules;
    Engine::AssetRef<CameraZephyroData> CamModules;
    std::string CurrentMapCode = "day";
    bool loadFromAddressables = true;
    std::string ResourcesFolder = "Zephyro_Modular_Variables/Player_Zephyro/";
    Engine::AssetRef<PlayerZephyroData> CurrentPlane;

private:
    bool m_init = false;
    std::string m_requestedCode;  ///< the code asked for last, even when it was the current one
};

}  // namespace ZEPHYRO
