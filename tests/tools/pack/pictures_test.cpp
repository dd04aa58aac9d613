#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "pack/steps/pictures/atlas_layout.h"
#include "pack/steps/pictures/outline.h"
#include "pack/steps/pictures/sheet_builder.h"

namespace {

using namespace Engine;
using namespace Pack;

SvgSheet Parse(const std::string& body, const std::string& settings = "") {
    return SvgSheet::Parse(fmt::format("<svg viewBox='0 0 400 200' {}>\n{}</svg>", settings, body));
}

Color32 Middle(const PackedSheet& sheet, const PixelRect& rect) {
    return sheet.pages[0].Expand()->At(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void ExpectRect(const Rect& found, const Rect& wanted) {
    EXPECT_TRUE(Approximately(found.Min(), wanted.Min()) && Approximately(found.Max(), wanted.Max()))
        << found.x << " " << found.y << " " << found.width << " " << found.height;
}

TEST(PicturesTest, AGroupIsCutOutRoundItsOwnOriginWithWhatItRefersTo) {
    const PackedSheet sheet = BuildSheet(Parse(R"svg(
        <defs><linearGradient id="red"><stop stop-color="#f00"/></linearGradient><clipPath id="cut"><rect y="-80" width="50" height="80"/></clipPath>
              <circle id="disc" r="300" fill="url(#red)"/></defs>
        <g id="post" transform="translate(900 700)" clip-path="url(#cut)"><use href="#disc"/></g>
        <g id="framed" data-frame="-100 -100 200 200" data-unit="50"><circle r="10"/></g>)svg"));
    ExpectRect(sheet.sprites[0].frame, {0, 0, 0.5f, 0.8f});
    EXPECT_EQ(Middle(sheet, sheet.sprites[0].pixels), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(sheet.sprites[0].outlines.at(0).size(), 4u);
    ExpectRect(sheet.sprites[1].frame, {-2, -2, 4, 4});
    EXPECT_LT(sheet.sprites[1].trimmed.width, 0.5f);
}

TEST(PicturesTest, EffectsAreNotCutOffOutsideTheViewBox) {
    const PackedSheet sheet = BuildSheet(Parse(R"svg(
        <defs><mask id="all"><circle r="90" fill="#fff"/></mask><filter id="soft"><feGaussianBlur stdDeviation="1"/></filter></defs>
        <g id="faint"><circle r="50" opacity=".5"/></g>
        <g id="masked" transform="translate(-900 5000)"><circle r="50" mask="url(#all)"/></g>
        <g id="blurred"><circle r="50" filter="url(#soft)"/></g>)svg"));
    for (const PackedSprite& sprite : sheet.sprites) {
        EXPECT_NEAR(sprite.frame.x, -0.5, 0.04) << sprite.name;
        EXPECT_NEAR(sprite.frame.height, 1, 0.08) << sprite.name;
    }
}

TEST(PicturesTest, ASinglePictureFillsItsViewBoxRoundItsMiddle) {
    const PackedSprite sprite =
        BuildSheet(Parse("<rect width='100%' height='100%'/>", "data-scale='0.5'")).sprites.at(0);
    ExpectRect(sprite.frame, {-2, -1, 4, 2});
    EXPECT_EQ(sprite.pixels.width, 200);
    EXPECT_TRUE(sprite.opaque);
}

// Kept clear of other pixels and the picture's edges by eight pixels, which filtering at a quarter of the size may
// reach; the largest first, then the largest of the rest; too small, none.
TEST(PicturesTest, TheOpaqueAreasAreTheLargestRectanglesOfOpaquePixelsWithinAMargin) {
    const struct {
        std::vector<PixelRect> blocks;
        std::vector<Rect> areas;
    } cases[] = {
        {{{50, 40, 200, 150}}, {{59, 48, 183, 134}}},
        {{{10, 10, 70, 70}}, {}},
        // A block too small, and towers standing apart, the larger on the bottom edge.
        {{{500, 20, 60, 60}, {300, 120, 150, 180}, {20, 50, 150, 250}}, {{28, 58, 134, 234}, {308, 128, 134, 164}}},
    };
    for (const auto& [blocks, areas] : cases) {
        Pixels picture = Pixels::Filled(600, 300, Colors::kClear);
        for (const PixelRect& block : blocks) {
            picture.Paste(block.x, block.y, Pixels::Filled(block.width, block.height, Colors::kWhite));
        }
        // A half-clear pixel in a corner of the first block takes its column out.
        picture.At(blocks[0].x, blocks[0].y).a = 128;
        const std::vector<Rect> found = OpaqueAreas(picture);
        ASSERT_EQ(found.size(), areas.size());
        for (size_t i = 0; i < areas.size(); ++i) ExpectRect(found[i], areas[i]);
    }
}

TEST(PicturesTest, AWeightMaskHoldsHowMuchOfItsColourShows) {
    const PackedSheet sheet =
        BuildSheet(Parse("<g id='a' data-colors='#111 #ffcc00'><circle r='20' fill='#FC0'/><circle r='10' fill='#fff' "
                         "opacity='.25'/></g>"));
    const Color32 weights = Middle(sheet, sheet.sprites[0].weightMasks.at(0));
    EXPECT_EQ(weights.r, 0);
    EXPECT_NEAR(weights.g, 191, 2);
}

TEST(PicturesTest, ARigIsCutAtEveryNamedGroupInDrawingOrder) {
    const SvgSheet sheet =
        Parse(R"svg(<g id="body" transform="scale(2)"><g id="tail" transform="translate(5 1)"><circle r="1"/></g>
        <circle r="1" fill="#f00"/><g id="eye"><circle r="1"/></g><circle r="1"/></g>)svg",
              "data-rig='' data-skins='#f00; blue #00f'");
    std::string names;
    for (const Drawing& drawing : sheet.drawings) names += drawing.SpriteName() + " ";
    EXPECT_EQ(names, "tail body eye body~2 body@blue body@blue~2 ");
    EXPECT_EQ(sheet.groups[1].pivot, Vec2(10, 2));
    EXPECT_EQ(sheet.groups[1].parent, 0);
}

TEST(PicturesTest, EachSkinThatFillsAPageHasPagesOfItsOwn) {
    const PackedSheet sheet = BuildSheet(Parse(R"svg(
        <g id="hill"><rect width="300" height="300" fill="#f00"/></g>
        <g id="sun"><circle r="20" fill="#ff0"/></g>
        <g id="moon@dusk"><circle r="10" fill="#fa0"/></g>)svg",
                                               "data-skins='#f00; blue #00f'"));
    std::map<std::string, int> pages;
    for (const PackedSprite& sprite : sheet.sprites) pages[sprite.name] = sprite.page;
    // A skin too small for a page shares the page of what every skin shows; the recoloured hill and its original
    // have one each.
    EXPECT_EQ(pages.at("sun"), pages.at("moon@dusk"));
    EXPECT_NE(pages.at("sun"), pages.at("hill"));
    EXPECT_NE(pages.at("sun"), pages.at("hill@blue"));
    EXPECT_NE(pages.at("hill"), pages.at("hill@blue"));
    EXPECT_EQ(sheet.pages.size(), 3u);
}

// Whether a sprite is drawn round its shape, or as its rectangle, goes by how large it shows: a beam of light packed
// coarse is drawn as large as the file draws it.
TEST(PicturesTest, ASpriteLargeOnTheScreenIsDrawnRoundItsShapeHoweverCoarseItsPage) {
    const PackedSheet sheet = BuildSheet(Parse(R"svg(
        <g id="beam" data-scale="0.25"><path d="M-40 0h80l100 300h-280z" fill="#fff" opacity=".5"/></g>
        <g id="chip" data-scale="0.25"><path d="M-20 0h40l20 60h-80z" fill="#fff"/></g>
        <g id="wedge"><path d="M-20 0h40l40 120h-120z" fill="#fff"/></g>)svg"));
    const struct {
        size_t sprite;
        bool hulled;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& [index, hulled] : cases) {
        const PackedSprite& sprite = sheet.sprites.at(index);
        EXPECT_EQ(!sprite.hull.empty(), hulled) << sprite.name;
        if (hulled) EXPECT_GE(sprite.hull.size(), 4u) << sprite.name;
    }
}

// A sprite with a border may be sliced to the size of a screen, so that even a small one says where it is opaque; a
// small one without stays as it was drawn, and hides too little to be worth it.
TEST(PicturesTest, ASmallSpriteWithABorderKnowsWhereItIsOpaque) {
    const PackedSheet sheet = BuildSheet(Parse(R"svg(
        <g id="panel" data-border="16"><rect x="-24" y="-24" width="48" height="48" rx="12" fill="#fff"/></g>
        <g id="tile"><rect x="-24" y="-24" width="48" height="48" rx="12" fill="#fff"/></g>)svg"));
    for (const PackedSprite& sprite : sheet.sprites) EXPECT_TRUE(sprite.hull.empty()) << sprite.name;
    const PackedSprite& panel = sheet.sprites.at(0);
    ASSERT_EQ(panel.opaqueAreas.size(), 1u);
    const Rect& area = panel.opaqueAreas[0];
    // Inside the edges, and across most of the middle.
    EXPECT_TRUE(panel.trimmed.Contains(area.Min()) && panel.trimmed.Contains(area.Max()));
    EXPECT_LT(area.width, panel.trimmed.width);
    EXPECT_GT(area.width, panel.trimmed.width / 2);
    EXPECT_GT(area.height, panel.trimmed.height / 2);
    EXPECT_TRUE(sheet.sprites.at(1).opaqueAreas.empty());
}

TEST(PicturesTest, ACoarserSpriteHasAPageOfItsOwnSoThatTheRestCanBeHeldSmaller) {
    const PackedSheet sheet = BuildSheet(Parse(R"svg(
        <g id="hill"><rect width="300" height="300" fill="#f00"/></g>
        <g id="badge" data-scale="3"><circle r="20" fill="#ff0"/></g>
        <g id="sky" data-scale="0.25"><rect width="400" height="200" fill="#00f"/></g>
        <g id="glow" data-scale="0.4"><circle r="50" fill="#fff"/></g>)svg"));
    std::map<std::string, const PackedPage*> pages;
    for (const PackedSprite& sprite : sheet.sprites) pages[sprite.name] = &sheet.pages.at(sprite.page);
    // A finer sprite does not keep the page from being held smaller, so it stays; scales of one power of two share.
    EXPECT_EQ(pages.at("hill"), pages.at("badge"));
    EXPECT_EQ(pages.at("hill")->rasterScale, 2);
    EXPECT_EQ(pages.at("sky"), pages.at("glow"));
    EXPECT_EQ(pages.at("sky")->rasterScale, 0.25f);
    EXPECT_EQ(sheet.pages.size(), 2u);
}

TEST(PicturesTest, MistakesNameTheirLine) {
    for (const char* body :
         {"<g id='a'><use href='#gone'/></g>", "<g id='a'><circle r='1'/></g><circle r='1'/>", "<g id='a'/>",
          "<g id='a' data-scael='1'><circle r='1'/></g>", "<g id='a'><circle r='9000'/></g>",
          "<g id='a' transform='move(1)'><circle r='1'/></g>", "<g id='a'><circle></g>"}) {
        try {
            BuildSheet(Parse(body));
            ADD_FAILURE() << body;
        } catch (const ArtError& error) {
            EXPECT_EQ(error.line, 2) << body;
        }
    }
}

TEST(PicturesTest, AnAtlasKeepsItsRectanglesApartAndOnTheirPages) {
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < 150; ++i) sizes.emplace_back(8 + i * 37 % 120, 8 + i * 53 % 90);
    const AtlasLayout layout = AtlasLayout::Of(sizes, 512);
    const auto rectOf = [&](size_t i) {
        return Rect::FromMinMax(layout.places[i].corner, layout.places[i].corner + sizes[i]);
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int page = layout.places[i].page;
        EXPECT_TRUE(rectOf(i).Right() <= layout.pages[page].x && rectOf(i).Top() <= layout.pages[page].y);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(layout.places[j].page == page && rectOf(i).Overlaps(rectOf(j)));
    }
    EXPECT_LE(layout.pages.size(), 3u);
}

}  // namespace
