#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/score/player_customization_data.h"
#include "worlds/marisel/map/score/score_canvas_controller.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerCustomizationData;

/// A score canvas whose paint-shop button wears a badge, and a wardrobe to count towards.
class ScoreTest : public EngineTest {
protected:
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
    void TearDown() override {
        PlayerCustomizationData::SetInstance(nullptr);
        EngineTest::TearDown();
    }

    AssetRef<PlayerCustomizationData> wardrobe;
    Ref<ScoreCanvasController> score;
    Ref<SceneObject> badge;
};

TEST_F(ScoreTest, ThePaintShopBadgeShowsOnlyAProductThatAPickupUnlocked) {
    EXPECT_FALSE(badge->ActiveSelf());
    score->PlayCoinAnimation();
    Wait(2);
    EXPECT_FALSE(badge->ActiveSelf()) << "a pickup that unlocks nothing leaves the badge off";

    const AssetRef<Sprite> coral = Assets::Load<Sprite>("global/ui#star");
    score->imageCurrentProductToUnlock->sprite = coral;
    PlayerCustomizationElement product;
    product.name = "costume_coral_dots";
    product.price = 3;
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
    picture->material->shader = MakeAsset<Shader>();
    picture->material->shader->MarkUnsupported();
    Step();
    EXPECT_FALSE(picture->material->shader);
    ExpectErrors({"Shader not supported!"});
}

}  // namespace
}  // namespace WX
