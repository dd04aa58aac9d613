/*
 * Takes a star from its placement to its return to the pool, and throws out several at once. Init
 * readies a pooled star, a touch or a tap leads to ConsumeScore, Update then carries it to its
 * target, and a timed ReleaseCoin hands it back. CoinSpawner calls Init on the stars it takes from
 * MapPoolableObjects and spreads them in a ring; MinigameRewardCoinsSpawner drives a pooled
 * CoinSpawner and can then collect the results one by one. Stars are reused, so Init has to undo
 * what the last flight left behind.
 */
#include "worlds/marisel/map/score/score_adder.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/pool/pools.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/data_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/menus/map_ui_menu_controller.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/score/player_customization_data.h"
#include "worlds/marisel/map/score/score_canvas_controller.h"
#include "worlds/marisel/map/score/score_manager.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kArrivedDistance = 0.5f;    // world units
constexpr float kReleaseAfterArriving = 3;  // seconds
constexpr float kShrinkDelay = 0.4f;
constexpr float kShrinkSeconds = 0.33f;
constexpr float kStopParticlesAfter = 0.25f;
// Counted from the collection. The shrink ends at 0.4 + 0.33 = 0.73 s and the particles are
// stopped at 0.25 s, both before the star goes back to the pool.
constexpr float kReleaseAfterConsuming = 2.5f;
constexpr float kSpinZSeconds = 6;
constexpr float kSpinYSeconds = 2;
constexpr float kPopSeconds = 0.25f;
constexpr float kStartAngleRange = 45;  // degrees either side of the x axis
constexpr float kSpawnerLife = 4;

}  // namespace

void ScoreAdder::Describe(Type<ScoreAdder>& type) {
    using Self = ScoreAdder;
    type.Field("scoreToAdd", &Self::scoreToAdd);
    type.Field("spriteSceneObject", &Self::spriteSceneObject);
    type.Field("halo", &Self::halo);
    type.Field("starParticles", &Self::starParticles);
    type.Field("moveSpeed", &Self::moveSpeed);
    type.Field("timeToActivateCollider", &Self::timeToActivateCollider);
    type.Field("constantRotation", &Self::constantRotation);
    type.Field("rotateZAxis", &Self::rotateZAxis);
    type.Field("haloAmplitude", &Self::haloAmplitude);
    type.Field("haloFrequency", &Self::haloFrequency);
    type.Field("haloMinScale", &Self::haloMinScale);
    type.Operation("ConsumeScore", &Self::ConsumeScore);
}
ENGINE_REGISTER(ScoreAdder);

void ScoreAdder::Wake() {
    allowTouch = true;
    m_sr = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (m_sr) m_startSpriteScale = m_sr->GetTransform().LocalScale();
}

void ScoreAdder::Start() {
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // The replacement is the left operand, so it happens in the editor as well; only the log
        // line is held back there.
        if (sprite->ReplaceUnsupportedMaterial() && !GAManagerMarisel::InEditor())
            Log::Error("Shader not supported! Temporarily creating new one");
    }
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &ScoreAdder::ReleaseCoinOnSceneLoaded);
}

void ScoreAdder::OnDestroy() { QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this); }

void ScoreAdder::OnDisable() { ReleaseCoin(); }

void ScoreAdder::Init(float newMoveSpeed, Ref<Transform> coinsGoToPosition, bool) {
    // Whoever keeps a reference to a star compares this count with the one it saved, because
    // IsConsumed turns false again once the star is released.
    ++m_placements;
    m_coinsGoToPosition = coinsGoToPosition;
    allowHexleyContact = true;
    if (newMoveSpeed > 0) moveSpeed = newMoveSpeed;
    if (m_sr) m_sr->color = Colors::kWhite;
    m_touchingPlayer = false;
    m_consumed = false;
    if (!m_col2D) m_col2D = GetComponentInChildren<Collider>(Inactive::Include);
    if (m_col2D) {
        // The collider stays off for timeToActivateCollider seconds, so a star that appears on top
        // of the submarine isn't collected by touch at once. ReleaseCoin cancels the pending call,
        // so it can't act on a star that has already been given back.
        m_col2D->SetEnabled(false);
        CallAfter("collider", timeToActivateCollider, [this] {
            if (m_col2D) m_col2D->SetEnabled(true);
        });
    }
    // ConsumeScore shrinks this transform to 0, so a reused star would stay invisible without the
    // reset.
    GetTransform().SetLocalScale(1);
    if (!spriteSceneObject) spriteSceneObject = &Owner();
    // A second Init without a release keeps the running tween. ReleaseCoin empties the handle,
    // which lets the next placement start a new one.
    if (spriteSceneObject && constantRotation && !m_rotationTween) {
        m_rotationTween =
            rotateZAxis
                ? Tweens::RotateBy(spriteSceneObject, Vec3(0, 0, 360), kSpinZSeconds)
                      .Easing(Ease::InOutSine)
                      .Loops(kForever, Loop::Yoyo)
                : Tweens::RotateBy(spriteSceneObject, Vec3(0, 360, 0), kSpinYSeconds).Loops(kForever, Loop::Yoyo);
    }
    // Comes after the reset to 1, so if the renderer sits on the star's own object, the sprite's
    // scale wins.
    if (m_sr && m_startSpriteScale != Vec3(0)) m_sr->GetTransform().SetLocalScale(m_startSpriteScale);
}

void ScoreAdder::Update() {
    if (halo) {
        // The sine is mapped to 0..1, so the halo swings between haloMinScale and haloMinScale +
        // haloAmplitude: 0.5 to 1 with the defaults.
        m_sinus = haloAmplitude * (0.5f + 0.5f * std::sin(Time::Now() * haloFrequency));
        halo->GetTransform().SetLocalScale(haloMinScale + m_sinus);
    }
    if (!m_consumed) return;
    const Ref<Transform> target =
        m_coinsGoToPosition ? m_coinsGoToPosition : Manager::PlayerControllerMarisel::Transform();
    if (!target) return;
    const Vec3 goal = target->Position();
    GetTransform().SetPosition(MoveTowards(GetTransform().Position(), goal, moveSpeed));
    // The flag lets the arrival schedule its release once and not at every frame spent near the
    // goal.
    if (!m_touchingPlayer && Distance(GetTransform().Position(), goal) <= kArrivedDistance) {
        m_touchingPlayer = true;
        CallAfter("release", kReleaseAfterArriving, [this] { ReleaseCoin(); });
    }
}

void ScoreAdder::ShowButtonsIfHidden(bool activateCanvasOtherwise) {
    const auto canvas = ScoreCanvasController::Instance();
    if (!canvas || canvas->ActiveInHierarchy()) return;
    if (const auto menu = FindComponent<MapUIMenuController>()) return menu->ShowTopMenuButtons();
    if (activateCanvasOtherwise) canvas->Owner().SetActive(true);
}

void ScoreAdder::ConsumeScore() {
    // A touch, a tap and the reward routine can all reach the same star; only the first call
    // scores.
    if (m_consumed) return;
    m_consumed = true;
    // The score goes up first because PlayCoinAnimation works out the gauge from the new number of
    // stars. The product update comes after both, so the gauge value has by then been queued with
    // the price that held for this star.
    if (const auto score = Manager::ScoreManager::Instance()) score->AddScore(scoreToAdd);
    if (const auto canvas = ScoreCanvasController::Instance()) {
        moveSpeed = canvas->starsSpeed;
        ShowButtonsIfHidden(false);
        canvas->PlayCoinAnimation();
    }
    // A world opened without its wardrobe has nothing to unlock, and skips this step.
    if (const auto data = Manager::PlayerCustomizationData::Instance()) data->UpdateCurrentElementToBuy();
    QY::Tween::LaunchScale(this, Vec3(0), kShrinkSeconds).Easing(Ease::InOutSine).Delay(kShrinkDelay);
    CallAfter("particles", kStopParticlesAfter, [this] {
        if (starParticles) starParticles->Stop();
    });
    CallAfter("release", kReleaseAfterConsuming, [this] { ReleaseCoin(); });
}

// The tap counts as handled even if the star can't be collected now.
bool ScoreAdder::OnTapOnObject(Vec3) {
    if (!allowHexleyContact) return true;
    ShowButtonsIfHidden(true);
    ConsumeScore();
    return true;
}

void ScoreAdder::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Constants::Layers::player && allowHexleyContact) ConsumeScore();
}

// Brings the star to its idle state before giving it up: with m_consumed down Update stops moving
// it, and with allowHexleyContact down neither touch nor tap can collect it until the next Init.
// Without the map's pools, the engine's general ones take it.
void ScoreAdder::ReleaseCoin() {
    if (m_rotationTween) m_rotationTween.Kill();
    m_rotationTween = {};
    m_consumed = false;
    allowHexleyContact = false;
    m_touchingPlayer = false;
    CancelCalls();
    if (const auto pools = MapPoolableObjects::Instance()) {
        pools->Release(&Owner());
    } else {
        Pools::Release(&Owner());
    }
}

void CoinSpawner::Describe(Type<CoinSpawner>& type) {
    type.Field("particles", &CoinSpawner::particles);
    type.Field("minMaxOfCoinsToSpawn", &CoinSpawner::minMaxOfCoinsToSpawn);
    type.Field("distanceFromCenter", &CoinSpawner::distanceFromCenter);
    type.Field("spawnCoinsSound", &CoinSpawner::spawnCoinsSound);
}
ENGINE_REGISTER(CoinSpawner);

void CoinSpawner::Start() {
    if (!particles) particles = GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

std::vector<Ref<ScoreAdder>> CoinSpawner::SpawnCoins(float randomMin, float randomMax, Ref<Transform> coinsPosition) {
    minMaxOfCoinsToSpawn = {randomMin, randomMax};
    coinsGoToPosition = coinsPosition;
    return SpawnCoins();
}

std::vector<Ref<ScoreAdder>> CoinSpawner::SpawnCoins() {
    const auto pools = MapPoolableObjects::Instance();
    if (!pools) return {};
    if (!particles) particles = GetComponentInChildren<ParticleSystem>(Inactive::Include);
    if (particles) particles->Play();
    const int count = static_cast<int>(
        std::nearbyint(QY::DataManager::GetRandomRange(minMaxOfCoinsToSpawn.x, minMaxOfCoinsToSpawn.y)));
    QY::SoundManager::PlaySound(spawnCoinsSound, false, true);
    const float startAngle = Random::Range(-kStartAngleRange, kStartAngleRange);
    // One share more than there are stars, so the ring keeps a wider gap. With 3 stars the step is
    // 360 / 4 = 90, and a start at 10 degrees puts them at 10, 100 and 190.
    const int step = 360 / (count + 1);
    std::vector<Ref<ScoreAdder>> spawned;
    for (int k = 0; k < count; ++k) {
        const auto coin = pools->Get<ScoreAdder>(COIN);
        // A missing coin leaves its place in the ring empty, since k still advances, and the
        // returned list holds no null.
        if (!coin) continue;
        coin->Init(-1, coinsGoToPosition, false);
        Transform& placed = coin->GetTransform();
        placed.SetPosition(GetTransform().Position());
        // Read after Init, which has just restored the full size, and before the zero that the pop
        // grows from.
        const Vec3 scale = placed.LocalScale();
        placed.SetLocalScale(Vec3(0));
        if (count != 1) {
            const float angle = glm::radians(startAngle + static_cast<float>(step * k));
            placed.SetPosition(placed.Position() + distanceFromCenter * Vec3(std::cos(angle), std::sin(angle), 0));
            placed.SetRotation(Quat(1, 0, 0, 0));  // upright on the ring, whatever its template's turn
        }
        QY::Tween::LaunchScale(coin, scale, kPopSeconds).Easing(Ease::InOutSine);
        spawned.push_back(coin);
    }
    MapPoolableObjects::ReleaseAfterTime(&Owner(), kSpawnerLife);
    return spawned;
}

void MinigameRewardCoinsSpawner::Describe(Type<MinigameRewardCoinsSpawner>& type) {
    using Self = MinigameRewardCoinsSpawner;
    type.Field("m_numberOfStarsToGet", &Self::m_numberOfStarsToGet);
    type.Field("m_poppingStarsPosition", &Self::m_poppingStarsPosition);
    type.Field("m_autoConsumeCoins", &Self::m_autoConsumeCoins);
    type.Field("m_timeToWaitToAutoGetCoins", &Self::m_timeToWaitToAutoGetCoins);
    type.Field("m_delayBetweenGettingCoins", &Self::m_delayBetweenGettingCoins);
    type.Operation("SpawnRewardCoins", &Self::SpawnRewardCoins);
}
ENGINE_REGISTER(MinigameRewardCoinsSpawner);

void MinigameRewardCoinsSpawner::SpawnRewardCoins() {
    // Cleared before the checks, so a failed spawn leaves an empty list and not the stars of the
    // last one.
    coins.clear();
    const auto pools = MapPoolableObjects::Instance();
    const auto canvas = ScoreCanvasController::Instance();
    if (!pools || !canvas) return;
    const auto spawnerObject = pools->Get("coin_spawner");
    if (!spawnerObject) return;
    if (m_poppingStarsPosition) spawnerObject->GetTransform().SetPosition(m_poppingStarsPosition->Position());
    if (const auto spawner = spawnerObject->GetComponent<CoinSpawner>()) {
        const Ref<Transform> target =
            canvas->unlockCanvasGroup ? Ref<Transform>(&canvas->unlockCanvasGroup->GetTransform()) : nullptr;
        coins = spawner->SpawnCoins(m_numberOfStarsToGet.x, m_numberOfStarsToGet.y, target);
    }
    if (m_autoConsumeCoins) StartRoutine(AutoConsumeCoinsAfterTime());
}

Routine MinigameRewardCoinsSpawner::AutoConsumeCoinsAfterTime() {
    if (coins.empty()) co_return;
    co_await Seconds(m_timeToWaitToAutoGetCoins);
    // With the defaults three stars are taken at about 2.5, 2.83 and 3.16 s. Stars that the child
    // has already collected are skipped and cost no pause.
    for (const Ref<ScoreAdder>& coin : coins) {
        if (!coin || coin->IsConsumed() || !coin->ActiveInHierarchy()) continue;
        coin->ConsumeScore();
        co_await Seconds(m_delayBetweenGettingCoins);
    }
}

}  // namespace WX
