#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/type.h"

namespace QY {
class CustomGoogleAnalyticsV4;
class GAManager;
}  // namespace QY

namespace WX {

/// How long the child stayed in the world, in all and on each kind of screen. It is written to "session.data" every
/// half minute, so that a killed app loses little, and reported at the next visit.
struct UserSessionInfoMarisel {
    static void Describe(Engine::Type<UserSessionInfoMarisel>& type);

    static constexpr float SECONDS_TO_SERIALIZE = 30;
    static constexpr char kNumber[] = "number";
    static constexpr char kRatio[] = "ratio";
    static constexpr char kSeconds[] = "seconds";
    static constexpr char kFileName[] = "session.data";

    bool IsInitialized() const { return init; }
    void StartSession(bool logLines = false);
    void UpdateSession(float deltaTime);
    void SerializeToJson() const;
    /// Reads the file in a later frame, then calls `onDeserialized`.
    Engine::Routine DeserializeFromJson(std::function<void()> onDeserialized);
    void CopyFrom(const UserSessionInfoMarisel& info);
    void LogSession(QY::CustomGoogleAnalyticsV4* tracker, bool logLines = false) const;
    void LogSessionEvent(QY::CustomGoogleAnalyticsV4& tracker, const std::string& eventAction, bool logRatioFromTotal,
                         float data, bool logLines) const;
    int64_t GetRatio(float timeInSession) const;
    static std::string FilePath();

    bool testLogSession = false;
    float SessionTimeTotal = 0;  ///< seconds, like the others
    float SessionTimeInMenus = 0;
    float SessionTimeInForParents = 0;
    float SessionTimeInOtherGames = 0;
    float SessionTimeInMap = 0;
    float SessionTimeInPaintshop = 0;
    float SessionTimeInMinigame = 0;
    float SessionTimeInSplashScreen = 0;

    bool init = false;
    float serializationCounter = 0;
    bool hasGAManager = false;  ///< the framework's analytics manager was there when the session started
};

}  // namespace WX
