/*
 * Checks the catalogue's rules on channels built in memory: which dates are in range, what is
 * dropped or moved to the front for today, and what remains in one language. Channels and episodes
 * have codes of one letter, and Codes joins them in order, so that comparing one string checks
 * both what is left and how it is sorted.
 */
#include "worlds/quelvo/catalogue/catalogue.h"

#include "support/engine_test.h"
#include "worlds/quelvo/catalogue/videos_date_checker.h"

namespace {

// The clock stands at noon on 15 June 2026.
using VideoCatalogue = EngineTest;

VideoSelector Episode(std::string code, std::string start = {}) {
    VideoSelector episode;
    episode.code = std::move(code);
    episode.start_date = std::move(start);
    return episode;
}

VideoChannelData Channel(std::string code, std::vector<VideoSelector> episodes) {
    VideoChannelData channel;
    channel.code = std::move(code);
    channel.videos = std::move(episodes);
    return channel;
}

std::string Codes(const auto& entries) {
    std::string codes;
    for (const CatalogueEntry& entry : entries) codes += entry.code;
    return codes;
}

TEST_F(VideoCatalogue, ADateIsTheMidnightThatStartsItsDay) {
    // At noon on the 15th a start on the 15th has passed, but so has an end on the 15th; an end on
    // the 16th is still ahead. An empty text, a day that does not exist and a word set no limit.
    const struct {
        const char *start, *end;
        bool inRange;
    } cases[] = {
        {"", "", true},           {"15-06-2026", "", true}, {"16-06-2026", "", false}, {"", "15-06-2026", false},
        {"", "16-06-2026", true}, {"31-02-2030", "", true}, {"", "soon", true}};
    for (const auto& [start, end, inRange] : cases)
        EXPECT_EQ(VideosDateChecker::IsInRange(start, end), inRange) << start << " to " << end;
}

TEST_F(VideoCatalogue, NewThingsComeFirstAndWhatIsOverGoes) {
    // With 10 given below, 5 June still counts as new and 4 June no longer does. B is new through
    // its episodes and C through its own start, so both go before A; b and c go before a in the
    // order they had. The disabled x, the ended X and Y, whose only episode starts tomorrow, are
    // dropped.
    std::vector channels = {
        Channel("A", {Episode("a", "04-06-2026")}),
        Channel("B", {Episode("a"), Episode("x"), Episode("b", "05-06-2026"), Episode("c", "15-06-2026")}),
        Channel("X", {Episode("a")}), Channel("Y", {Episode("a", "16-06-2026")}), Channel("C", {Episode("a")})};
    channels[1].videos[1].enabled = false;
    channels[2].end_date = "14-06-2026";
    channels[4].start_date = "14-06-2026";

    QUELVO::ArrangeForToday(channels, 10);
    ASSERT_EQ(Codes(channels), "BCA");
    EXPECT_EQ(Codes(channels[0].videos), "bca");
}

TEST_F(VideoCatalogue, AnEpisodeKeepsItsLastVersionInTheLanguageAndHasNoFallback) {
    std::vector channels = {Channel("A", {Episode("a"), Episode("b")}), Channel("B", {Episode("a")})};
    // Episode b has no version at all and channel B has only an English one. Both must go, and B
    // goes as a whole because no episode is left in it.
    channels[0].videos[0].video_versions = {{"FRA", "first"}, {"FRA", "last"}, {"ENG", "english"}};
    channels[1].videos[0].video_versions = {{"ENG", "english"}};

    QUELVO::KeepLanguage(channels, "FRA");
    ASSERT_EQ(Codes(channels), "A");
    ASSERT_EQ(Codes(channels[0].videos), "a");
    EXPECT_EQ(channels[0].videos[0].GetLocalizedHlsIndexUrl(), "last");
}

}  // namespace
