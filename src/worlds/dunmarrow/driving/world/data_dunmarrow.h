#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "worlds/dunmarrow/driving/world/dunmarrow_settings_data_asset.h"

namespace Engine {
class Collider;
}

namespace DM {
class WheelJointCarMovement;
}

namespace DM::Managers {

/// What the world remembers between its scenes, until the child goes back to the hub. Nothing of it is stored.
class DataDunmarrow : public Singleton<DataDunmarrow> {
public:
    using OnCar = Engine::Callback<Engine::Ref<WheelJointCarMovement>>;

    static constexpr char kDrivablesFolder[] = "Dunmarrow/Addressable_Resources/Prefabs/Drivables/";
    static constexpr char kPnjFolder[] = "Dunmarrow/Addressable_Resources/Prefabs/PNJ/";

    static void Describe(Engine::Type<DataDunmarrow>& type);

    /// The player's vehicle in the present scene, if it has one.
    static Engine::Ref<WheelJointCarMovement> GetCar();
    /// Whether it is the body of the player's vehicle, lifted or not.
    static bool PlayerIsCollider(const Engine::Collider& collider);

    /// Loads the chosen vehicle into the active scene and makes it the player's. A load that outlasts its scene is
    /// dropped. When the road's vehicle cannot be loaded, the child is taken back to the garage.
    static void InstantiateCar(OnCar onCarSet = {});
    static void InstantiateCar(int index, const std::vector<std::string>& carsList, const std::string& path,
                               OnCar onCarSet = {});
    static void OnCarLoaded(const Engine::AssetRef<Engine::Template>& vehicle);
    /// `SetPlayerCar`, now or as soon as the world's data exists.
    static void DeclarePlayerCar(Engine::Ref<WheelJointCarMovement> playerCar);
    /// Raised once and emptied when the player's vehicle is set.
    static Engine::Event<Engine::Ref<WheelJointCarMovement>>& OnCarSet();

    /// On the way to the garage: silences the road, and forgets the choices and the saved places.
    static void RestartSaveParams();

    /// Called at once while there is a vehicle, else with the next one.
    void AddOnCarSetListener(OnCar action);
    void SetPlayerCar(Engine::Ref<WheelJointCarMovement> playerCar);
    void ResetCamAndPlayerPos();

    int carID = 0;      ///< into `carNames`; -1 is the hero truck without a tool
    int mapID = -1;     ///< -1 is the city
    int pnjIndex = -1;  ///< into `pnjNames`; -1 until the road has chosen
    int disguiseID = 0;
    int disguiseIDtmp = 0;  ///< picked in the paint shop, and not yet confirmed
    bool isMinigameMap = false;
    std::vector<std::string> carNames{"Forreuse", "Bulldozer", "Pelleteuse", "Grue"};
    std::vector<std::string> pnjNames{"Wembo", "Quorrin", "Tassik", "Morvel", "Zinnet", "Pumble", "Pelloc", "Tobrik"};
    Engine::Ref<WheelJointCarMovement> selectedCar;
    std::string currentMinigamePath;
    Engine::Vec3 carPos{0};  ///< where the child left the road; zero is its start
    Engine::Vec3 cameraPos{0};
    int lastCarID = -1;  ///< what the road was last built with
    int lastMapID = -1;
    bool firstEnteredMinigame = false;
    Engine::AssetRef<DunmarrowSettingsDataAsset> gameData;  ///< empty for the first frames

private:
    void OnCreated() override;
    void LoadCar(std::string address, OnCar onCarSet);
    void OnCarFailed();

    int m_scenesLeft = 0;
};

}  // namespace DM::Managers
