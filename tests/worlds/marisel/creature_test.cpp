/*
 * Checks the shows that a creature plays for the submarine, and the set-up that builds a
 * creature's zones. MakeCreature assembles a creature by hand around a skeleton body, with marks
 * for where the submarine stands and looks, and the fixture puts it in a scene with a submarine.
 * Launching a show takes touch movement away and raises a flag shared by the whole class. The
 * tests therefore follow that flag, the finished event and the touch permission through a full
 * show, one cut short, two that compete and one destroyed midway.
 */
#include "engine/assets/assets.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/scenery/anim_star_rotate_trigger.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

/// A creature with the fox of the puppets for a body: "idle" and "sad" loop, "happy" and "jump" play once.
Ref<SkeletonAnimationBase> MakeCreature() {
    // The root stands at x 10 and the viewing spot is 5 to its left, so a show should bring the
    // submarine to x 5. The first test measures exactly that.
    const auto root = SceneObject::Create("Creature");
    root->GetTransform().SetPosition({10, 0, 0});
    const auto body = SceneObject::Create("skeleton_animation", &root->GetTransform());
    const auto skeleton = body->AddComponent<SkeletonAnimation>([](SkeletonAnimation& fox) {
        fox.SetData(Assets::Load<SkeletonData>("puppets/fox"));
        fox.loop = false;
    });
    const auto info = SceneObject::Create("player_info", &root->GetTransform());
    const auto watch = SceneObject::Create("player_position", &info->GetTransform());
    watch->GetTransform().SetLocalPosition({-5, 0, 0});
    const auto look = SceneObject::Create("player_look_at", &info->GetTransform());
    look->GetTransform().SetLocalPosition({0, 1, 0});
    // The two idle names and the two show names must exist in the loaded skeleton. Active stands
    // for the primary show and pasive for the secondary one.
    return root->AddComponent<SkeletonAnimationBase>([&](SkeletonAnimationBase& creature) {
        creature.skeletonAnimation = skeleton;
        creature.idleLoopAnimation = "idle";
        creature.idleLoopEndedAnimation = "sad";
        creature.useActiveAnimation = true;
        creature.activeAnimationName = "happy";
        creature.usePasiveAnimation = true;
        creature.pasiveAnimationName = "jump";
        creature.hexleyPosition = &watch->GetTransform();
        creature.hexleyLookAtPosition = &look->GetTransform();
    });
}

class CreatureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::MountFixture("puppets");
        submarine = Spawn(
            "{name: Submarine, components: {WX.Manager.PlayerControllerMarisel: {}, WX.PlayerMovementMarisel: {}}}");
        creature = MakeCreature();
        movement = submarine->GetComponent<PlayerMovementMarisel>();
        // The steps let the submarine and the creature start before a test launches anything.
        Step(2);
    }

    Ref<SceneObject> submarine;
    Ref<SkeletonAnimationBase> creature;
    Ref<PlayerMovementMarisel> movement;
};

TEST_F(CreatureTest, TheShowPlacesTheSubmarineAndEndsWithEverythingGivenBack) {
    int finished = 0;
    // The event belongs to the class and not to one creature, so it is subscribed with the
    // creature as owner. The counter is captured by reference and proves that the event fires
    // once, not merely that it fired.
    SkeletonAnimationBase::OnPrimaryAnimationFinished().Add(creature, [&finished] { ++finished; });
    creature->LaunchActiveAnimation();
    EXPECT_TRUE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_FALSE(movement->AllowTouchMovement());
    // Six seconds cover the whole course: the submarine's way to the viewing spot, the show itself
    // and the return of control.
    Wait(6);
    EXPECT_NEAR(submarine->GetTransform().Position().x, 5, 0.3f);
    EXPECT_FALSE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(movement->AllowTouchMovement());
    // The launched mark outlives the show. It is separate from the shared flag, which is down
    // again by now.
    EXPECT_TRUE(creature->activeAnimationLaunched);
}

TEST_F(CreatureTest, AShowCutShortStillGivesTheSubmarineBack) {
    int finished = 0;
    SkeletonAnimationBase::OnPrimaryAnimationFinished().Add(creature, [&finished] { ++finished; });
    creature->LaunchActiveAnimation();
    Step(10);
    // The submarine leaves the box while it is still on its way to watch.
    creature->activeAnimationLaunched = false;
    // The reset has to do what the normal end would have done: lower the shared flag, fire the
    // finished event once and allow touch movement. Without it the submarine would stay locked
    // after an early exit.
    creature->ResetAnimationToFirstLoopIdle();
    EXPECT_FALSE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(movement->AllowTouchMovement());
}

TEST_F(CreatureTest, NoSecondaryReplacesAShowAndNoShowStartsOverAnother) {
    creature->LaunchActiveAnimation();
    // The secondary show is asked for while the primary one runs, and the current animation must
    // stay primary.
    creature->LaunchPasiveAnimation();
    EXPECT_EQ(creature->currentAnimation, SkeletonAnimationBase::AnimationType::Primary);

    const auto other = MakeCreature();
    Step(2);
    // The second creature is refused because of the first one's show. Its own launched mark stays
    // false, so the refused call leaves no trace on it.
    other->LaunchActiveAnimation();
    EXPECT_FALSE(other->activeAnimationLaunched);
}

TEST_F(CreatureTest, AShowLostWithItsSceneLeavesNoFlagBehind) {
    creature->LaunchActiveAnimation();
    Step(10);
    Destroy(&creature->Owner());
    // The step lets the destruction be carried out. The flag is static and would outlive the
    // creature, blocking later shows, unless the creature lowers it as it goes.
    Step(1);
    EXPECT_FALSE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_TRUE(movement->AllowTouchMovement());
}

using CreatureSetUpTest = EngineTest;

// The authoring set-up builds the tree of zones that a creature needs, marks its viewing spot, and can be run again.
TEST_F(CreatureSetUpTest, SettingUpACreatureBuildsItsZonesAndMarksAndTakesThemAwayAgain) {
    Assets::MountFixture("marisel_tools");
    const auto creature = SceneObject::Create("Crab")->AddComponent<SkeletonAnimationBase>();
    creature->InitData(true, true);
    // The second run must find what the first one built: the count of three triggers below would
    // grow if the zones were made again.
    creature->InitData(true, true);
    // A missing parent gives null instead of a crash, so lookups can be chained and the assertion
    // reports the gap.
    const auto child = [](Ref<Transform> parent, const char* path) {
        return parent ? parent->FindChild(path) : nullptr;
    };
    const Ref<Transform> root = &creature->GetTransform();
    const Ref<Transform> triggers = child(root, "skeleton_animation/triggers");
    ASSERT_TRUE(triggers);
    EXPECT_EQ(triggers->ChildCount(), 3);
    const auto zone = child(triggers, "active_animation_trigger");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Owner().Layer(), Constants::Layers::active_animation);
    // The circle that starts a show is 24 across, while the box that resets it is 90 by 45, so the
    // submarine has some way to go between leaving one and leaving the other.
    EXPECT_FLOAT_EQ(zone->Owner().GetComponent<CircleCollider>()->Radius(), 12);
    const auto box = child(triggers, "active_animation_reset_trigger")->Owner().GetComponent<BoxCollider>();
    EXPECT_EQ(box->Size(), Vec2(90, 45));
    const auto tap = child(triggers, "pasive_animation_trigger")->Owner().GetComponent<LaunchSecondaryAnimationOnTap>();
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->animator, creature);
    EXPECT_EQ(creature->hexleyPosition->LocalPosition(), Vec3(-5, 3, 0));
    for (const char* mark :
         {"player_info/player_look_at", "player_info/player_position/player_position_gizmo", "cam_position"}) {
        const auto sprite = child(root, mark)->Owner().GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite) << mark;
        EXPECT_TRUE(sprite->sprite) << mark;
        // The marks are drawn partly see-through, with an alpha of 200 out of 255, about 0.784.
        EXPECT_NEAR(sprite->color.a, 200 / 255.f, 1e-3) << mark;
    }

    // Turning both options off deactivates the objects and does not destroy them: the references
    // taken above are still used here.
    creature->InitData(false, false);
    EXPECT_FALSE(creature->playerInfo->ActiveSelf());
    EXPECT_FALSE(zone->Owner().ActiveSelf());
    EXPECT_FALSE(creature->pasiveTrigger->ActiveSelf());
}

}  // namespace
}  // namespace WX
