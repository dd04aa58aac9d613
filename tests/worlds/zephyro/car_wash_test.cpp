/*
 * Plays the car wash, where each vehicle is soaped with a roller and then rinsed with a shower
 * before the next one comes. The controller's currentState leads the round through instantiate,
 * soaking, showering and waiting, and the tests wait on it rather than on fixed times where they
 * can. Touches are handed straight to the roller and the shower, and each of these ignores a
 * finger until its canUseTool is set. The bubbles link the two tools: the roller keeps the list of
 * visible ones, and the shower works until they are gone. Loading, the parade in the background
 * and the rain are tested apart from a full round.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/screen_info.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zephyro_zevivoduv_rolling_cars_background.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_minigame_controller_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_object_to_clean_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_rollcleaner_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_shower_controller_v2.h"

using namespace Engine;

namespace {

using State = ZevivoduvMinigameControllerV2::State;

constexpr const char* kOpen = R"(options --scene Zephyro_Car_Wash --managers --set fixtures=zephyro_car_wash
    until scene Zephyro_Car_Wash
    until gone LoadingCanvas)";
constexpr const char* kRollerReady = "until field CarWash/Roller ZevivoduvRollcleanerV2.canUseTool == true 6";

class ZephyroCarWashTest : public AppTest {
protected:
    Ref<ZevivoduvMinigameControllerV2> Wash() { return FindComponent<ZevivoduvMinigameControllerV2>(); }
    Ref<ZevivoduvRollcleanerV2> Roller() { return FindComponent<ZevivoduvRollcleanerV2>(); }
    Ref<ZevivoduvShowerControllerV2> Shower() { return FindComponent<ZevivoduvShowerControllerV2>(); }

    /// A world point at a share of the screen, from the bottom left.
    static Vec3 AtScreen(float x, float y) {
        // The visible area is worked out afresh first, so that the shares below refer to the
        // screen as it is now.
        QY::Functions::ScreenInfo::Calculate();
        const auto& view = QY::Functions::ScreenInfo::Visible();
        return {view.minX + x * (view.maxX - view.minX), view.minY + y * (view.maxY - view.minY), 0};
    }

    /// Drags the roller all the way across the vehicle, as a finger would.
    testing::AssertionResult Soak() {
        const auto roller = Roller();
        roller->OnTouchBegan(AtScreen(0.85f, 0.4f));
        for (float x = 0.85f; x > 0.05f; x -= 0.05f) {
            roller->OnTouchUpdated(AtScreen(x, 0.4f));
            if (const auto played = Play("wait 0.1"); !played) return played;
        }
        roller->OnTouchEnded(AtScreen(0.05f, 0.4f), 0, 0);
        return Play("until field CarWash ZevivoduvMinigameControllerV2.currentState == showering 3");
    }
};

TEST_F(ZephyroCarWashTest, AReleaseTheRollerDidNotHearNeverLeavesTheRoundStuck) {
    ASSERT_TRUE(Play(kOpen));
    const auto roller = Roller();
    // While the roller glides in, a finger lifted by the limit must not set it finishing on its own.
    ASSERT_TRUE(Play("until field CarWash ZevivoduvMinigameControllerV2.currentState == soaking 4"));
    ASSERT_FALSE(roller->canUseTool);
    // The position is the limit itself, where a release would otherwise count as the end of a
    // stroke.
    roller->OnTouchEnded(roller->limit->Position(), 0, 0);
    EXPECT_FALSE(roller->AutoEnding());

    // A touch that began in the home button's corner moves nothing; lifted by the limit, it still ends the stroke,
    // though the roller has never glided after a finger yet.
    ASSERT_TRUE(Play(kRollerReady));
    const Vec3 corner = AtScreen(0.03f, 0.97f);
    ASSERT_FALSE(ZevivoduvRollcleanerV2::AllowInteraction(corner));
    const float x = roller->GetTransform().Position().x;
    roller->OnTouchBegan(corner);
    roller->OnTouchUpdated(corner);
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_FALSE(roller->isUsingTool);
    EXPECT_FLOAT_EQ(roller->GetTransform().Position().x, x);
    EXPECT_EQ(roller->GetVisibleBubblesCount(), 0);

    // Half a unit beyond the limit is enough to end the stroke, even though isUsingTool never
    // became true for this touch.
    roller->OnTouchEnded(roller->limit->Position() + Vec3(0.5f, 0, 0), 0, 0);
    EXPECT_TRUE(roller->AutoEnding());
    roller->OnTouchBegan(AtScreen(0.8f, 0.5f));
    EXPECT_FALSE(roller->isUsingTool) << "a stroke that finishes by itself ignores other fingers";
    ASSERT_TRUE(Play("until field CarWash ZevivoduvMinigameControllerV2.currentState == showering 2"));
    EXPECT_FALSE(roller->AutoEnding());
    // The stroke that finished alone must do the same work as a dragged one: bubbles laid, dirt
    // hidden, and the roller gone from the screen.
    EXPECT_GT(roller->GetVisibleBubblesCount(), 20);
    for (const auto& dirt : roller->dirtChildrenSprites) EXPECT_FALSE(dirt->ActiveSelf()) << dirt->Path();
    ASSERT_TRUE(Play("wait 0.6"));
    EXPECT_NEAR(roller->GetTransform().Position().x, roller->outsidePosition->Position().x, 1e-3f) << "it has left";
}

TEST_F(ZephyroCarWashTest, BubblesThatWashOffByThemselvesShrinkAgainOnTheNextVehicle) {
    ASSERT_TRUE(Play(kOpen));
    ASSERT_TRUE(Play(kRollerReady));
    ASSERT_TRUE(Soak());
    const auto roller = Roller();
    const auto vehicle = Wash()->currentCleaningObject;
    // Lifting the finger over a few bubbles washes them all off, reached by the water or not.
    while (roller->GetVisibleBubblesCount() > Shower()->autoCleanMaxParticles) {
        // The bubble is hidden before it is taken off the list, because afterwards index 0 stands
        // for another bubble. The loop ends as soon as the count is down to autoCleanMaxParticles,
        // the most that a lifted finger will clear.
        roller->GetVisibleBubbleAt(0)->SetActive(false);
        roller->RemoveVisibleBubble(*roller->GetVisibleBubbleAt(0));
    }
    Shower()->OnTouchEnded({}, 0, 0);
    ASSERT_TRUE(Play("until field CarWash ZevivoduvMinigameControllerV2.currentState == waiting 4"));
    ASSERT_TRUE(Play("until field CarWash ZevivoduvMinigameControllerV2.m_roundsPlayed == 2 6"));
    EXPECT_FALSE(vehicle) << "the vehicle removes itself once it has left";

    // Hidden ones washed off too, and every bubble is ready to shrink again.
    ASSERT_TRUE(Play(kRollerReady));
    // An index of -1 means that no shrinking is under way. A bubble that kept its old index from
    // the first vehicle would not start to shrink on the second.
    for (const auto& bubble : roller->allBubbles) EXPECT_EQ(bubble->AnimationIndex(), -1) << bubble->Path();
    ASSERT_TRUE(Soak());
    const auto bubble = roller->GetVisibleBubbleAt(0);
    const float size = bubble->GetTransform().LocalScale().x;
    // No water is involved here: the bubble is told directly that it is being cleaned, and must
    // get smaller by itself.
    bubble->SetCleaning(true);
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_LT(bubble->GetTransform().LocalScale().x, size);
}

TEST_F(ZephyroCarWashTest, TheShowerOnlyRainsOnceInPlaceAndItsHeadStaysWithinReach) {
    ASSERT_TRUE(Play(kOpen));
    ASSERT_TRUE(Play(kRollerReady));
    ASSERT_TRUE(Soak());
    const auto shower = Shower();
    // A finger that comes down while the shower slides in turns the sound on, and the first update turns it off.
    ASSERT_FALSE(shower->canUseTool);
    shower->OnTouchBegan(AtScreen(0.5f, 0.5f));
    EXPECT_GT(shower->SoundTargetVolume(), 0);
    shower->OnTouchUpdated(AtScreen(0.5f, 0.5f));
    EXPECT_FALSE(shower->IsMovingTool());
    EXPECT_EQ(shower->SoundTargetVolume(), 0);

    ASSERT_TRUE(Play("until field Shower ZevivoduvShowerControllerV2.canUseTool == true 2"));
    const Vec3 anchor = shower->startPoint->Position();
    // This lies 50 units from the anchor, far out of reach, so the head has to stop at maxDistance
    // on the way.
    const Vec3 far = anchor + Vec3(-40, -30, 0);
    shower->OnTouchBegan(far);
    const Vec3 before = shower->showerMover->Position();
    shower->OnTouchUpdated(far);
    ASSERT_TRUE(Play("wait 0.1"));
    // It moves at its own speed; it does not jump to the finger.
    EXPECT_LE(Distance(shower->showerMover->Position(), before), shower->showerMoveSpeed * 0.15f);
    for (int i = 0; i < 20; ++i) {
        shower->OnTouchUpdated(far);
        ASSERT_TRUE(Play("wait 0.1"));
    }
    const Vec2 head = Vec2(shower->showerMover->Position()) - Vec2(anchor);
    EXPECT_NEAR(glm::length(head), shower->maxDistance, 0.2f);
    // The head stops on the line towards the finger: with a reach of d it hangs near (-0.8d,
    // -0.6d) from the anchor. Limiting x and y separately would bend that direction.
    EXPECT_NEAR(std::atan2(head.y, head.x), std::atan2(-30.f, -40.f), 0.05f);
    shower->OnTouchEnded(far, 0, 0);
    EXPECT_FALSE(shower->IsMovingTool());
}

TEST_F(ZephyroCarWashTest, EveryVehicleIsWithinTheShowersReachAndTakesBubbles) {
    ASSERT_TRUE(Play(kOpen));
    const auto wash = Wash();
    const auto shower = Shower();
    const Vec3 spot = wash->objectToCleanTargetPosition->Position();
    const Vec2 anchor = shower->startPoint->Position();
    for (const auto& name : wash->objectsToClean) {
        const auto handle = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(
            wash->addressableTemplatesSharedPath + name->text() + ".prefab");
        ASSERT_TRUE(Play("wait 0.1"));
        ASSERT_TRUE(handle.Result()) << name->text();
        // The vehicle is placed where the wash would stop it, because the bounds checked below are
        // in world space.
        const Ref<SceneObject> vehicle = Instantiate(handle.Result(), {.position = spot});
        const auto body = vehicle->GetComponent<ZevivoduvObjectToCleanV2>();
        ASSERT_TRUE(body && body->collider2d) << name->text();
        EXPECT_EQ(vehicle->GetTransform().LocalScale(), Vec3(1)) << name->text();
        // The cloud can stand over either end of the body, so that its water reaches every bubble.
        const Bounds bounds = body->collider2d->WorldBounds();
        // With the anchor at x = 0 and a body from -4 to 3, the reach would have to be more than
        // 4.
        EXPECT_LT(anchor.x - bounds.Min().x, shower->maxDistance) << name->text();
        EXPECT_LT(bounds.Max().x - anchor.x, shower->maxDistance) << name->text();
        EXPECT_LT(bounds.Max().y, anchor.y) << name->text();
        EXPECT_GE(body->dirtRenderers.size(), 5u) << name->text();
        // The load is released by hand, once for each vehicle, and only after the instance made
        // from it has been destroyed.
        Destroy(vehicle);
        QY::AddressablesManager::ReleaseOperation(handle);
    }
}

TEST_F(ZephyroCarWashTest, ALoadThatEndsAfterTheCarWashHasGoneIsDropped) {
    ASSERT_TRUE(Play(kOpen));
    ASSERT_TRUE(Play(kRollerReady));
    const auto wash = Wash();
    // The vehicle already there is hidden so that the search at the end, which skips inactive
    // objects, can find only one that arrived late.
    wash->currentCleaningObject->SetActive(false);
    wash->currentState = State::instantiate;
    // One short wait lets the controller start the load and go to waiting, but the wash must be
    // destroyed before the load ends.
    ASSERT_TRUE(Play("wait 0.02"));
    ASSERT_EQ(wash->currentState, State::waiting) << "a vehicle is on its way";
    Destroy(wash->Owner());
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_EQ(FindComponents<ZevivoduvObjectToCleanV2>(Inactive::Skip).size(), 0u);
}

TEST_F(ZephyroCarWashTest, VehiclesThatCannotComeAreDroppedForTheVisitAndTheWashRests) {
    ASSERT_TRUE(Play(R"(options --scene zephyro_car_wash/no_vehicles --managers --set fixtures=zephyro_car_wash
        allow Wash_Nobody 2  # as the content manager and the wash each tell of it
        allow "without proper components"
        allow "Could not find an object to clean"
        until scene no_vehicles
        wait 2)"));
    const auto wash = Wash();
    // The empty name of the child's plane gives way to the pool; each vehicle is asked for once, and then the wash
    // says once that there is nothing to wash.
    EXPECT_FALSE(wash->useCurrentPlayerObjectToClean);
    EXPECT_EQ(wash->RoundsPlayed(), 2);
    EXPECT_TRUE(wash->IsOutOfVehicles());
    EXPECT_TRUE(wash->objectsToClean.empty());
    // A vehicle that failed must not be put among the cleaned ones either, or it could come round
    // again from there.
    EXPECT_TRUE(wash->objectsAlreadyCleaned.empty());
}

TEST_F(ZephyroCarWashTest, TheParadeComesBackALittleLowerAndTurnedRound) {
    ASSERT_TRUE(Play(kOpen));
    const auto parade = FindComponent<ZephyroZevivoduvRollingCarsBackground>();
    std::set<bool> directions;
    // The direction varies from car to car, so the loop goes on until both have been seen, for
    // twelve cars at most.
    for (int vehicle = 0; vehicle < 12 && directions.size() < 2; ++vehicle) {
        ASSERT_TRUE(Play("until not field Parade ZephyroZevivoduvRollingCarsBackground.m_waitingForCar == true 10"));
        ASSERT_TRUE(Play("wait 0.1"));
        const auto car = parade->Character();
        ASSERT_TRUE(car);
        // A car that starts beyond half the distance is on its way back. It then rides 0.33 lower
        // and is mirrored by a negative x scale.
        const bool back = car->GetTransform().LocalPosition().x > parade->carDistance / 2;
        directions.insert(back);
        EXPECT_NEAR(car->GetTransform().LocalPosition().y, back ? -0.33f : 0, 1e-4f);
        EXPECT_EQ(car->GetTransform().LocalScale().x < 0, back);
        // Waiting until this car has gone keeps the next turn of the loop from measuring it a
        // second time.
        ASSERT_TRUE(Play("until field Parade ZephyroZevivoduvRollingCarsBackground.m_waitingForCar == true 12"));
    }
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(ZephyroCarWashTest, TheBubblesFeelTheRainAndLieOnlyOnTheBodyTheyAreGiven) {
    ASSERT_TRUE(Play(R"(options --scene zephyro_car_wash/parts --managers --set fixtures=zephyro_car_wash
        until scene parts)"));
    const auto near = SceneObject::Find("NearRain")->GetComponent<ZevivoduvBubbleSpawnedV2>();
    const auto far = SceneObject::Find("FarFromRain")->GetComponent<ZevivoduvBubbleSpawnedV2>();
    near->GetTransform().SetPosition({2, -2, 0});
    far->GetTransform().SetPosition({5, -2, 0});
    ASSERT_TRUE(Play("wait 0.05"));
    EXPECT_TRUE(near->OverlapBubbleWithRain());
    // Both bubbles are at the same height and differ only in x, 2 against 5, so it is the sideways
    // distance that rules the far one out.
    EXPECT_FALSE(far->OverlapBubbleWithRain());

    // Only active drops count, measured in x and in y.
    const Ref<Transform> drop = SceneObject::Find("Rain")->GetTransform();
    EXPECT_TRUE(near->CheckRainCollisionByDistance({drop}));
    EXPECT_FALSE(far->CheckRainCollisionByDistance({drop}));
    drop->Owner().SetActive(false);
    EXPECT_FALSE(near->CheckRainCollisionByDistance({drop}));

    const auto roller = FindComponent<ZevivoduvRollcleanerV2>();
    const auto body = SceneObject::Find("Body")->GetComponent<Collider>();
    roller->SetColliderAnbBubblesInitialValues(body);
    int laid = 0;
    for (const auto& bubble : roller->allBubbles) {
        // Bubbles that are not in use are inactive or parked far to the left, and say nothing
        // about where the others were laid.
        if (!bubble->ActiveSelf() || bubble->GetTransform().Position().x < -999) continue;
        ++laid;
        const Vec3 at = bubble->GetTransform().Position();
        // The body runs from x = -6 to -2, so its middle is -4 and its half width 2; the other 0.5
        // is the scatter.
        EXPECT_NEAR(at.x, -4, 2.5f) << "within the body, give or take the scatter";
        EXPECT_NEAR(at.y, 0, 1);
        // Laying a bubble does not show it yet.
        EXPECT_FALSE(bubble->IsShown());
    }
    EXPECT_GT(laid, 10);
    EXPECT_EQ(roller->BubbleAreaStart(), Vec2(-6, -1));
    EXPECT_EQ(roller->BubbleAreaEnd(), Vec2(-2, 1));

    // The shower's corner is the roller's.
    EXPECT_FALSE(ZevivoduvShowerControllerV2::AllowInteraction(AtScreen(0.05f, 0.9f)));
    // A touch is refused only when it is both near the left edge and near the top: lowering it
    // from 0.9 to 0.8, or moving it from 0.05 to 0.15, is enough to allow it.
    EXPECT_TRUE(ZevivoduvShowerControllerV2::AllowInteraction(AtScreen(0.05f, 0.8f)));
    EXPECT_TRUE(ZevivoduvShowerControllerV2::AllowInteraction(AtScreen(0.15f, 0.9f)));
}

}  // namespace
