#pragma once

#include <map>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "worlds/sirenford/menus/car_swipe_selector.h"
#include "worlds/sirenford/menus/player_selector_sirenford.h"

/// The selection screen: the carousel of trucks, where only the one in front can be tapped, and the panel of maps
/// that slides up once a truck is chosen.
class GameSelectorControllerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameSelectorControllerSirenford>& type);

    void ToggleMap();
    void ToggleMap(bool state);
    void ConfirmFocusedCar();
    void PlayRandomJump();
    void StopRandomJump();
    void SetCarSelectorsEnabled(bool enabled);

    std::vector<Engine::Ref<Engine::Collider>> m_carSelectorColliders;
    std::vector<Engine::Ref<Sirenford::PlayerSelectorSirenford>> m_playerSelectors;
    Engine::Ref<Engine::ParticleSystem> m_vehicleSelectionParticles;
    bool useSwipeSelector = false;
    Engine::Ref<CarSwipeSelector> selector;
    Engine::Ref<Engine::Button> btnConfirmSelection;
    Engine::Ref<Engine::RectTransform> levelSelectContainer;
    Engine::Ref<Engine::CanvasGroup> backgroundGroup;
    float mapAnimationSpeed = 0.75f;  ///< seconds
    bool mapOpen = false;

private:
    static constexpr float kJumpPeriod = 5;         ///< seconds between idle jumps
    static constexpr float kFirstJumpTimer = 2.5f;  ///< so that the first comes 2.5 s after the start

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<Engine::TweenPlayer> m_btnConfirmSelectionAnim;
    std::map<Engine::Ref<Engine::Transform>, Engine::Ref<Sirenford::PlayerSelectorSirenford>> transformSelectorPairs;
    float m_timer = kFirstJumpTimer;
};
