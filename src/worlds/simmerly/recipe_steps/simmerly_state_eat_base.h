#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_eat_updater.h"
#include "worlds/simmerly/recipe_steps/simmerly_hero.h"

namespace SIMMERLY {

/// The end of a recipe: a hero, picked at random, sits by the dish and the child feeds it, bite by bite.
class SimmerlyStateEatBase : public SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStateEatBase>& type);

    bool IsLastBite() const { return currentCroc >= numberOfBites; }
    void CompleteStepAsync(float timeBeforeNextStep) override;

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    QY::Modular::TransformReference fullDishResult;
    QY::Modular::TransformReference eatableDishResult;
    Engine::Ref<Engine::Transform> dishParentPositioner;
    Engine::Ref<SimmerlyEatUpdater> eatUpdater;
    Engine::Ref<Engine::Collider> ingredientCollider;
    Engine::Ref<Engine::Transform> heroParent;
    std::vector<QY::Modular::StringParam> heroPoolAddresses;
    bool setRendsVisibleOutsideMask = true;
    bool shakeEatable = true;
    int numberOfBites = 5;
    Engine::Vec2 scaleEffect{0, 0};
    Engine::Ref<Engine::ParticleSystem> fxBiteParticles;
    std::vector<SoundString> fxBiteSounds;

protected:
    void OnStepLaunched() override;
    /// Both the hero and the dish are there: the variants start from here, not from the appearing.
    virtual void OnHeroReady() {}
    void OnGameplayStarted() override {
        m_gameplayStarted = true;
        TryStartEating();
    }

    virtual void Bite();
    virtual void CheckEnd();
    void SetEatRendsVisibleOutsideMask();
    bool HeroContains(Engine::Vec3 point) const;

    Engine::Ref<SimmerlyHero> hero;
    bool isEating = false;
    bool isTouched = false;
    int currentCroc = 0;
    float distanceScaleEffect = 0;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> maskableRenderers;
    int tries = 0;
    bool blocked = false;  ///< after the last bite: nothing more is taken

private:
    Engine::Task<> LoadHeroAsync();
    void Hero_OnBiteCompleted();
    void TryStartEating();
    bool PlaceDish();

    bool m_gameplayStarted = false;
    bool m_dishPlaced = false;
    bool m_started = false;
};

}  // namespace SIMMERLY
