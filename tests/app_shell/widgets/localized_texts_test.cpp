/*
 * Tests that bracketed keys and app-specific texts are replaced from the language table and follow
 * a change of language. The constructor fills the table before a label is spawned.
 */
#include "app_shell/widgets/localized/localized_texts.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class LocalizedTextsTest : public EngineTest {
protected:
    LocalizedTextsTest() {
        // The three bracketed markers become line breaks, and the space after [NEWLINE] is
        // dropped. HELLO is found under KV-HELLO, with the app's code in front.
        Localization::Import(
            "key\tEnglish\tFrench\nCAT\tcat\tchat\nTWO\ta[NEWLINE] b\tc\nKV-HELLO\tone[ENTER]two\tun[RETURN]deux\n");
    }
};

TEST_F(LocalizedTextsTest, EachBracketPairIsOneKey) {
    // Lone brackets stay as they are, and so does a pair broken by a line end.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>[CAT]</b> and [CAT]", "<b>cat</b> and cat"},
        {"[CAT][NEWLINE] [TWO]", "cat\na\nb"},
        {"[ [CAT] [CAT\n] [", "[ cat [CAT\n] ["},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(LocalizedRichTextVB::process(text), result);
}

TEST_F(LocalizedTextsTest, TextsFollowAChangeOfLanguage) {
    const auto rich = Spawn("{components: {Text: {text: '[CAT]!'}, LocalizedRichTextVB: {}}}")->GetComponent<Label>();
    const auto own = Spawn("{components: {Text: {}, LocalizedTextAppSpecific: HELLO}}")->GetComponent<Label>();
    Step();
    EXPECT_EQ(own->GetText(), "one\ntwo");
    Localization::Select(Language::French);
    // No frame has passed since Select, so the labels change within that call.
    EXPECT_EQ(rich->GetText(), "chat!");
    EXPECT_EQ(own->GetText(), "un\ndeux");
}

}  // namespace
