/*
 * Scatters stars over the map's spots and keeps them stocked as pieces of the map are carried
 * round. PlaceStars shuffles the children, waits for the pools and records each filled spot in
 * m_starSpots; OnPieceCarried later looks the piece up there and moves its star or puts out a new
 * one. PlaceStars also picks one primary and one secondary animation at random, whose events lead
 * through Burst to a pooled CoinSpawner, once for each kind.
 */
#include "worlds/marisel/map/score/score_map_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/pool/pools.h"
#include "worlds/marisel/map/endless/teleport_player_and_camera.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/score/score_adder.h"

using namespace Engine;

namespace WX {

void ScoreMapController::Describe(Type<ScoreMapController>& type) {
    using Self = ScoreMapController;
    type.Field("randomMinMaxCoinsInMap", &Self::randomMinMaxCoinsInMap);
    type.Field("randomMinMaxCoinsInPrimarySpawner", &Self::randomMinMaxCoinsInPrimarySpawner);
    type.Field("randomMinMaxCoinsInSecondarySpawner", &Self::randomMinMaxCoinsInSecondarySpawner);
    type.Field("primaryAnimationsCoinSpawners", &Self::primaryAnimationsCoinSpawners);
    type.Field("secondaryAnimationsCoinSpawners", &Self::secondaryAnimationsCoinSpawners);
}
ENGINE_REGISTER(ScoreMapController);

void ScoreMapController::Start() {
    m_looper = FindComponent<MapLooper>();
    if (m_looper) m_looper->onPieceCarried.Add(this, &ScoreMapController::OnPieceCarried);
    StartRoutine(PlaceStars());
}

void ScoreMapController::OnDestroy() {
    if (m_looper) m_looper->onPieceCarried.Remove(this);
    if (m_primaryRandomAnimation) m_primaryRandomAnimation->onThisPrimaryAnimationFinished.Remove(this);
    if (m_secondaryRandomAnimation) m_secondaryRandomAnimation->onThisSecondaryAnimationStarted.Remove(this);
}

Routine ScoreMapController::PlaceStars() {
    Transform& spots = GetTransform();
    const int count = spots.ChildCount();
    // The stars go to the first children below, so shuffling the sibling order is what makes the
    // spots random.
    for (int i = 0; i < count; ++i) spots.Child(i)->SetSiblingIndex(Random::Range(0, count));
    Vec2 range = randomMinMaxCoinsInMap;
    // At least one spot stays empty: with 6 spots the lower bound is at most 4 and the upper at
    // most 5, and a single spot gets no star.
    range.x = Clamp(range.x, 0.f, static_cast<float>(std::max(count - 2, 0)));
    range.y = Clamp(range.y, range.x, static_cast<float>(std::max(count - 1, 0)));
    const int low = static_cast<int>(std::nearbyint(range.x)), high = static_cast<int>(std::nearbyint(range.y));
    const int stars = low == high ? low : Random::Range(low, high);

    for (int frame = 0; frame < kFramesToWait && !MapPoolableObjects::PoolsInit(); ++frame) co_await NextFrame{};
    if (!MapPoolableObjects::PoolsInit()) {
        Log::Error("Pools not init");
        co_return;
    }
    const auto pools = MapPoolableObjects::Instance();
    // The first coin that the pool gives proves it ready, and is the first star placed.
    Ref<ScoreAdder> first;
    for (int attempt = 0; attempt <= kFramesToWait && pools && !first; ++attempt) {
        if (auto object = pools->Get(COIN)) {
            first = object->GetComponent<ScoreAdder>();
            // An object without a ScoreAdder goes back at once, and the next frame tries again
            // while attempts are left.
            if (!first) pools->Release(object);
        }
        if (!first) co_await NextFrame{};
    }
    for (int index = 0; first && pools && index < stars && index < spots.ChildCount(); ++index) {
        const Ref<ScoreAdder> coin = index == 0 ? first : pools->Get<ScoreAdder>(COIN);
        // A spot that gets no coin isn't recorded, so OnPieceCarried won't fill it later.
        if (!coin) continue;
        // The reference holds only until the next emplace_back, which may move the spots; PutStar
        // uses it at once.
        StarSpot& spot = m_starSpots.emplace_back(StarSpot{spots.Child(index)});
        PutStar(spot, coin);
    }
    // The first coin was taken from the pool even if no star was wanted, so it has to go back.
    if (first && stars == 0) first->ReleaseCoin();
    if (!primaryAnimationsCoinSpawners.empty()) {
        m_primaryRandomAnimation = Random::Pick(primaryAnimationsCoinSpawners);
        if (m_primaryRandomAnimation) {
            m_primaryRandomAnimation->onThisPrimaryAnimationFinished.Add(this, &ScoreMapController::SpawnPrimaryCoins);
        }
    }
    if (!secondaryAnimationsCoinSpawners.empty()) {
        m_secondaryRandomAnimation = Random::Pick(secondaryAnimationsCoinSpawners);
        if (m_secondaryRandomAnimation) {
            m_secondaryRandomAnimation->onThisSecondaryAnimationStarted.Add(this,
                                                                            &ScoreMapController::SpawnSecondaryCoins);
        }
    }
    // It still answers the looper, which carries the spots round.
    if (!m_looper) Owner().SetActive(false);
}

void ScoreMapController::PutStar(StarSpot& spot, Ref<ScoreAdder> star) {
    star->GetTransform().SetPosition(spot.spot->Position());
    // A speed of -1 keeps the star's own, and no target sends it to the submarine. Init raises the
    // placement count, so the count is saved after it.
    star->Init(-1, nullptr, true);
    spot.star = star;
    spot.placement = star->Placements();
}

void ScoreMapController::OnPieceCarried(Ref<Transform> piece, float shift) {
    const auto spot = std::ranges::find(m_starSpots, piece, &StarSpot::spot);
    if (spot == m_starSpots.end()) return;
    // The placement check below catches a star that was pooled and put out again elsewhere: if 4
    // was saved here and the star now reads 5, it belongs to another place and must not be moved.
    const Ref<ScoreAdder>& star = spot->star;
    // Still waiting where it was put: it goes along. Collected, or gone back to the pool: a fresh one comes out.
    if (star && star->ActiveInHierarchy() && !star->IsConsumed() && star->Placements() == spot->placement) {
        Vec3 at = star->GetTransform().Position();
        at.x += shift;
        star->GetTransform().SetPosition(at);
        return;
    }
    const auto pools = MapPoolableObjects::Instance();
    // If the pool has none, the spot keeps its old entry and tries again the next time it is
    // carried.
    if (const Ref<ScoreAdder> fresh = pools ? pools->Get<ScoreAdder>(COIN) : nullptr) PutStar(*spot, fresh);
}

void ScoreMapController::SpawnPrimaryCoins(Vec3 position) {
    if (m_primaryCoinsConsumed) return;
    Burst(position, randomMinMaxCoinsInPrimarySpawner);
    m_primaryCoinsConsumed = true;
}

void ScoreMapController::SpawnSecondaryCoins(Vec3 position) {
    if (m_secondaryCoinsConsumed) return;
    Burst(position, randomMinMaxCoinsInSecondarySpawner);
    m_secondaryCoinsConsumed = true;
}

void ScoreMapController::Burst(Vec3 position, Vec2 range) {
    const auto pools = MapPoolableObjects::Instance();
    if (!pools) return;
    const auto object = pools->Get(COIN_SPAWNER);
    if (!object) return;
    const auto spawner = object->GetComponent<CoinSpawner>();
    if (!spawner) return;
    // SpawnCoins lays the stars out around the spawner's position, so the spawner is moved first.
    object->GetTransform().SetPosition(position);
    spawner->SpawnCoins(range.x, range.y, nullptr);
}

}  // namespace WX
