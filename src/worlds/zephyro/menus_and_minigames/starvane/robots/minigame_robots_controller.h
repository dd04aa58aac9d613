#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "worlds/zephyro/menus_and_minigames/starvane/hints/minigames_tuto.h"
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_item.h"
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_selector.h"

/// A robot built from a head, a body and legs, each chosen in its strip. The validate button puts it together, it
/// wiggles, and from a moment later any touch takes it apart for another. There is no score and no end.
class MinigameRobotsController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<MinigameRobotsController>& type);

    /// Points the hand at the arrows until they have been tried, then at the validate button until it is used.
    void SetTutorial();
    void Selector_OnTouched();
    /// Builds the robot when every strip has settled on a part; otherwise nothing moves.
    void TryValidate();
    bool TrySetupItem(Engine::Ref<MinigameRobotsItem> item, Engine::Ref<Engine::Transform> container);
    void OnRobotComplete();
    void AddTouchListener();

    /// Any touch, once the robot stands: it comes apart.
    void OnTouchBegan(Engine::Vec3 worldPos) override;

    Engine::Ref<MinigameRobotsSelector> headSelector, bodySelector, legsSelector;
    Engine::Ref<Engine::Transform> headContainer, bodyContainer, legsContainer;
    Engine::Ref<Engine::SceneObject> resultContainer;
    Engine::Ref<Engine::ParticleSystem> resultParticles;  ///< optional
    Engine::Ref<Engine::SpriteRenderer> spriteDim;        ///< optional
    Engine::Ref<Engine::Button> validateButton;
    Engine::Ref<starvane_MinigamesTuto::MinigamesMultitouchPosition> tuto;
    std::string selectedSpriteLayer = "Effects";
    SoundString sfxEnding, sfxRobotComplete, sfxReset;

    Engine::Ref<Engine::Transform> headPivot, legsPivot;
    Engine::Ref<MinigameRobotsItem> headItem, bodyItem, legsItem;
    bool isTutoValidadeDone = false;
    bool isTutoSwitchItemDone = false;
    bool m_listenerAdded = false;

private:
    static constexpr float kAssembleSeconds = 1, kLegsAssembleSeconds = 1.2f;
    static constexpr float kCompleteAt = 1.2f, kListenAt = 3;
    static constexpr float kWiggleDegrees = 25, kWiggleHalfSwingSeconds = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void Reset();
    void Subscribe(bool subscribe);
    void SetSelectorsTouchable(bool touchable);
    Engine::Vec3 ValidatePosition() const;
    Engine::Sequence Wiggle(Engine::Ref<Engine::Transform> pivot) const;
    static Engine::Ref<MinigameRobotsItem> ChoiceOf(const MinigameRobotsSelector& selector);

    float m_dimAlpha = 1;
    bool m_subscribed = false;
    Engine::Sequence m_assembly;
};
