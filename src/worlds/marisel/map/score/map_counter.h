#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

/// Counts, for analytics, the stars taken on a map and the time spent in its two menus.
class MapCounter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapCounter>& type);

    void MapMenuOpened();
    void MapMenuClosed(bool returned);
    void MinigameMenuOpened();
    void MinigameMenuClosed(bool returned);
    void SetCollectedStars(int currentScore) { collectedStars = currentScore - m_startStars; }

    std::string mapCode = "map_";
    float timeInSelectMinigamesMenu = 0;  ///< seconds
    float timeInSelectMapMenu = 0;
    int collectedStars = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool m_inMapMenu = false;
    bool m_inMinigameMenu = false;
    int m_startStars = 0;
};

/// Counts, for analytics, the games played in a minigame, their times and the stars taken.
class MinigameCounter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameCounter>& type);

    void StartNewGame();
    void LogSessionFinished();
    void SetCollectedStars(int currentScore) { collectedStars = currentScore - startStars; }

    std::string minigameCode = "minigame_";
    int totalTimesPlayed = 0;
    float currentGameTime = 0;
    int collectedStars = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int startStars = 0;
};

}  // namespace WX
