/*
 * Plays the kitchen's animations one at a time on small hand-made scenes and samples them at
 * chosen moments. Most tests set the delays and durations themselves, then wait to just before and
 * just after a change is due, so the waits and the configured times have to be altered together.
 * Completion events are counted to show that they fire once and at the right time. Some tests also
 * leave out a target, sprite or parent and expect the error that is logged for it.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animation_jump_to_position.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animations_without_end.h"
#include "worlds/simmerly/kitchen_objects/simmerly_cross_fade_animation.h"
#include "worlds/simmerly/kitchen_objects/simmerly_physics_ingredients.h"
#include "worlds/simmerly/recipe_steps/simmerly_cutted_ingredient.h"
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_heatable.h"
#include "worlds/simmerly/recipe_steps/simmerly_pasta.h"

namespace SIMMERLY {
namespace {

using namespace Engine;

class KitchenAnimationTest : public EngineTest {
protected:
    // Gives the picture a sprite asset of its own, so that a test can tell by comparison whether
    // the sprite was swapped or put back.
    Ref<SpriteRenderer> Picture(const std::string& name, Ref<Transform> parent = {}) {
        const auto picture = Add<SpriteRenderer>(name, parent);
        picture->sprite = MakeAsset<Sprite>();
        return picture;
    }
    // Makes a bare object with no renderer, for use as a target, a parent or a container.
    static Ref<Transform> Place(const std::string& name, Ref<Transform> parent = {}) {
        return Ref<Transform>(&SceneObject::Create(name, parent)->GetTransform());
    }
};

TEST_F(KitchenAnimationTest, AJumpLandsOnItsTargetWithAFullTurnAndSaysSoAndOneWithoutATargetEndsAtOnce) {
    const auto jump = Add<SimmerlyAnimationJumpToPosition>("Banana");
    jump->targetPosition = Place("Spot");
    jump->targetPosition->SetPosition({3, -1, 0});
    int ended = 0;
    jump->onAnimationFinished.Add(jump, [&ended] { ++ended; });
    jump->PlayAnimation();
    // At 0.6 s the jump is still in the air, above its starting height of 0 although the target
    // lies below it; by 1.3 s it has landed.
    Wait(0.6f);
    EXPECT_GT(jump->GetTransform().Position().y, 0) << "it rises on the way";
    EXPECT_EQ(ended, 0);
    Wait(0.7f);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(Distance(jump->GetTransform().Position(), Vec3(3, -1, 0)), 0, 1e-4);
    // DeltaAngle treats 360 and 0 degrees as the same, so a completed turn passes whichever way it
    // is stored.
    EXPECT_NEAR(DeltaAngle(0, jump->GetTransform().EulerAngles().z), 0, 0.1) << "a whole turn";

    jump->targetPosition = {};
    jump->PlayAnimation();
    // No time passes between the call and this check: without a target the end is reported from
    // within PlayAnimation, so whoever waits for the event is not left hanging.
    EXPECT_EQ(ended, 2);
    ExpectErrors({"target position is null"});
}

TEST_F(KitchenAnimationTest, ASqueezeShowsItsPictureForAMomentAndComesBackToTheBottlesOwn) {
    const auto bottle = Picture("Bottle");
    const AssetRef<Sprite> own = bottle->sprite;
    const auto squeeze = Add<SimmerlyAnimationSqueeze>("Squeeze");
    squeeze->spriteRenderer = bottle;
    squeeze->squeezedSprite = MakeAsset<Sprite>();
    squeeze->squeezeDelay = 0.2f;
    squeeze->squeezeTime = 0.5f;
    // The squeezed picture is due from 0.2 s to 0.7 s, and the samples fall at 0.1, 0.4 and 0.9 s:
    // before, during and after.
    squeeze->PlayAnimation();
    Wait(0.1f);
    EXPECT_EQ(bottle->sprite, own);
    Wait(0.3f);
    EXPECT_EQ(bottle->sprite, squeeze->squeezedSprite);
    Wait(0.5f);
    EXPECT_EQ(bottle->sprite, own);

    // Without a squeezed sprite the bottle must keep its own picture instead of going blank.
    squeeze->squeezedSprite = {};
    squeeze->PlayAnimation();
    Wait(1);
    ExpectErrors({"No sauce squeezed sprite"});
    EXPECT_EQ(bottle->sprite, own);
}

TEST_F(KitchenAnimationTest, WhatAContainerHoldsSinksToItsLevelAndFadesAtTheEnd) {
    const auto pot = Place("Pot");
    // The pot stands away from the origin so that local and world heights differ: the water sinks
    // from 1.6 to 0.4 within the pot, which is from 6.6 to 5.4 in the world.
    pot->SetPosition({5, 5, 0});
    const auto water = Picture("Water", pot);
    water->GetTransform().SetLocalPosition({0, 1.6f, 0});
    const auto unfill = Add<SimmerlyAnimationUnfillContenant>("Unfill");
    unfill->transformToMove = Ref<Transform>(&water->GetTransform());
    unfill->relativeMoveYTargetPos = 0.4f;
    unfill->animationTime = 0.5f;
    unfill->fadeOutAtEnd = true;
    unfill->fadeOutDelay = 0.5f;
    unfill->PlayAnimation();
    Wait(0.55f);
    EXPECT_NEAR(water->GetTransform().LocalPosition().y, 0.4f, 1e-4) << "a level of its own, not a distance";
    EXPECT_GT(water->color.a, 0.5f);
    // This makes 0.85 s since the start. The fade is over by then, so fadeOutDelay is not added on
    // top of animationTime, as the two together would take a full second.
    Wait(0.3f);
    EXPECT_EQ(water->color.a, 0);
}

TEST_F(KitchenAnimationTest, ACrossFadeSwapsWhatShowsBelowTwoParentsAndLeavesHiddenOnesBe) {
    const auto before = Place("Before");
    const auto after = Place("After");
    const auto glow = Picture("Glow", before);
    const auto steam = Picture("Steam", after);
    const auto hidden = Picture("Hidden", after);
    steam->SetAlpha(0);
    hidden->SetAlpha(0);
    // Being inactive, this picture must be left out of the fade; its alpha is 0 beforehand, so any
    // change would show.
    hidden->SetActive(false);
    const auto fade = Add<SimmerlyCrossFadeAnimation>("CrossFade");
    fade->disappearParent = before;
    fade->appearParent = after;
    // The two times add up to 0.6 s, so the sample at 0.1 s comes before any change and the one at
    // 0.7 s after the last.
    fade->PlayAnimation(0.4f, 0.2f);
    Wait(0.1f);
    EXPECT_EQ(glow->color.a, 1) << "it waits first";
    Wait(0.6f);
    EXPECT_EQ(glow->color.a, 0);
    EXPECT_EQ(steam->color.a, 1);
    EXPECT_EQ(hidden->color.a, 0);
}

TEST_F(KitchenAnimationTest, BoilingPiecesBobInTurnsAboutWhereTheyWereAndStayStill) {
    // Both ends of each range are equal, which leaves one possible frequency and one force, so the
    // height of the bob can be predicted as 0.5. The pot names itself as the holder of the pieces.
    const auto pot = Spawn(
        "{name: Pot, components: {SIMMERLY.SimmerlyPhysicsIngredients: {}, SIMMERLY.SimmerlyIngredientHeatableBoiling: "
        "{physicsIngredientsRef: Pot, sineMinMaxFrequency: [1, 1], sineMinMaxForce: [0.5, 0.5]}},"
        " children: [{name: A, position: [0, 0], components: {RigidBody: {}}},"
        "            {name: B, position: [1, 0], components: {RigidBody: {}}}]}");
    const auto boiling = pot->GetComponent<SimmerlyIngredientHeatableBoiling>();
    const Ref<Transform> a = pot->FindChild("A"), b = pot->FindChild("B");
    Step();
    boiling->SetTimeToHeat(2);
    boiling->StartSimmerly();
    // A static body is not moved by the simulation, so gravity cannot pull the pieces away while
    // the animation sets their height.
    EXPECT_EQ(a->GetComponent<RigidBody>()->GetBodyType(), BodyType::Static);
    Wait(0.5f);  // a quarter of a bob
    EXPECT_NEAR(a->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(b->Position().y, -0.5f, 0.02f) << "neighbours go the other way";
    EXPECT_EQ(a->Position().x, 0);
    // This brings the total to 2.1 s, just past the 2 s of heating, and from here the pieces must
    // hold still.
    Wait(1.6f);
    const Vec3 rested = a->Position();
    Wait(0.5f);
    EXPECT_EQ(a->Position(), rested) << "done, they bob no more";
}

TEST_F(KitchenAnimationTest, CutPiecesHopOneAfterAnotherAndAreToldPlacedOnceInTheirNewPlace) {
    const auto board = Place("Board");
    const auto bowl = Place("Bowl");
    const auto spot = Place("Spot");
    spot->SetPosition({10, 0, 0});
    // With a delay of 0.2 and a time of 0.5, the three pieces set off at 0, 0.2 and 0.4 s and land
    // at 0.5, 0.7 and 0.9 s. The checks at 0.3, 0.8 and 0.95 s follow from that.
    const auto pieces = Spawn(
        "{name: Pieces, components: {SIMMERLY.SimmerlyCuttedIngredient: {zOrderAfterFall: 7,"
        " layerAfterFall: Player, delay: 0.2, time: 0.5}},"
        " children: [{name: P1, components: {SpriteRenderer: {}}}, {name: P2, components: {SpriteRenderer: {}}},"
        "            {name: P3, components: {SpriteRenderer: {}}}]}");
    const auto cut = pieces->GetComponent<SimmerlyCuttedIngredient>();
    cut->FallPlacement() = spot;
    cut->parentAfterFall = QY::Modular::TransformReference(bowl);
    int placed = 0;
    cut->onSlicesPlaced.Add(cut, [&placed] { ++placed; });
    cut->FallSlicesWithTween();
    ASSERT_EQ(cut->SpriteRends().size(), 3u);
    Wait(0.3f);
    EXPECT_EQ(cut->SpriteRends()[2]->GetTransform().Position(), Vec3(0)) << "the last hops last";
    Wait(0.5f);
    EXPECT_EQ(placed, 0);
    Wait(0.15f);
    EXPECT_EQ(placed, 1);
    for (const auto& piece : cut->SpriteRends()) {
        EXPECT_EQ(piece->GetTransform().Parent(), bowl);
        EXPECT_EQ(piece->order, 7);
        EXPECT_EQ(piece->sortingLayer, SortingLayer::Player);
        // The pieces spread out around the spot at x = 10 and may lie up to 2 to either side, with
        // a little slack for rounding.
        EXPECT_NEAR(piece->GetTransform().Position().x, 10, 2.01f);
    }
    Wait(1);
    EXPECT_EQ(placed, 1);

    // This one has neither a parent to fall to nor any child with a renderer, so both errors are
    // expected, each with the object's path.
    const auto empty = Add<SimmerlyCuttedIngredient>("Empty", board);
    empty->FallSlices();
    ExpectErrors({"No parent assigned for falling ingredients (Board/Empty)", "No rends found!! (Board/Empty)"});
}

TEST_F(KitchenAnimationTest, PastaPouredIntoAStrainerLandsInItsWideSpotAndLiesBehindItsRim) {
    const auto strainer = Place("Strainer");
    strainer->SetPosition({-4, -1, 0});
    const auto piece =
        Spawn("{name: Penne, position: [2, 3], components: {SpriteRenderer: {order: 7}, SIMMERLY.SimmerlyPasta: {}}}");
    const auto pasta = piece->GetComponent<SimmerlyPasta>();
    Step();
    pasta->FallPlacement() = strainer;
    pasta->ParentAfterFall() = strainer;
    pasta->Time() = 0.6f;
    int landed = 0;
    pasta->onFallCompleted.Add(pasta, [&landed] { ++landed; });
    pasta->FallWithTweenForStrainer();
    // The fall takes 0.6 s, so at 0.35 s it is just past halfway, and the order has already
    // dropped from 7 to -3.
    Wait(0.35f);
    EXPECT_EQ(pasta->PastaRenderer()->order, -3) << "from halfway down";
    Wait(0.35f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(piece->GetTransform().Parent(), strainer);
    const Vec3 at = piece->GetTransform().Position();
    // Measured from the strainer at (-4, -1), the pasta may land from 1.2 to the left to 1 to the
    // right, and from 1.3 below up to the strainer's own height.
    EXPECT_TRUE(at.x >= -5.2f && at.x <= -3 && at.y >= -2.3f && at.y <= -0.99f) << at.x << ", " << at.y;
}

}  // namespace
}  // namespace SIMMERLY
