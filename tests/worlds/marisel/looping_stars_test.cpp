/*
 * Runs the real app up to the alien map and checks that its stars travel with a map that repeats
 * every 300 units. The test takes one star, leaves another waiting, and moves the submarine a
 * whole loop on and back again. A star's identity, its placement count and its position together
 * tell whether it was carried along or put out anew.
 */
#include <cmath>

#include "engine/scene/node.h"
#include "support/app_test.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/score/score_adder.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kLoop = 300;  // world units: the alien map's four stretches

/// The alien map as the child finds it, its stars out.
class LoopingStarsTest : public AppTest {
protected:
    void SetUp() override {
        // The script has to finish before stars are looked for: they exist only once the map scene
        // is in and the loading screen has gone.
        ASSERT_TRUE(Play(R"(include open/marisel.play
            tap Alien
            until scene Marisel_Alien_Map
            until gone LoadingCanvas
            wait 2)"));
    }

    /// The stars out and not yet taken.
    static std::vector<Ref<ScoreAdder>> WaitingStars() {
        std::vector<Ref<ScoreAdder>> waiting;
        for (const Ref<ScoreAdder>& star : FindComponents<ScoreAdder>()) {
            // Both checks are needed: a star that is being taken can still be active in the scene,
            // and one back in its pool is inactive.
            if (star->ActiveInHierarchy() && !star->IsConsumed()) waiting.push_back(star);
        }
        return waiting;
    }

    static Ref<ScoreAdder> WaitingStarAt(Vec3 at) {
        for (const Ref<ScoreAdder>& star : WaitingStars()) {
            const Vec3 there = star->GetTransform().Position();
            // Only x and y are compared, to within 0.01, so depth plays no part. Null means that
            // no waiting star lies there.
            if (std::abs(there.x - at.x) < 0.01f && std::abs(there.y - at.y) < 0.01f) return star;
        }
        return nullptr;
    }
};

TEST_F(LoopingStarsTest, AStarComesRoundWithItsStretchAndATakenOneComesBackFresh) {
    const auto submarine = Manager::PlayerControllerMarisel::Transform();
    ASSERT_TRUE(submarine);
    const float start = submarine->Position().x;
    // Two stars that the submarine will leave more than half a loop behind.
    std::vector<Ref<ScoreAdder>> behind;
    for (const Ref<ScoreAdder>& star : WaitingStars()) {
        const float x = star->GetTransform().Position().x;
        // A star within 100 units of the submarine ends up between 200 and 400 behind after the
        // jump of 300. Both limits exceed half a loop, which is 150, so its stretch must come
        // round.
        if (x > start - 100 && x < start + 100) behind.push_back(star);
    }
    ASSERT_GE(behind.size(), 2u);
    const Ref<ScoreAdder> taken = behind[0], left = behind[1];
    const Vec3 takenAt = taken->GetTransform().Position(), leftAt = left->GetTransform().Position();
    // The count is noted before the move. If it is unchanged afterwards, the star was carried
    // along and not placed a second time.
    const int leftPlacement = left->Placements();
    taken->ConsumeScore();
    // Three seconds let the taking play out, after which the star must be inactive.
    ASSERT_TRUE(Play("wait 3"));
    ASSERT_FALSE(taken->ActiveInHierarchy()) << "a taken star goes back to its pool";

    // The submarine is moved directly, without swimming, and the half second that follows gives
    // the map time to rearrange itself.
    submarine->SetPosition(submarine->Position() + Vec3(kLoop, 0, 0));
    ASSERT_TRUE(Play("wait 0.5"));
    const Vec3 lap(kLoop, 0, 0);
    EXPECT_EQ(WaitingStarAt(leftAt + lap), left) << "the star still waiting goes along with its spot";
    EXPECT_EQ(left->Placements(), leftPlacement);
    // The test does not ask whether this is the taken object again, only that an untaken star lies
    // on the spot.
    const Ref<ScoreAdder> fresh = WaitingStarAt(takenAt + lap);
    ASSERT_TRUE(fresh) << "the taken star's spot holds a fresh one";
    EXPECT_FALSE(WaitingStarAt(takenAt)) << "nothing is left behind";

    // Back the other way, both come back to where they first lay.
    submarine->SetPosition(submarine->Position() - lap);
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_EQ(WaitingStarAt(leftAt), left);
    EXPECT_EQ(WaitingStarAt(takenAt), fresh);
}

}  // namespace
}  // namespace WX
