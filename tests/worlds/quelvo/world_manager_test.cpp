#include "hub/game_manager_kv.h"
#include "support/app_test.h"
#include "worlds/quelvo/game_manager_quelvo.h"

using KV::Managers::GameManagerKV;

namespace {

using VideoWorldManager = AppTest;

TEST_F(VideoWorldManager, IsTheHubsOpenWorldWhileTheMenuIsOpen) {
    ASSERT_TRUE(Play("include open/quelvo.play\n wait 1"));
    ASSERT_TRUE(GameManagerQuelvo::Instance());
    EXPECT_TRUE(GameManagerQuelvo::IsHeld());
    EXPECT_EQ(GameManagerQuelvo::Instance()->GetMainMenuSceneName(), "Main");

    ASSERT_TRUE(Play("tap Home\n wait 3"));
    EXPECT_FALSE(GameManagerKV::LocalAppGameManager()) << "the carousel has no open world";
    EXPECT_FALSE(GameManagerQuelvo::Instance());

    ASSERT_TRUE(Play("tap Play\n wait 2.5\n expect visible Channel"));
    EXPECT_TRUE(GameManagerQuelvo::IsHeld()) << "once more";
}

}  // namespace
