#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "framework/core/device_system_info.h"
#include "framework/core/singleton.h"
#include "framework/core/user_data.h"

namespace QY {

/// Holds the user data, the device information, the language codes and the game's shared random generator.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr char DefaultLanguage[] = "ENG";

    static void Describe(Engine::Type<DataManager>& type);

    /// Null without a data manager.
    static UserData* UserInfo();
    static void SetUserInfo(const UserData& data);

    /// The device's language, once `ReloadSystemInfo` has run.
    static std::string Language();
    static std::string SystemLanguage();
    /// The selected language in capitals, "FRENCH". This and the two-letter code are fixed at their first reading.
    static std::string CompleteLanguage();
    static std::string TwoCharLanguage();
    /// "FRA". It follows the selected language.
    static std::string ThreeCharLanguage();

    /// What the last online check found.
    static bool IsOnline();
    static void SetIsOnline(bool online);

    static bool IsSystemInfoInitalized();
    static void ReloadSystemInfo();

    static void RestartRandomSeed(bool useCustomSeed = false, int seed = 0);
    static int GetRandomRange(int minInclusive, int maxExclusive);
    /// In steps of 0.001.
    static float GetRandomRange(float minInclusive, float maxExclusive);

    static void AddActiveRoutine(Engine::RoutineHandle routine);
    static void StopActiveRoutines();

    /// Opens the welcome questions.
    void StartUserSurvey();
    /// For subscribing once to `ScenesManager::OnSceneLoaded`.
    void StartSurveyAfterSceneLoaded(std::string name);

    DeviceSystemInfo systemInfo;
    UserData userInfo;
    std::string welcomeSurveyResourcesPath = "Prefabs/Menus/StartQuestionsCanvas";
    bool useCustomSeed = false;
    int customSeed = 0;
    bool OfflineMode = false;  ///< for developers: the online check asks nobody
    Engine::Event<> OnSystemInfoLoadedCallback;

private:
    void OnCreated() override;

    std::vector<Engine::RoutineHandle> m_currentRoutines;
    bool localInfoInit = false;
    Engine::RandomGenerator globalRandom{0};
};

}  // namespace QY
