/*
 * Walks between the hub and the video world with play scripts. It checks that the world's manager
 * is there while the menu is open, gone after Home and back on the next visit, and that an opened
 * channel's episodes carry the same numbers in the playlist and in the tiles.
 */
#include "hub/game_manager_kv.h"
#include "support/app_test.h"
#include "worlds/quelvo/browser/catalogue_controller_quelvo.h"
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
    // Both ends must let go: the hub no longer points to a local manager, and the manager itself
    // no longer exists.
    EXPECT_FALSE(GameManagerKV::LocalAppGameManager()) << "the carousel has no open world";
    EXPECT_FALSE(GameManagerQuelvo::Instance());

    ASSERT_TRUE(Play("tap Play\n wait 2.5\n expect visible Channel"));
    EXPECT_TRUE(GameManagerQuelvo::IsHeld()) << "once more";
}

// An opened channel's episodes know their places, in the player's playlist and in the row of tiles alike.
TEST_F(VideoWorldManager, AnOpenedChannelNumbersItsEpisodes) {
    ASSERT_TRUE(Play("include open/quelvo.play\n tap Channel\n wait 1.8\n expect visible Episode"));
    // Inactive objects are included, so the controller is found even if its own object is switched
    // off while a channel is open.
    const auto browser = Engine::FindComponent<QUELVO::CatalogueControllerQuelvo>(Engine::Inactive::Include);
    ASSERT_TRUE(browser);
    const std::vector<VideoSelector>& episodes = browser->playableChannel->ChannelData.value().videos;
    ASSERT_GE(episodes.size(), 2u);
    for (size_t i = 0; i < episodes.size(); ++i) EXPECT_EQ(episodes[i].index_in_element, static_cast<int>(i));
    const auto tiles = Engine::FindComponents<QUELVO::ThumbnailForEpisode>();
    ASSERT_EQ(tiles.size(), episodes.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The codes show that tile i stands for episode i; only then does its index say something
        // about the place in the row.
        ASSERT_TRUE(tiles[i]->VideoData());
        EXPECT_EQ(tiles[i]->VideoData()->code, episodes[i].code);
        EXPECT_EQ(tiles[i]->VideoData()->index_in_element, static_cast<int>(i));
    }
}

}  // namespace
