#pragma once

#include <string>

namespace QY {

/// The kinds of screen. Reports carry these names, "NULL" among them.
enum class ScreenType {
    splash_screen,
    main_menu_screen,
    map_screen,
    paintshop_screen,
    minigame_screen,
    for_parents_screen = 6,
    other_games_screen,
    NULL_,
    like_screen,
    calculator_screen,
    loading_screen,
    other_screen,
    channel_selector_screen,
    music_screen,
    video_player_screen,
    video_selector_screen,
    Game,
    Menu,
    Others,
};

namespace Interfaces {

/// A world's own screen analytics, which `GAManager` keeps informed.
class IGoogleAnalyticsLogger {
public:
    virtual void LogCurrentScreen() = 0;
    virtual void OnCurrentScreenChanged(ScreenType currentScreen) = 0;
    /// An action or a panel has begun, and the child has come back from it.
    virtual void LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName) = 0;
    virtual void LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName) = 0;
    virtual void OnSceneLoadedSetCurrentScenePlusLogs(const std::string& sceneName) = 0;
    virtual void BeforeSceneLoadedLogs(const std::string& sceneName) = 0;

protected:
    ~IGoogleAnalyticsLogger() = default;
};

}  // namespace Interfaces

}  // namespace QY
