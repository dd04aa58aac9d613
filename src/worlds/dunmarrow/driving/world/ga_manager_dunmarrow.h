#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"

namespace DM {

/// How something timed has ended.
enum class LogEventCallback { Return = 0, Finished = 1, Exit_Game = 0 };

}  // namespace DM

namespace DM::Managers {

/// Counts the game time that the child spends on one thing.
struct EventWithTimer {
    void SetPaused(bool value) { paused = value; }
    void UpdateTimer(float deltaTime) { timer += paused ? 0 : deltaTime; }
    float GetTime() const { return timer; }

    std::string eventName;
    float timer = 0;  ///< seconds
    bool paused = false;
};

/// Times the game mode, the road, its work sites and the minigames, and reports each as it ends.
class GaManagerDunmarrow : public Singleton<GaManagerDunmarrow> {
public:
    // Starting a road or a mode ends the one before, with `callbackLog`. Both also end the work sites' timers.
    static void StartRoadLevel(const std::string& nameOfNewLevel,
                               LogEventCallback callbackLog = LogEventCallback::Return);
    static void EndRoadLevel(LogEventCallback callbackLog, bool logAsInt = true);
    static void StartRoadMode(bool isCity, LogEventCallback callbackLog = LogEventCallback::Return);
    static void EndRoadMode(LogEventCallback callbackLog, bool logAsInt = true);

    /// A minigame that is still being timed is dropped without a report.
    static void StartMinigameLevel(const std::string& minigameName, bool pauseRoadLevel = true);
    static void EndMinigameLevel(LogEventCallback callbackType, bool logAsInt = true);

    /// Only a timer on the list advances.
    static std::shared_ptr<EventWithTimer> StartEventInRoad(const std::string& name, bool addToDeletableList = true);
    static void EndEventInRoad(const std::string& name, bool removeFromList = true);
    static void EndDeletableEvents();

    static void LogSelectedObject(std::string_view sceneName, std::string_view objectName);

    // These only leave a line in the developer log.
    static void SetCurrentScreen(std::string_view screenName, ScreenTypeDunmarrow screenType);
    static void LogGoogleAnalytics(std::string_view action, std::string_view label, int value);
    static void LogSystemLanguage();
    static void LogAgeFromUserInfo();
    static void LogGenderFromUserInfo();

    std::optional<EventWithTimer> currentRoadLevelEvent;
    std::optional<EventWithTimer> currentGameModeEvent;
    std::optional<EventWithTimer> currentMinigameEvent;
    std::vector<std::shared_ptr<EventWithTimer>> deletableTimers;

private:
    /// The instance, made if there is none.
    static GaManagerDunmarrow& Ensure();

    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace DM::Managers
