/*
 * Follows text from its bytes to its glyphs: UTF-8 decoding, distance fields made from outlines,
 * line layout, tags, translations and glyphs rasterised ahead of use. The layout tests need no
 * scene object, since TextLayout::Of answers with glyphs and an extent, and they measure sample
 * text for their boxes where a break depends on the face. The last two tests mount a fixture of
 * translations and read them through the selected language, and the final one also follows glyphs
 * from the workers into the atlas.
 */
#include <array>

#include "engine/assets/assets.h"
#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "engine/text/detail/distance_field.h"
#include "engine/text/detail/glyph_atlas.h"
#include "engine/text/glyphs_ahead.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_table.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TextTest = EngineTest;

// Stands for no limit: WidthOf relies on it to measure a text unbroken, and the tag and glyph
// tests use it where lines don't matter.
constexpr Rect kNoBox{};

float WidthOf(std::string_view text) { return TextLayout::Of(text, {}, kNoBox).extent.width; }

TEST(Utf8, RoundTripsAndReplacesDamage) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
    // C3 lacks its continuation byte and gives one replacement, leaving the z alone. The overlong
    // pair C0 AF and the pair E2 82, cut off by the end, give two more between them, not one for
    // each byte.
    EXPECT_EQ(DecodeUtf8("\xC3z\xC0\xAF\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD");
    // The capital of ÿ is U+0178, outside Latin-1, so a fixed offset between small and capital
    // letters would miss it.
    EXPECT_EQ(ToUpper("œuf à l'été ÿ"), "ŒUF À L'ÉTÉ Ÿ");
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
    // Two squares of side 20, both counter-clockwise, with corners at x = 0 and x = 10. Each side
    // is made of unit edges, and the pen ends where it began, so the contours close.
    std::vector<OutlineEdge> outline;
    for (Vec2 pen : {Vec2(0, 0), Vec2(10, 0)}) {
        for (Vec2 step : {kRight, kUp, kLeft, kDown}) {
            for (int i = 0; i < 20; ++i, pen += step) outline.push_back({pen, pen + step});
        }
    }
    const DistanceField field = DistanceField::Of(outline);
    // The texels are stored row by row from origin. Nothing checks the range, so the point must
    // lie inside the field.
    const auto at = [&](int x, int y) {
        return field.texels[(y - field.origin.y) * field.size.x + x - field.origin.x];
    };
    // The left side of the second square runs through here, deep inside the first. Taken for a
    // border, it would give about a half.
    EXPECT_GT(at(10, 10), 0.95f);
    // These two texels lie on either side of the border x = 0, equally far from it, so their
    // values mirror each other about 0.5.
    EXPECT_FLOAT_EQ(at(-1, 10) + at(0, 10), 1);
}

// Contours are filled by the non-zero winding rule: one drawn the other way round inside another is a hole, and one
// drawn the same way overlaps it. Edges that end on a row of texels' centres are crossed once, not twice or never.
TEST(DistanceField, FillsByWindingAcrossOverlapsAndHoles) {
    const auto square = [](std::vector<OutlineEdge>& outline, Vec2 corner, int side, bool clockwise) {
        std::array<Vec2, 4> steps{kRight, kUp, kLeft, kDown};
        if (clockwise) steps = {kUp, kRight, kDown, kLeft};
        Vec2 pen = corner;
        for (Vec2 step : steps) {
            for (int i = 0; i < side; ++i, pen += step) outline.push_back({pen, pen + step});
        }
    };
    const struct {
        const char* name;
        bool innerClockwise;
        bool centreInside;
    } cases[] = {{"hole", true, false}, {"overlap", false, true}};
    for (const auto& [name, innerClockwise, centreInside] : cases) {
        SCOPED_TRACE(name);
        std::vector<OutlineEdge> outline;
        square(outline, {0, 0}, 40, false);
        square(outline, {10.5f, 10}, 20, innerClockwise);
        const DistanceField field = DistanceField::Of(outline);
        const auto at = [&](int x, int y) {
            return field.texels[(y - field.origin.y) * field.size.x + x - field.origin.x];
        };
        // This point is in both squares. Windings of 1 - 1 = 0 make a hole, and 1 + 1 = 2 still
        // counts as filled.
        EXPECT_EQ(at(20, 20) > 0.5f, centreInside);
        EXPECT_GT(at(5, 20), 0.5f) << "between the two squares";
        EXPECT_LT(at(-5, 20), 0.5f) << "outside both";
        EXPECT_GT(at(20, 5), 0.5f);
    }
}

TEST_F(TextTest, BreaksLinesWhereItMay) {
    const Rect box{0, 0, WidthOf("mmm mmm"), 0};
    // The box is just wide enough for the first text. Spaces at the end don't force a break, an
    // empty line counts, a word longer than the box is split, and empty text has no lines. The
    // box's zero height limits nothing.
    const std::pair<const char*, int> cases[] = {
        {"mmm mmm", 1}, {"mmm mmm   ", 1}, {"mmm mmm m", 2}, {"a\n\nb", 3}, {"a<br>b", 2}, {"mmmmmmmmmm", 2}, {"", 0},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TextLayout::Of(text, {}, box).lineCount, lines) << text;

    const TextLayout french = TextLayout::Of("mmm mmm !", {}, box);
    // French puts a space before the mark, but a break there would leave it alone on its line. It
    // has to share the line of glyph 3 instead.
    EXPECT_EQ(french.glyphs[3].position.y, french.glyphs.back().position.y);
    EXPECT_EQ(TextLayout::Of("mmm mmm m", {.wrap = false}, box).lineCount, 1);
}

TEST_F(TextTest, AlignsAndShrinksIntoItsBox) {
    const Rect box{10, 20, 90, 200};
    const Rect aligned = TextLayout::Of("a", {.align = TextAlign::TopRight}, box).extent;
    // The box runs from (10, 20) to (100, 220), so the letter's top right corner must land on
    // (100, 220).
    EXPECT_LT(Distance(aligned.Max(), box.Max()), 0.01f);

    const TextLayout fitted = TextLayout::Of("extraordinaire", {.fit = true}, box);
    EXPECT_EQ(fitted.lineCount, 1);
    // The word shrinks until it fits the width of 90 unbroken, but no further than it must.
    EXPECT_NEAR(fitted.extent.width, 89, 1.1);
}

TEST_F(TextTest, ReadsKnownTagsOnly) {
    // The tags overlap on purpose: closing the colour leaves the size open, so c is plain in
    // colour yet double in size and bold. The unknown tag stays as three glyphs, which makes six
    // with a, b and c.
    const TextLayout layout = TextLayout::Of("a<color=#f00><size=200%>b</color><b>c</b></size><x>", {}, kNoBox);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    EXPECT_EQ(layout.glyphs[1].color, Colors::kRed);
    EXPECT_FALSE(layout.glyphs[2].color);
    EXPECT_EQ(layout.glyphs[2].size, 2 * layout.glyphs[3].size);
    EXPECT_NE(layout.glyphs[2].face, layout.glyphs[3].face);
    EXPECT_EQ(TextLayout::Of("<b>", {.rich = false}, kNoBox).glyphs.size(), 3u);
}

TEST(TextTable, ListsMistakesByLine) {
    const TextTable table = TextTable::Parse("key\tEnglish\tFrnech\r\nA\ta\r\nA\tagain\nB\t1\t2\t3\n");
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].texts.at(Language::English), "a");
    ASSERT_EQ(table.mistakes.size(), 3u);
    EXPECT_EQ(table.mistakes[1].line, 3);
}

TEST_F(TextTest, LocalisesAndFallsBackToEnglishThenTheKey) {
    EXPECT_FALSE(Localization::Has("SAMPLE_LINES"));
    Assets::MountFixture("text");
    const auto label = SceneObject::Create("Label")->AddComponent<TextRenderer>();
    // The key is set before the language is selected, so the label has to follow the later change.
    label->AddComponent<LocalizedText>()->SetKey("SAMPLE_LINES");
    Localization::Select(Language::French);
    EXPECT_EQ(label->GetText(), "un\ndeux");

    // The import adds a language at the end of the supported list and translates one key. The
    // label's key has no Basque text, so it turns to English.
    Localization::Import("key\tBasque\nSAMPLE_TITLE\tKaixo");
    Localization::SelectAt(static_cast<int>(Localization::Supported().size()) - 1);
    EXPECT_EQ(Localization::Get("SAMPLE_TITLE"), "Kaixo");
    EXPECT_EQ(label->GetText(), "one\ntwo");
    EXPECT_EQ(Localization::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(Localization::GetIn("SAMPLE_LINES", Language::French), "un\ndeux");  // whichever is selected
    EXPECT_EQ(Localization::GetIn("SAMPLE_LINES", Language::Basque), "one\ntwo");
    Localization::Select(Language::Faroese);
    EXPECT_EQ(Localization::Selected(), Language::English);
}

TEST_F(TextTest, RasterisesTheGlyphsThatATreeWillShowOnTheWorkers) {
    Assets::MountFixture("text");
    Localization::Select(Language::French);
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    const auto localised = screen->AddComponent<TextRenderer>();
    screen->AddComponent<LocalizedText>()->SetKey("SAMPLE_LINES");
    localised->SetText("Z");  // the key's text is what the label shows once it wakes
    SceneObject::Create("Letters", &screen->GetTransform())->AddComponent<TextRenderer>()->SetText("ABCDEFGHIJKLMNOP");
    // Takes the question as a pointer to member, so that one loop counts both finished and pending
    // glyphs. Repeated letters would count twice, so kShown holds 21 different ones: A to P and
    // the five letters of the French text.
    const auto count = [](std::string_view text, bool (GlyphAtlas::*which)(const Typeface&, unsigned) const) {
        size_t found = 0;
        const TextLayout layout = TextLayout::Of(text, {}, kNoBox);
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            found += (State<GlyphAtlas>().*which)(*glyph.face, glyph.id);
        return found;
    };
    constexpr std::string_view kShown = "ABCDEFGHIJKLMNOPundex";
    ASSERT_EQ(count(kShown, &GlyphAtlas::Has), 0u);

    bool done = false;
    // The lambda captures nothing because a coroutine copies its parameters into its frame, while
    // captures would die with the temporary lambda at the first suspension.
    StartTask(Lifetime::OfRuntime(), [](Ref<SceneObject> tree, bool* done) -> Task<> {
        co_await RasteriseGlyphsAhead(tree);
        *done = true;
    }(screen, &done));
    EXPECT_EQ(count(kShown, &GlyphAtlas::Has), 0u) << "rasterised on the main thread";
    EXPECT_EQ(count(kShown, &GlyphAtlas::IsMakingAhead), 21u);
    // Drawn before its worker is done, a glyph is rasterised as it is drawn, and stays where it was put.
    const TextLayout::Glyph drawn = TextLayout::Of("A", {}, kNoBox).glyphs.at(0);
    // The place is kept for the last check: the worker's late result for the same glyph must not
    // move it.
    const Rect placed = State<GlyphAtlas>().Find(*drawn.face, drawn.id).uv;
    EXPECT_FALSE(placed.IsEmpty());

    Workers::Finish();
    // The task needs frames to resume after the workers finish. The limit of three makes a lost
    // wake-up fail below instead of looping forever.
    for (int frame = 0; frame < 3 && !done; ++frame) Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(count(kShown, &GlyphAtlas::Has), 21u);
    EXPECT_EQ(count(kShown, &GlyphAtlas::IsMakingAhead), 0u);
    EXPECT_EQ(count("Z", &GlyphAtlas::Has), 0u);
    EXPECT_EQ(State<GlyphAtlas>().Find(*drawn.face, drawn.id).uv, placed);
}

}  // namespace
}  // namespace Engine
