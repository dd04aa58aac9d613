#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_alien.h"

/// The aliens of a round, in the order in which they were set up, and the colour each wants.
using CratersRound = std::vector<std::pair<Engine::Ref<CratersMinigameAlien>, CratersMinigameColor>>;

/// A food at the side of the screen. A finger on it takes a copy, which follows the finger to an alien; the right alien
/// eats it, and anywhere else it flies back.
class CratersMinigameSidebarItem : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<CratersMinigameSidebarItem>& type);

    void Init(Engine::Ref<Engine::SceneObject> instanceTemplate, const CraterMinigameItemData* data,
              std::shared_ptr<CratersRound> alienColorPairs, float delay);
    void Disable();
    void AppearAnimation(float delay);
    CratersMinigameColor Color();
    const CraterMinigameItemData* ItemData() const { return itemData; }
    bool HoldsCopy() const { return bool(instance); }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    int uses = 0;               ///< aliens of the round that still want it
    float eatDistance = 0.5f;   // world units
    float eatAnimDuration = 1;  // seconds
    float eatAnimDelay = 0.5f;  // seconds
    Engine::Ref<Engine::SpriteRenderer> itemRenderer;
    Engine::Ref<Engine::Collider> touchCollider;
    SoundString onAppearSound, onTakenSound, onReturnToStartSound, onPlacedToAlienSound;

private:
    static constexpr float kTilt = 7.5f;  // degrees either way
    static constexpr float kWobbleSeconds = 0.85f;
    static constexpr float kAppearSeconds = 1;
    static constexpr float kStraightenSeconds = 0.25f;
    static constexpr float kFollowSeconds = 0.1f;  // smoothing of the copy under the finger
    static constexpr int kUpdatesBetweenEatTests = 3;
    static constexpr float kJumpHeight = 3.5f;
    static constexpr float kReturnSeconds = 0.5f, kPunchSeconds = 0.33f;

    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    void CreateIngredientInstance(Engine::Transform& model);
    void TryEat(Engine::Ref<CratersMinigameAlien> alien);
    void EatAnimation(Engine::Ref<Engine::SceneObject> target, Engine::Vec3 endPos);
    void ReclaimItemAnimation(Engine::Ref<Engine::SceneObject> currentInstance);
    void StartWobble();
    /// The icon, with whatever hangs below it.
    void ShowIcon(bool shown);
    CratersMinigameColor ColorOf(const Engine::Ref<CratersMinigameAlien>& alien) const;

    const CraterMinigameItemData* itemData = nullptr;
    Engine::Ref<Engine::SceneObject> instanceTemplate;
    Engine::Ref<Engine::SceneObject> instance;
    std::shared_ptr<CratersRound> alienColorPairs;
    std::vector<Engine::Ref<CratersMinigameAlien>> waitingAliens;
    int touchUpdatedTick = 0;
    Engine::Tween constRotationTweener;
    CratersMinigameColor _color = CratersMinigameColor::Null;
    Engine::Vec3 m_touchPos{0};
    Engine::Vec3 m_currentVelocity{0};
    Engine::Vec3 m_iconScale{1};  ///< what it grows back to, whatever it was doing
    float m_iconAlpha = 1;
    bool m_listening = false;
};
