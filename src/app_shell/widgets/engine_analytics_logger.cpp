/*
 * Passes calls from scene data straight on to the static functions of the analytics manager. The
 * operations use nothing of the component itself, so any instance will do for them. Its two fields
 * matter only to Start, which can report a level without being called from data.
 */
#include "engine/scene/behaviour.h"
#include "framework/analytics/engine_analytics_manager.h"

using namespace Engine;

/// Lets scene data report levels and actions. The analytics manager decides what is sent.
class EngineAnalyticsLogger : public Behaviour {
public:
    static void Describe(Type<EngineAnalyticsLogger>& type) {
        using Self = EngineAnalyticsLogger;
        type.Field("logLevelOnStart", &Self::logLevelOnStart);
        type.Field("levelName", &Self::levelName);
        // Manager is declared further down, which works because function bodies inside a class see
        // all of its members.
        type.Operation("LogLevelStart", [](Self&, std::string level) { Manager::SendEvent_LevelStart(level); });
        // Shares its name with the operation above and differs in its parameters, so renaming one
        // means looking at both.
        type.Operation("LogLevelStart",
                       [](Self&, std::string level, bool sendLastLevelFinished, bool lastLevelWasQuit) {
                           Manager::SendEvent_LevelStart(level, sendLastLevelFinished, lastLevelWasQuit);
                       });
        type.Operation("LogLevelQuit", [](Self&, std::string reason) { Manager::SendEvent_LevelQuit(reason); });
        type.Operation("LogLevelQuitByBackButton", [](Self&) { Manager::SendEvent_LevelQuit("back_button"); });
        // Names no level, and so leaves it to the manager which one is meant; the next operation
        // names it.
        type.Operation("LogLevelComplete", [](Self&) { Manager::SendEvent_LevelComplete(); });
        type.Operation("LogLevelComplete", [](Self&, std::string level) { Manager::SendEvent_LevelComplete(level); });
        type.Operation("StartActionWithTime", [](Self&, std::string action) { Manager::StartActionWithTime(action); });
        type.Operation("LogCurrentActionComplete", [](Self&) { Manager::SendEvent_ActionCompleteCurrentWithTime(); });
    }

    bool logLevelOnStart = false;
    std::string levelName = "Main_Menu";

private:
    using Manager = QY::EngineAnalyticsManager;

    void Start() override {
        // The two flags are sendLastLevelFinished and lastLevelWasQuit, so this start also reports
        // the level before it as quit.
        if (logLevelOnStart) Manager::SendEvent_LevelStart(levelName, true, true);
    }
};
ENGINE_REGISTER(EngineAnalyticsLogger);
