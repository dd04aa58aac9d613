#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"

// Components that tell the world's analytics of screens and clicks.
namespace DM {

/// On a button: reports its clicks.
class LogCloudClick : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LogCloudClick>& type);

    void OnButtonClicked() { CloudAnalytics::LogEvent(message); }

    std::string message = "click";

private:
    void Start() override;
};

/// For events in data to call.
class LogOtherGamesCloudClick : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LogOtherGamesCloudClick>& type);

    void LogCloudClick(const std::string& message) { CloudAnalytics::LogEvent(message); }
};

/// Names the screen as its scene starts.
class SetCloudScene : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetCloudScene>& type);

    std::string screenName = Constants::Cloud::kScreenMenu;
    ScreenTypeDunmarrow screenType = ScreenTypeDunmarrow::Menu;

private:
    void Start() override;
};

/// On a button: names the screen that it opens.
class SetPopupPanelTargetScreen : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetPopupPanelTargetScreen>& type);

    void OnButtonClicked() { CloudAnalytics::currentCloudScreen() = newScreenName; }

    std::string newScreenName = "forParents";

private:
    void Start() override;
};

}  // namespace DM
