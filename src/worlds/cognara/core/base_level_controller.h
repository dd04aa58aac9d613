#pragma once

#include <vector>

#include "framework/sound/sound_string.h"
#include "worlds/cognara/core/cognara_draggable_item.h"
#include "worlds/cognara/level_data.h"

class TutorialControllerBase;

namespace Cognara {

class LevelComplete;
class CognaraTutorial;

/// What every level's controller shares: its start once the loading screen has gone, the steps that the usage log
/// counts, and its ending: the end screen, a pause, and the next level.
class BaseLevelController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BaseLevelController>& type);

    void Event_StartNewAction();
    void SendEvent_CurrentActionFinished(bool sendTime = true);
    /// Once, however many ways the level reaches it.
    void PlayEnding();
    void PlayEnding(float delay);
    static bool CheckCanLoad(const Engine::AssetRef<LevelData>& level);
    void StartTutorial();
    void StopTutorial();
    bool Finished() const { return m_finished; }

    /// Deals the first set of items; each level has its own.
    virtual void StartNewGame() {}
    /// Before the wait for the loading screen.
    virtual void OnStart() { Event_StartNewAction(); }

    Engine::Ref<LevelComplete> completed;
    Engine::Ref<TutorialControllerBase> tutorialController;
    std::vector<Engine::Ref<CognaraDraggableItem>> items;
    Engine::AssetRef<LevelData> thisLevel, nextLevel, firstLevel;
    SoundString scaleSound, unscaleSound, jumpSound, rewardSound, failSound, gameFinishedSound;
    float timeInEndScreenBeforeLoading = 3;  ///< seconds

    int currentActionForAnalyticsIndex = 1;

protected:
    void Wake() override;
    void Start() override;

private:
    Engine::Task<> StartLevel();
    Engine::Routine ShiftScene();

    bool m_finished = false;
};

}  // namespace Cognara
