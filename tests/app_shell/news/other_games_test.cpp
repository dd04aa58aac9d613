/*
 * Plays the other-games panel against a loopback server that answers like a card board. Tests
 * first register lists and cards with the server, then open the panel through the parents' gate,
 * because the panel asks for its data once it is opened. Results are read from three sides: the
 * cards the manager has generated, the requests the server has received and what script commands
 * find on screen. Each game is one list, and each of its cards carries one property as an
 * attachment.
 */
#include <fmt/ranges.h>

#include "app_shell/news/other_game_container_basic.h"
#include "app_shell/news/other_game_manager_basic.h"
#include "app_shell/shell_test.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// With a stand-in for the card-board service on the loopback server.
class OtherGames : public ShellTest {
protected:
    /// A card's label and its one attachment.
    using Cards = std::vector<std::pair<std::string, std::string>>;

    // Serves all that may be asked about one list: its cards, then each card's attachments and
    // checklists. A card's id joins list and label, so label "name" in list "foreign" becomes
    // "foreign-name", which lets a test recognise the request by its path. Labels must differ
    // within a list, or two cards would share an id.
    void AddList(const std::string& list, const Cards& cards) {
        std::vector<std::string> records;
        for (const auto& [label, url] : cards) {
            const std::string id = list + "-" + label;
            records.push_back(fmt::format(R"({{"id": "{}", "name": "{}"}})", id, label));
            server.Serve("/1/cards/" + id + "/attachments/", {fmt::format(R"([{{"url": "{}"}}])", url)});
            server.Serve(
                "/1/cards/" + id + "/checklists/",
                {R"([{"checkItems": [{"name": "French::Creuse"}, {"name": "English::Dig[NEXTLINE]in::x"}]}])"});
        }
        server.Serve("/1/list/" + list + "/cards/", {fmt::format("[{}]", fmt::join(records, ","))});
        // The board's answer is built anew after each list from all lists so far. After "trucks"
        // and "boats" it reads [{"id": "trucks"},{"id": "boats"}].
        m_lists.push_back(fmt::format(R"({{"id": "{}"}})", list));
        server.Serve("/1/board/b0/lists/", {fmt::format("[{}]", fmt::join(m_lists, ","))});
    }

    void AddGame(const std::string& name, Cards cards = {}) {
        cards.push_back({"name", "http://store/market://details?id=" + name});
        cards.push_back({"thumbnail", server.Url("/kestrova-bundles-v2/News-Thumbnails/news_dunmarrow.png")});
        AddList(name, cards);
    }

    // The extra text goes at the end of the start line, so after a line break it can also hold
    // further script lines. An ASSERT that fails in here leaves only this helper, and the calling
    // test goes on.
    void OpenPanel(const std::string& moreOptions) {
        Start(fmt::format("--set card_board_url={} --set card_board_id=b0 {}", server.Url("/1/"), moreOptions));
        ASSERT_TRUE(Play("tap OpenAbout"));
        ASSERT_TRUE(Play(kPassGate));
        ASSERT_TRUE(Play("wait 1\n tap OtherGames\n wait 0.5"));
    }

    // Gives the option that loads the board's settings file. Without it the panel sends no request
    // to the board, which the last test relies on.
    static std::string WithSecrets() {
        return "--settings " + (FixturesFolder() / "announcements/files/card_board.conf").string();
    }
    static size_t CardCount() { return QY::OtherGameManagerBasic::Instance()->GeneratedCards().size(); }

private:
    std::vector<std::string> m_lists;
};

// Of six lists three become cards: "self" carries this app's own package, "foreign" is for French
// only, and "unsold" has a market link that names no app.
TEST_F(OtherGames, OnlyOtherAppsInThisLanguageGetCardsAndTheirStoreIsBehindTheGate) {
    AddGame("self", {{"package", "http://com.quillory.kestrova"}});
    AddGame("foreign", {{"languages", "http://French"}});
    AddList("unsold", {{"name", "market:"}, {"package", "x"}});
    AddGame("trucks", {{"new", ""}, {"languages", "http://English"}, {"titleImage", "file:///English.png"}});
    for (const char* name : {"boats", "planes"}) AddGame(name);
    OpenPanel(WithSecrets());

    EXPECT_EQ(CardCount(), 3u);
    // The languages card must be judged before the name card is fetched, so a game in another
    // language costs no further requests.
    EXPECT_THAT(server.Requests(), Not(Contains(HasSubstr("foreign-name"))));
    ASSERT_TRUE(Play("expect gone Empty\n expect visible OtherGames/New\n shot other_games\n tap OtherGame/Picture"));
    EXPECT_THAT(Device::OpenedLinks(), testing::IsEmpty());
    ASSERT_TRUE(Play(kPassGate));
    EXPECT_THAT(Device::OpenedLinks(), ElementsAre("market://details?id=trucks"));
}

TEST_F(OtherGames, ALoneGameOnATabletIsFeaturedAndABadAnswerKeepsIt) {
    AddGame("trucks", {{"featuredAppTitle", ""}, {"featuredAppDescription", ""}});
    AddGame("boats");
    // Replaces the good list of "boats" with something that is not JSON. That game is dropped,
    // while "trucks" must still get its card and the featured place.
    server.Serve("/1/list/boats/cards/", {"<html>"});
    OpenPanel(WithSecrets() + " --size 1024x768\n allow \"download is abandoned\"");
    EXPECT_EQ(CardCount(), 1u);
    // "Dig" comes from the English item of the served checklist, whose text follows the "::".
    EXPECT_TRUE(Play("expect field FeaturedWords/Words/Description Text.text contains Dig\n shot featured_game"));
}

TEST_F(OtherGames, OnATabletASecondGameTakesTheWordsPlaceAndALongRowScrolls) {
    AddGame("trucks", {{"featuredAppTitle", ""}, {"featuredAppDescription", ""}});
    AddGame("boats");
    OpenPanel(WithSecrets() + " --size 1024x768");
    const auto panel = FindComponent<QY::OtherGameContainerBasic>();
    const RectTransform& grid = panel->GridLayout().GetRectTransform();
    ASSERT_EQ(grid.ChildCount(), 2);
    EXPECT_TRUE(Play("expect gone FeaturedWords\n expect visible Spotlight\n shot two_games_on_a_tablet"));
    const float firstWidth = RectTransform::Of(grid.Child(0)->Owner())->Width();
    // 4/3 is the ratio of the 1024x768 screen, so the factor is 0.3 + 1.77 - 1.333, about 0.737. A
    // first card 300 wide asks for a grid of about 221, give or take half a unit.
    EXPECT_NEAR(grid.Width(), firstWidth * (0.3f + 1.77f - 4.f / 3), 0.5f);
    EXPECT_FALSE(panel->uiScrollLooper->isScrollEnabled());
}

TEST_F(OtherGames, OnATabletARowTooLongToStandScrolls) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddGame(name);
    OpenPanel(WithSecrets() + " --size 1024x768");
    EXPECT_TRUE(FindComponent<QY::OtherGameContainerBasic>()->uiScrollLooper->isScrollEnabled());
    EXPECT_TRUE(Play("expect gone Spotlight\n drag 0.7,0.4 0.2,0.4 1\n shot many_games_on_a_tablet"));
}

TEST_F(OtherGames, ALongRowOfCardsComesRoundAgain) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddGame(name);
    OpenPanel(WithSecrets());
    // The last card gets a name of its own so that the script can find it. It starts out of view,
    // and dragging to the right, away from the row's end, must bring it in from the left.
    const Ref<SceneObject> last = QY::OtherGameManagerBasic::Instance()->GeneratedCards().back();
    last->SetName("Last");
    EXPECT_TRUE(Play("expect gone Last\n drag 0.3,0.35 0.6,0.35 1\n expect visible Last\n shot looping_games"));
}

// Fills the panel's list by hand, with no board involved. Each round gives one new card and lays
// the row out again, so the card of the round before must leave the grid.
TEST_F(OtherGames, CardsMadeInTheSceneFillTheRowAndReplaceOneAnother) {
    OpenPanel("");
    const auto panel = FindComponent<QY::OtherGameContainerBasic>();
    const auto makeCard = [](const char* name) {
        const Ref<SceneObject> card = Instantiate(QY::OtherGameManagerBasic::Instance()->OtherGameTemplate);
        card->SetName(name);
        card->GetTransform().Child(0)->Owner().SetName("Image");
        return card;
    };
    for (const char* name : {"First", "Second"}) {
        panel->Games = {makeCard(name)};
        panel->ConfigureLayout();
        EXPECT_TRUE(Play(fmt::format("wait 0.2\n expect visible Cards/{}/Image", name)));
    }
    EXPECT_EQ(panel->uiScrollLooper->gridLayout->GetTransform().ChildCount(), 1);
}

// The game is served all the same, so a request would get a proper answer and show up in the
// server's list. Each board path contains "/1/".
TEST_F(OtherGames, WithoutTheSecretsNothingIsAsked) {
    AddGame("trucks");
    OpenPanel("");
    EXPECT_TRUE(Play("expect visible Empty\n expect visible Shelf/Mascot\n shot other_games_empty"));
    EXPECT_THAT(server.Requests(), Not(Contains(HasSubstr("/1/"))));
}

}  // namespace
