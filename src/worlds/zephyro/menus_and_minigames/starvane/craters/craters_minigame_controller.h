#pragma once

#include <memory>
#include <vector>

#include "engine/particles/particle_system.h"
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_sidebar_item.h"
#include "worlds/zephyro/menus_and_minigames/starvane/hints/minigames_tuto.h"

/// Rounds without end of hungry aliens: each round a few rise from their craters, the foods they want line up at the
/// side, and once all have eaten they bounce, sink away and others come.
class CratersMinigameController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CratersMinigameController>& type);

    /// Until the first alien in a visit is fed, the hand shows how.
    static inline bool isTutorialDone = false;

    /// Starts a round.
    void Init();
    void SetTuto();
    void CompleteMinigame();
    void Alien_OnFinished(Engine::Ref<CratersMinigameAlien> alien);

    int AlienCount() const { return alienCount; }
    const CratersRound& Round() const { return *dictionaryColorAlien; }

    std::vector<Engine::Ref<CratersMinigameAlien>> aliens;
    std::vector<Engine::Ref<CratersMinigameSidebarItem>> sidebarItems;  ///< from the top down
    std::vector<Engine::AssetRef<CraterMinigameItemData>> itemDatas;
    Engine::Ref<Engine::SceneObject> instanceTemplate;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particlesWin;
    Engine::Ref<starvane_MinigamesTuto::MinigamesClassicDragTuto> tutoDrag;
    int minAliens = 2, maxAliens = 4;
    float endingAnimationTime = 1;  ///< seconds between one round and the next
    SoundString sfxGameStartSource, sfxGameCompleteSource;

private:
    // Where the foods stand, in percent of the view's height from the bottom.
    static constexpr float kFirstFoodMost = 40, kFirstFoodLeast = 20;
    static constexpr float kFoodStepMost = 50, kFoodStepLeast = 30;
    static constexpr float kHighestFood = 80;
    // Seconds between one appearance and the next.
    static constexpr float kAlienStagger = 0.4f, kSidebarAfterAliens = 0.33f, kFoodStagger = 0.4f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<const CraterMinigameItemData*> ChooseFoods(int count) const;
    void PlaceSidebar(float delay);

    int aliensComplete = 0;
    int alienCount = 0;
    std::shared_ptr<CratersRound> dictionaryColorAlien = std::make_shared<CratersRound>();
    Engine::Vec3 startPositionTuto{0}, endPositionTuto{0};
    bool lastIsTutorialDone = false;
    Engine::RoutineHandle m_nextRound;
};
