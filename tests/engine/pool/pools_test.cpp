/*
 * Checks how copies of a template are made ahead, handed out, taken back and destroyed with their
 * scene or container. The tests share the static state of Pools, and set a cap or persistence
 * before the first Prefill or Take of that template, so that the setting governs every copy.
 */
#include "engine/pool/pools.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class PoolsTest : public EngineTest {
protected:
    AssetRef<Template> coin = MakeTemplate("{name: Coin, scale: 2}");
};

TEST_F(PoolsTest, PrefillsGrowsToItsCapAndReuses) {
    Pools::SetCap(coin, 3);
    Pools::Prefill(coin, 2);
    // Prefill tops up to a total: asking for 2 twice leaves 2 copies, not 4.
    Pools::Prefill(coin, 2);
    EXPECT_EQ(Pools::Container()->ChildCount(), 2);
    EXPECT_FALSE(Pools::Container()->Child(0)->ActiveSelf());

    const auto first = Pools::Take(coin);
    // The two waiting copies go first, then one more is made to reach the cap of 3.
    EXPECT_TRUE(Pools::Take(coin) && Pools::Take(coin));
    EXPECT_FALSE(Pools::Take(coin));

    first->GetTransform().SetLocalScale(0);
    Pools::Release(first);
    // Releasing twice must count once, or the last Take below would hand out the same copy again.
    Pools::Release(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Pools::Take(coin, {.position = Vec3(1, 2, 3)}), first);
    EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(2));
    EXPECT_FALSE(Pools::Take(coin));
}

TEST_F(PoolsTest, OnlyPersistentInstancesOutliveTheScene) {
    const auto star = MakeTemplate("{name: Star}");
    Pools::SetPersistent(star);
    const auto oldCoin = Pools::Take(coin), oldStar = Pools::Take(star);
    Pools::Release(oldCoin);
    Pools::Release(oldStar);
    Scenes::Unload(Scenes::Active());
    Scenes::Open("Next");

    EXPECT_FALSE(oldCoin);
    EXPECT_TRUE(Pools::Take(coin)->ActiveInHierarchy());
    EXPECT_EQ(Pools::Take(star), oldStar);
}

// A world's persistent pools are destroyed with the world: their templates, and what only those use, go at once
// rather than at the next change of scene.
TEST_F(PoolsTest, ATemplateGoesWithTheLastOfItsInstances) {
    Ref<Template> star;
    {
        // The strong handle ends with this block, leaving only the pooled copies to hold the
        // template.
        const AssetRef<Template> loaded = MakeTemplate("{name: Star}");
        star = loaded.Weak();
        Pools::SetPersistent(loaded);
        Pools::Prefill(loaded, 2);
    }
    Pools::SetPersistent(coin);
    Pools::Prefill(coin, 1);
    Step();
    EXPECT_TRUE(star) << "its instances keep it";

    Destroy(&Pools::PersistentContainer()->Owner());
    Step();
    EXPECT_FALSE(star);
    EXPECT_EQ(Pools::Take(coin)->GetTransform().Parent(), Pools::PersistentContainer())
        << "a pool whose template is still held keeps its settings";
}

}  // namespace
}  // namespace Engine
