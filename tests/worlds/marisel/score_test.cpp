/*
 * Covers the score display of the map and the coins that feed it. One fixture builds a small
 * canvas from text and checks when the badge for a newly unlocked product appears, and how a star
 * copes with an unsupported shader. The other plays the real app up to the summer map, swaps the
 * coin template in the pool and looks at where spawned coins stand and how they are turned.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/tree_reader.h"
#include "engine/ui/image.h"
#include "pack/yaml.h"
#include "support/app_test.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/score/player_customization_data.h"
#include "worlds/marisel/map/score/score_adder.h"
#include "worlds/marisel/map/score/score_canvas_controller.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerCustomizationData;

/// A score canvas whose paint-shop button wears a badge, and a wardrobe to count towards.
class ScoreTest : public EngineTest {
protected:
    // The wardrobe is made the current instance before the canvas is spawned, so that the canvas
    // finds it from its first frame. The instance gets a weak reference; the fixture's own field
    // keeps the asset alive.
    void SetUp() override {
        EngineTest::SetUp();
        wardrobe = MakeAsset<PlayerCustomizationData>();
        PlayerCustomizationData::SetInstance(wardrobe.Weak());
        const auto canvas = Spawn(R"({name: Canvas, components: {Canvas: {}}, children: [
            {name: Score, components: {WX.ScoreCanvasController: {unlockCanvasGroup: Unlock,
              imageCurrentProductToUnlock: Unlock/Product, filledImage: Unlock/Fill,
              paintshopMenuLastProductBoughtRectTransform: ../Badge, paintshopMenuLastProductBoughtImage: ../Badge/Picture}},
             children: [{name: Unlock, components: {CanvasGroup: {}},
                         children: [{name: Product, components: {Image: {}}}, {name: Fill, components: {Image: {}}}]}]},
            {name: Badge, components: {Image: {}}, children: [{name: Picture, components: {Image: {}}}]}]})");
        score = canvas->GetTransform().FindChild("Score")->Owner().GetComponent<ScoreCanvasController>();
        badge = canvas->GetTransform().FindChild("Badge")->Owner();
        Step(2);
    }
    // The instance is static and would outlast the test, so it is cleared before the engine goes
    // down.
    void TearDown() override {
        PlayerCustomizationData::SetInstance(nullptr);
        EngineTest::TearDown();
    }

    AssetRef<PlayerCustomizationData> wardrobe;
    Ref<ScoreCanvasController> score;
    Ref<SceneObject> badge;
};

TEST_F(ScoreTest, ThePaintShopBadgeShowsOnlyAProductThatAPickupUnlocked) {
    // The scene text leaves the badge active, so it was switched off during the two frames of
    // SetUp.
    EXPECT_FALSE(badge->ActiveSelf());
    score->PlayCoinAnimation();
    Wait(2);
    EXPECT_FALSE(badge->ActiveSelf()) << "a pickup that unlocks nothing leaves the badge off";

    const AssetRef<Sprite> coral = Assets::Load<Sprite>("global/ui#star");
    // The badge takes its picture from this image, so the sprite has to be in place before the
    // coin animation runs.
    score->imageCurrentProductToUnlock->sprite = coral;
    PlayerCustomizationElement product;
    product.name = "costume_coral_dots";
    product.price = 3;
    // The event carries a pointer to a local object. The product lives until the end of the test,
    // so the pointer stays valid through the wait below.
    PlayerCustomizationData::OnProductUnlocked().Invoke(&product);
    score->PlayCoinAnimation();
    Wait(2);
    ASSERT_TRUE(badge->ActiveSelf());
    const auto picture = badge->GetTransform().FindChild("Picture")->Owner().GetComponent<Image>();
    EXPECT_TRUE(picture->ActiveInHierarchy());
    EXPECT_EQ(picture->sprite, coral);
    EXPECT_EQ(wardrobe->LastProductUnlockedSprite, coral);
}

TEST_F(ScoreTest, AStarOnAShaderThatThisDeviceCannotDrawShowsItsPlainPicture) {
    const auto star = Spawn(
        "{name: Star, components: {WX.ScoreAdder: {}}, children: [{name: Picture, components: {SpriteRenderer: {}}}]}");
    const auto picture = star->GetComponentInChildren<SpriteRenderer>();
    picture->material = MakeAsset<Material>();
    // The shader is made just for this star, so marking it unsupported touches no other material.
    // It has to be marked before the first frame, in which the star looks at it.
    picture->material->shader = MakeAsset<Shader>();
    picture->material->shader->MarkUnsupported();
    Step();
    EXPECT_FALSE(picture->material->shader);
    ExpectErrors({"Shader not supported!"});
}

/// The summer map, whose coins come from a template turned a quarter.
class CoinRingTest : public AppTest {
protected:
    // A failed ASSERT ends SetUp early, and GoogleTest then skips the test body, so the body can
    // use the spawner without asking again. The map has to be open first, as the pools are fetched
    // from it.
    void SetUp() override {
        ASSERT_TRUE(Play("include open/marisel.play\n tap Summer\n until scene Marisel_Summer_Map\n wait 1"));
        const auto pools = MapPoolableObjects::Instance();
        const auto coins = std::ranges::find(pools->poolableObjects, CoinSpawner::COIN, &PoolableObject::code);
        ASSERT_NE(coins, pools->poolableObjects.end());
        ReadContext context;
        // Replaces the coin template by one turned 90 degrees about z. A coin that kept its
        // template's turn would read 90 in the test instead of 0.
        coins->OnPopulated(MakeAsset<Template>(
            ReadTree(Pack::ParseYaml(
                         "{name: coin, rotation: [0, 0, 90], components: {WX.ScoreAdder: {constantRotation: false}}}",
                         "turned coin"),
                     context)));
        spawner = pools->Get<CoinSpawner>("coin_spawner");
        ASSERT_TRUE(spawner);
        // Away from the origin, so that a ring laid around the world's centre instead of the
        // spawner would fail the distance check.
        spawner->GetTransform().SetPosition({5, 3, 0});
        spawner->distanceFromCenter = 2;
    }

    Ref<CoinSpawner> spawner;
};

TEST_F(CoinRingTest, CoinsOnTheRingStandUprightAndASingleCoinStaysOnTheSpawner) {
    const auto ring = spawner->SpawnCoins(4, 4, nullptr);
    ASSERT_EQ(ring.size(), 4u);
    for (const Ref<ScoreAdder>& coin : ring) {
        const Transform& placed = coin->GetTransform();
        EXPECT_NEAR(glm::distance(placed.Position(), Vec3(5, 3, 0)), 2, 1e-4f);
        EXPECT_NEAR(placed.EulerAngles().z, 0, 1e-3f) << "a coin on the ring keeps no turn";
    }
    // With a single coin the distance of 2 does not apply: it lands on the centre itself, at (5,
    // 3, 0).
    const auto single = spawner->SpawnCoins(1, 1, nullptr);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->GetTransform().Position(), Vec3(5, 3, 0));
}

}  // namespace
}  // namespace WX
