#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

namespace Engine {
class Template;
}

class ZevivoduvObjectToCleanV2;
class ZevivoduvRollcleanerV2;
class ZevivoduvShowerControllerV2;

/// The car wash's rounds: a vehicle rolls in, the roller soaps it, the shower rinses it, and it drives off for the
/// next. The first vehicle of a visit is the child's own when the plane names one.
class ZevivoduvMinigameControllerV2 : public Engine::Behaviour {
public:
    enum class State { instantiate, soaking, placeShower, showering, playEnding, waiting };
    using Names = std::vector<Engine::AssetRef<QY::Modular::StringVariable>>;

    static void Describe(Engine::Type<ZevivoduvMinigameControllerV2>& type);

    void AssignComponents();
    void OnObjectToCleanLoaded(Engine::AssetRef<Engine::Template> loaded);
    void StartRollCleanerState();

    int RoundsPlayed() const { return m_roundsPlayed; }
    const std::string& LastObjectAddress() const { return m_lastObjectAddress; }
    /// No vehicle can be loaded any more in this visit.
    bool IsOutOfVehicles() const { return m_outOfVehicles; }

    bool useCurrentPlayerObjectToClean = true;
    std::string addressableTemplatesSharedPath = "Zephyro/Prefabs/Minigames/Zevivoduv/Objects_To_Clean/";
    Engine::AssetRef<QY::Modular::StringVariable> currentPlayerObjectToClean;
    Names objectsToClean;
    Engine::Ref<ZevivoduvShowerControllerV2> showerController;
    Engine::Ref<ZevivoduvRollcleanerV2> rollCleanerController;
    Engine::Ref<Engine::Transform> objectToCleanTargetPosition;
    Engine::Ref<Engine::Transform> objectToCleanStartOutsidePosition;
    Engine::Ref<Engine::Transform> objectToCleanEndOutsidePosition;
    float rollCleanerTakeoutSpeed = 5;
    float showerStartPlacingSpeed = 3;
    float showerLeavingPlacingSpeed = 4;
    float checkRollerDistanceFromLimit = 0.2f;
    std::string showerSound;
    float showerSoundVolume = 1;
    Engine::AssetRef<QY::Modular::StringVariable> analyticsLevelName;
    Names objectsAlreadyCleaned;
    State currentState = State::instantiate;
    Engine::Ref<ZevivoduvObjectToCleanV2> currentCleaningObject;

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    std::string LevelName() const;
    std::string ChooseName();
    void RequestVehicle();
    void OnObjectToCleanFailed(const std::string& name);
    void Drop(const std::string& name);

    int m_tick = 0;
    std::string m_lastObjectAddress;
    int m_roundsPlayed = 0;
    std::set<std::string> m_failed;  ///< names that could not be washed in this visit
    bool m_outOfVehicles = false;
};
