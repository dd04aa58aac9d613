/*
 * Loads the player's vehicle and tells waiting code when it is there. A request passes from
 * InstantiateCar through LoadCar to an asynchronous load, which ends in OnCarLoaded or
 * OnCarFailed. The vehicle becomes the player's in SetPlayerCar, which fills selectedCar and calls
 * the waiting listeners. Those listeners are kept in engine state and not in the singleton, so
 * they can be added before the instance exists.
 */
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/content/addressables_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/vehicle/set_as_player_car_dm.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"

using namespace Engine;

namespace DM::Managers {
namespace {

constexpr char kSettingsAddress[] = "DunmarrowSettings";
constexpr char kCityVehicle[] = "Hexley_Minigames";

struct Waiting {
    Event<Ref<WheelJointCarMovement>> onCarSet;
};

}  // namespace

void DataDunmarrow::Describe(Type<DataDunmarrow>& type) {
    type.Field("carID", &DataDunmarrow::carID);
    type.Field("mapID", &DataDunmarrow::mapID);
    type.Field("disguiseID", &DataDunmarrow::disguiseID);
    type.Field("isMinigameMap", &DataDunmarrow::isMinigameMap);
}
ENGINE_REGISTER(DataDunmarrow);

void DataDunmarrow::OnCreated() {
    // This count lets LoadCar notice that a scene was unloaded while its load was under way.
    Scenes::OnUnloaded().Add(this, [this] { ++m_scenesLeft; });
    QY::AddressablesManager::LoadAssetAsync<DunmarrowSettingsDataAsset>(
        std::string(kSettingsAddress),
        {this, [this](AssetRef<DunmarrowSettingsDataAsset> loaded) { gameData = loaded; }});
}

Ref<WheelJointCarMovement> DataDunmarrow::GetCar() { return Instance() ? Instance()->selectedCar : nullptr; }

bool DataDunmarrow::PlayerIsCollider(const Collider& collider) {
    constexpr LayerMask kBodies = Constants::Layers::CarBodyMask | Constants::Layers::PNJMask;
    const Ref<WheelJointCarMovement> car = GetCar();
    // The layer alone is not enough, since other objects may share it, so the collider's root must
    // also be the car itself. Both layers are accepted because SetCarried moves the body to the
    // PNJ layer while it is lifted.
    return car && kBodies.Contains(collider.Layer()) && &collider.GetTransform().Root() == &car->GetTransform();
}

Event<Ref<WheelJointCarMovement>>& DataDunmarrow::OnCarSet() { return State<Waiting>().onCarSet; }

void DataDunmarrow::InstantiateCar(OnCar onCarSet) {
    const Ref<DataDunmarrow> data = Instance();
    // The hero truck is not in carNames, so it is passed as a list of one with index 0.
    if (data->carID == -1) return InstantiateCar(0, {kCityVehicle}, kDrivablesFolder, onCarSet);
    InstantiateCar(data->carID, data->carNames, kDrivablesFolder, onCarSet);
}

void DataDunmarrow::InstantiateCar(int index, const std::vector<std::string>& carsList, const std::string& path,
                                   OnCar onCarSet) {
    // The path must end in a slash. With the default names, index 2 gives the folder followed by
    // "Pelleteuse.prefab". An index outside the list makes at() throw.
    Instance()->LoadCar(path + carsList.at(index) + ".prefab", onCarSet);
}

void DataDunmarrow::LoadCar(std::string address, OnCar onCarSet) {
    // Added before the load starts, so the listener is already waiting however soon the vehicle
    // arrives.
    if (onCarSet) OnCarSet().Add(onCarSet);
    // Captures the count at the time of the request and compares it with the live one later: asked
    // at 4 and finished at 5, the result is ignored.
    const auto inSameScene = [this, scenesLeft = m_scenesLeft] { return scenesLeft == m_scenesLeft; };
    const auto onLoaded = [inSameScene](AssetRef<Template> vehicle) {
        if (inSameScene()) OnCarLoaded(vehicle);
    };
    const auto onFailed = [this, inSameScene] {
        if (inSameScene()) OnCarFailed();
    };
    QY::AddressablesManager::LoadTemplateAsync(std::move(address), {this, onLoaded}, {this, onFailed});
}

void DataDunmarrow::OnCarLoaded(const AssetRef<Template>& vehicle) {
    const Ref<SceneObject> car = Instantiate(vehicle);
    // The player's own vehicles say so themselves; a friend's, washed in the car wash, does not.
    if (!car->GetComponent<SetAsPlayerCarDM>()) DeclarePlayerCar(car->GetComponent<WheelJointCarMovement>());
}

void DataDunmarrow::OnCarFailed() {
    // Without this, listeners waiting for the failed vehicle would be called with whichever
    // vehicle is set next.
    OnCarSet().Clear();
    if (Scenes::Find(Constants::Scenes::Road)) Tools::Scenes::FallBackToGarage();
}

void DataDunmarrow::DeclarePlayerCar(Ref<WheelJointCarMovement> playerCar) {
    if (Instance()) return Instance()->SetPlayerCar(playerCar);
    OnInitializedSingleton().Add(playerCar, [playerCar] { Instance()->SetPlayerCar(playerCar); });
}

void DataDunmarrow::SetPlayerCar(Ref<WheelJointCarMovement> playerCar) {
    // Stored before the listeners run, so one that calls GetCar already gets the new vehicle.
    selectedCar = playerCar;
    OnCarSet().InvokeAndClear(playerCar);
}

void DataDunmarrow::AddOnCarSetListener(OnCar action) {
    if (selectedCar) return action(selectedCar);
    if (action) OnCarSet().Add(action);
}

void DataDunmarrow::ResetCamAndPlayerPos() { carPos = cameraPos = Vec3(0); }

void DataDunmarrow::RestartSaveParams() {
    // Done before the instance check, so the sounds are unloaded even when there is no world data.
    if (const auto sounds = QY::SoundManager::Instance()) sounds->UnloadSoundsAndLoopSounds();
    const Ref<DataDunmarrow> data = Instance();
    if (!data) return;
    // Not a return to the initial values: carID starts at 0 but becomes -1 here. The fields
    // lastCarID, lastMapID and disguiseIDtmp keep what they hold.
    data->carID = data->mapID = data->pnjIndex = -1;
    data->disguiseID = 0;
    data->firstEnteredMinigame = false;
    data->ResetCamAndPlayerPos();
}

}  // namespace DM::Managers
