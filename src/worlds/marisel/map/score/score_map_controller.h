#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

class MapLooper;
class ScoreAdder;
class SkeletonAnimationBase;

/// Seeds a map with stars on spots drawn from its children, and hangs a burst of stars on one creature's show and on
/// another's touch, each paid once a visit. On a map whose pieces loop round the submarine, a spot that held a star
/// brings it along each time it is carried round, or a fresh one once it has been collected.
class ScoreMapController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ScoreMapController>& type);

    static constexpr char COIN[] = "coin";
    static constexpr char COIN_SPAWNER[] = "coin_spawner";
    static constexpr int kFramesToWait = 200;

    Engine::Vec2 randomMinMaxCoinsInMap{1, 10};
    Engine::Vec2 randomMinMaxCoinsInPrimarySpawner{2, 3};
    Engine::Vec2 randomMinMaxCoinsInSecondarySpawner{2, 3};
    std::vector<Engine::Ref<SkeletonAnimationBase>> primaryAnimationsCoinSpawners;
    std::vector<Engine::Ref<SkeletonAnimationBase>> secondaryAnimationsCoinSpawners;

private:
    /// A spot that holds a star, and which putting-out of the pooled star is its own.
    struct StarSpot {
        Engine::Ref<Engine::Transform> spot;
        Engine::Ref<ScoreAdder> star;
        int placement = 0;
    };

    void Start() override;
    void OnDestroy() override;
    Engine::Routine PlaceStars();
    void SpawnPrimaryCoins(Engine::Vec3 position);
    void SpawnSecondaryCoins(Engine::Vec3 position);
    void Burst(Engine::Vec3 position, Engine::Vec2 range);
    void PutStar(StarSpot& spot, Engine::Ref<ScoreAdder> star);
    void OnPieceCarried(Engine::Ref<Engine::Transform> piece, float shift);

    bool m_primaryCoinsConsumed = false;
    bool m_secondaryCoinsConsumed = false;
    Engine::Ref<SkeletonAnimationBase> m_primaryRandomAnimation;
    Engine::Ref<SkeletonAnimationBase> m_secondaryRandomAnimation;
    Engine::Ref<MapLooper> m_looper;
    std::vector<StarSpot> m_starSpots;
};

}  // namespace WX
