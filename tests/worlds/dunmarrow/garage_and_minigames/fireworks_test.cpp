/*
 * Sets off the fireworks scene's structures for four rounds and checks that one which returns has
 * its blocks where they first stood.
 */
#include <map>

#include "support/app_test.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_platforms.h"

using namespace Engine;

namespace {

using FireworksTest = AppTest;

TEST_F(FireworksTest, AStructureThatComesAgainStandsAsItFirstDid) {
    ASSERT_TRUE(
        Play("options --scene dunmarrow/fireworks --managers --set fixtures=proving_ground\n until visible Block1\n "
             "wait 4"));
    std::map<std::string, std::vector<Vec3>> firstStands;
    // One round more than there are structures.
    for (int round = 0; round < 4; ++round) {
        const Transform& structure = FindComponent<DM::DestroyerPlatforms>()->GetTransform();
        std::vector<Vec3> places;
        for (const Ref<Transform>& block : structure.Children()) places.push_back(block->Position());
        // try_emplace keeps the places already stored under a name. A structure's first round is
        // therefore compared with itself, and a later round with that first stand. The extra round
        // makes at least one name come up twice.
        const auto& first = firstStands.try_emplace(structure.Name(), places).first->second;
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_LT(glm::distance(places[i], first[i]), 0.01f) << structure.Name();

        ASSERT_TRUE(Play(R"(drag Crate_red Block2 0.3
            drag Crate_blue Block4 0.3
            wait 1
            tap Detonator
            wait 11)"));
    }
}

}  // namespace
