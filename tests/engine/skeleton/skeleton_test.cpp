/*
 * Plays the fox puppet's animations and compares bone positions, attachments and the order of
 * callbacks with what is expected. The fixture loads the puppet and lets four listeners write to
 * one string, with + for a start, ! for a completed pass, - for an end and the bare name for an
 * event. Tests set tracks, let time run with Wait or Step, then read the pose or that string.
 */
#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        fox->SetData(Assets::Load<SkeletonData>("puppets/fox"));
        fox->onStart.Add(fox, [this](TrackEntry& entry) { heard += "+" + entry.Name() + " "; });
        fox->onComplete.Add(fox, [this](TrackEntry& entry) { heard += "!" + entry.Name() + " "; });
        fox->onEnd.Add(fox, [this](TrackEntry& entry) { heard += "-" + entry.Name() + " "; });
        fox->onEvent.Add(fox, [this](const std::string& name) { heard += name + " "; });
    }

    /// How far the head is from its place in the set-up pose.
    Vec2 HeadShift() const { return Vec2(*fox->BoneWorldPosition("head")) - Vec2(0, 1.16f); }
    // Empties the log as it is read, so that the next check sees only what came later.
    std::string TakeHeard() { return std::exchange(heard, {}); }

    Ref<SkeletonAnimation> fox = Add<SkeletonAnimation>();
    std::string heard;
};

TEST_F(SkeletonTest, BonesFollowTheirParentsAndTheObject) {
    const Ref<Transform> hat = SceneObject::Create("Hat")->GetTransform();
    fox->followers["head"] = hat;
    fox->SetAnimation(0, "slide", false);
    fox->GetTransform().SetLocalScale({-2, 2, 1});
    Wait(0.5f);
    // Halfway through the slide the head is at (0.5, 1.16); the object's scale of (-2, 2) takes it
    // to (-1, 2.32).
    EXPECT_NEAR(hat->Position().x, -1, 1e-3);
    EXPECT_NEAR(hat->Position().y, 2.32, 1e-3);
    EXPECT_TRUE(fox->WorldBounds().Contains(hat->Position()));
}

TEST_F(SkeletonTest, ALoopCompletesInEveryPassAndTheQueueWaitsForThePass) {
    fox->SetAnimation(0, "slide", true);
    Wait(1.2f);
    // The second pass's first event is heard before the completion of the first pass, as both fall
    // in the same update.
    EXPECT_EQ(TakeHeard(), "+slide go half there go !slide ");
    fox->AddAnimation(0, "lift", false);
    // At 1.9 seconds the second pass is still running, so the queued animation must not have
    // begun.
    Wait(0.7f);
    EXPECT_EQ(fox->AnimationName(), "slide");
    TakeHeard();
    Wait(3);
    EXPECT_TRUE(heard.ends_with("!slide -slide +lift !lift ")) << heard;
    EXPECT_NEAR(HeadShift().y, 1, 1e-3) << "the last pose is held";
    EXPECT_NEAR(HeadShift().x, 0, 1e-3) << "nothing is left over";
}

TEST_F(SkeletonTest, AHigherTrackAddsWhatItKeysAndTheEmptyAnimationLetsGo) {
    fox->SetAnimation(0, "slide", false);
    fox->SetAnimation(1, "lift", true);
    Wait(2);
    EXPECT_TRUE(Approximately(HeadShift(), {1, 1}));
    fox->SetEmptyAnimation(1, 1);
    Wait(0.5f);
    // The empty animation mixes in over one second, so after half of it half of the lift is left.
    // At 1.1 seconds the mix is over and the track is empty.
    EXPECT_NEAR(HeadShift().y, 0.5, 1e-3);
    Wait(0.6f);
    EXPECT_TRUE(Approximately(HeadShift(), {1, 0}));
    EXPECT_FALSE(fox->Current(1));
}

TEST_F(SkeletonTest, ADelayedEntryLeavesTheOldOneShowing) {
    fox->SetAnimation(0, "slide", false)->trackTime = 0.25f;
    Step();
    fox->SetAnimation(0, "lift", false)->delay = 0.5f;
    Wait(0.4f);
    // The start of 0.25, one frame of about 0.017 and the wait of 0.4 add up to 0.667: the slide
    // goes on during the delay.
    EXPECT_NEAR(HeadShift().x, 0.667, 1e-2);
    EXPECT_NEAR(HeadShift().y, 0, 1e-3);
    Wait(0.4f);
    EXPECT_TRUE(Approximately(HeadShift(), {0, 1}));
}

TEST_F(SkeletonTest, ListenersMayReplaceTheAnimationSwapTheDataAndDestroyTheObject) {
    // At ten times the speed both short animations finish within the one second waited for.
    fox->timeScale = 10;
    fox->SetAnimation(0, "lift", false)->onComplete.Add(fox, [&] {
        fox->SetAnimation(0, "wink", false)->onComplete.Add(fox, [&] {
            fox->SetData(nullptr);
            DestroyImmediate(fox->Owner());
        });
    });
    Wait(1);
    // There is no !wink, because the entry's own listener has dropped the data and destroyed the
    // object before the component's listener could report it.
    EXPECT_EQ(heard, "+lift !lift -lift +wink ");
    EXPECT_FALSE(fox);
}

TEST_F(SkeletonTest, AnimationsHoldOverAttachmentsSetByCodeAndSkinsAddPictures) {
    EXPECT_EQ(fox->Attachment("tear"), "none");
    EXPECT_TRUE(fox->SetAttachment("mouth", "sad"));
    fox->SetAnimation(0, "happy", false);
    EXPECT_EQ(fox->Attachment("mouth"), "open");
    fox->ClearTracks();
    // The animation's key only covered the attachment set by code, which shows again without being
    // set a second time.
    EXPECT_EQ(fox->Attachment("mouth"), "sad");

    const float bareheaded = fox->WorldBounds().Max().y;
    fox->SetSkin("party");
    EXPECT_GT(fox->WorldBounds().Max().y, bareheaded);
}

TEST_F(SkeletonTest, ARigInheritsAnimationsAndMayReplaceThemAndItsHierarchy) {
    // Taken from the first rig, before the data is swapped, to measure how far the second rig's
    // own lift moves the arm. No frame passes before the check, so the pose must be up to date as
    // soon as it is asked for.
    const Vec3 arm = *fox->BoneWorldPosition("arm_l");
    fox->SetData(Assets::Load<SkeletonData>("puppets/fox_with_paws_on_head"));
    EXPECT_TRUE(fox->HasAnimation("slide") && fox->HasAnimation("idle"));
    fox->SetAnimation(0, "lift", true);
    EXPECT_TRUE(Approximately(*fox->BoneWorldPosition("arm_l"), arm + Vec3(0, 0.5f, 0)));
}

TEST_F(SkeletonTest, UnknownNamesAreReportedAndChangeNothing) {
    fox->SetAnimation(0, "idle", true);
    // A refused animation returns nothing and leaves the one that is playing on its track.
    EXPECT_FALSE(fox->SetAnimation(0, "juggle", true));
    fox->SetSkin("tartan");
    EXPECT_FALSE(fox->SetSlotColor("horn", {}));
    EXPECT_EQ(fox->AnimationName(), "idle");
    ExpectErrors({"no animation 'juggle'", "no skin 'tartan'"});
}

}  // namespace
