#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"

using namespace Engine;

namespace WX {
namespace {

/// A creature with the fox of the puppets for a body: "idle" and "sad" loop, "happy" and "jump" play once.
Ref<SkeletonAnimationBase> MakeCreature() {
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
        Step(2);
    }

    Ref<SceneObject> submarine;
    Ref<SkeletonAnimationBase> creature;
    Ref<PlayerMovementMarisel> movement;
};

TEST_F(CreatureTest, TheShowPlacesTheSubmarineAndEndsWithEverythingGivenBack) {
    int finished = 0;
    SkeletonAnimationBase::OnPrimaryAnimationFinished().Add(creature, [&finished] { ++finished; });
    creature->LaunchActiveAnimation();
    EXPECT_TRUE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_FALSE(movement->AllowTouchMovement());
    Wait(6);
    EXPECT_NEAR(submarine->GetTransform().Position().x, 5, 0.3f);
    EXPECT_FALSE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(movement->AllowTouchMovement());
    EXPECT_TRUE(creature->activeAnimationLaunched);
}

TEST_F(CreatureTest, AShowCutShortStillGivesTheSubmarineBack) {
    int finished = 0;
    SkeletonAnimationBase::OnPrimaryAnimationFinished().Add(creature, [&finished] { ++finished; });
    creature->LaunchActiveAnimation();
    Step(10);
    // The submarine leaves the box while it is still on its way to watch.
    creature->activeAnimationLaunched = false;
    creature->ResetAnimationToFirstLoopIdle();
    EXPECT_FALSE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(movement->AllowTouchMovement());
}

TEST_F(CreatureTest, NoSecondaryReplacesAShowAndNoShowStartsOverAnother) {
    creature->LaunchActiveAnimation();
    creature->LaunchPasiveAnimation();
    EXPECT_EQ(creature->currentAnimation, SkeletonAnimationBase::AnimationType::Primary);

    const auto other = MakeCreature();
    Step(2);
    other->LaunchActiveAnimation();
    EXPECT_FALSE(other->activeAnimationLaunched);
}

TEST_F(CreatureTest, AShowLostWithItsSceneLeavesNoFlagBehind) {
    creature->LaunchActiveAnimation();
    Step(10);
    Destroy(&creature->Owner());
    Step(1);
    EXPECT_FALSE(SkeletonAnimationBase::InPrimaryAnimation());
    EXPECT_TRUE(movement->AllowTouchMovement());
}

}  // namespace
}  // namespace WX
