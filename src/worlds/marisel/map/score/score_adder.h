#pragma once

#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"

namespace Engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace WX {

/// A star to collect. It spins where it was put, and when the submarine touches it or the child taps it, it adds to the
/// score, flies to the score and shrinks away back to its pool.
class ScoreAdder : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<ScoreAdder>& type);

    /// `moveSpeed` above 0 replaces its own; no target means the submarine.
    void Init(float newMoveSpeed, Engine::Ref<Engine::Transform> coinsGoToPosition, bool allowZoneSound);
    void ConsumeScore();
    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void ReleaseCoin();
    bool IsConsumed() const { return m_consumed; }
    /// How many times it has been put out: a pooled star comes back as another.
    int Placements() const { return m_placements; }

    int scoreToAdd = 1;
    Engine::Ref<Engine::SceneObject> spriteSceneObject;
    Engine::Ref<Engine::SceneObject> halo;
    Engine::Ref<Engine::ParticleSystem> starParticles;
    float moveSpeed = 1;  ///< world units a frame
    float timeToActivateCollider = 1;
    bool allowHexleyContact = false;
    bool constantRotation = true;
    bool rotateZAxis = false;
    float haloAmplitude = 0.5f;
    float haloFrequency = 0.5f;
    float haloMinScale = 0.5f;

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReleaseCoinOnSceneLoaded(const std::string&) { ReleaseCoin(); }
    /// A tap or a touch while the map's buttons are away brings them back.
    static void ShowButtonsIfHidden(bool activateCanvasOtherwise);

    bool m_consumed = false;
    int m_placements = 0;
    Engine::Ref<Engine::Collider> m_col2D;
    Engine::Tween m_rotationTween;
    Engine::Ref<Engine::Transform> m_coinsGoToPosition;
    Engine::Vec3 m_startSpriteScale{0};
    float m_sinus = 0;
    Engine::Ref<Engine::SpriteRenderer> m_sr;
    bool m_touchingPlayer = false;
};

/// Pops a few stars in a ring round itself, with sparkles and a sound.
class CoinSpawner : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CoinSpawner>& type);

    static constexpr char COIN[] = "coin";

    std::vector<Engine::Ref<ScoreAdder>> SpawnCoins(float randomMin, float randomMax,
                                                    Engine::Ref<Engine::Transform> coinsPosition);
    std::vector<Engine::Ref<ScoreAdder>> SpawnCoins();

    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Vec2 minMaxOfCoinsToSpawn{1, 4};
    float distanceFromCenter = 2;
    std::string spawnCoinsSound = "Paintshop/sfx_anim_star_collect_1";

private:
    void Start() override;

    Engine::Ref<Engine::Transform> coinsGoToPosition;
};

/// The stars that a minigame pays at its end: they pop, fly to the score and, unless told not to, collect themselves.
class MinigameRewardCoinsSpawner : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameRewardCoinsSpawner>& type);

    void SpawnRewardCoins();

    Engine::Vec2 m_numberOfStarsToGet{1, 4};
    Engine::Ref<Engine::Transform> m_poppingStarsPosition;
    bool m_autoConsumeCoins = true;
    float m_timeToWaitToAutoGetCoins = 2.5f;  ///< seconds
    float m_delayBetweenGettingCoins = 0.33f;
    std::vector<Engine::Ref<ScoreAdder>> coins;

private:
    Engine::Routine AutoConsumeCoinsAfterTime();
};

}  // namespace WX
