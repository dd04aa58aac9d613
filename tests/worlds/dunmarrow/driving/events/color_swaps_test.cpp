/*
 * Checks two color swappers, one that writes palette colors into a sprite's shader properties and
 * one that replaces colors in a vector picture. Each is read right after a fading swap, when the
 * old color must still show, and again when the fade is over and the new color must match exactly.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "support/engine_test.h"
#include "worlds/dunmarrow/driving/events/svg_swap_color.h"
#include "worlds/dunmarrow/driving/events/swap_colour.h"

using namespace Engine;

namespace DM {
namespace {

using ColorSwapTest = EngineTest;

TEST_F(ColorSwapTest, APaletteFadesFromWhatWasShownAndEndsExactly) {
    const auto thing = Spawn(R"(components: {SpriteRenderer: {}, DM.SwapColour: {palettes: [{colors: ["#ff0000"]}]}})");
    const auto shown = [&] { return thing->GetComponent<SpriteRenderer>()->properties.GetColor("_Color1"); };
    Step();
    thing->GetComponent<SwapColour>()->SwapColor({Rgb(0x0000ff)}, true);
    EXPECT_EQ(shown(), Rgb(0xff0000));
    Wait(0.3f);
    // Pure red and pure blue both give a product of 0, so a value above 0.1 proves a mixture; an
    // even mix gives 0.25.
    EXPECT_GT(shown().r * shown().b, 0.1f);
    Wait(1);
    EXPECT_EQ(shown(), Rgb(0x0000ff));
}

TEST_F(ColorSwapTest, APictureDrawsAmongTheColoringsThatAllItsColorsHave) {
    const auto thing = Spawn(R"(
components:
  VectorRenderer: {}
  DM.SVGSwapColor:
    colorsToChange:
      - {originalColor: "#ffffff", newColors: ["#100000", "#200000", "#300000", "#400000"]}
      - {originalColor: "#000000", newColors: ["#001000", "#002000", "#003000"]})");
    const auto swap = thing->GetComponent<SVGSwapColor>();
    std::set<int> drawn;
    // White has four new colors and black three, so index 3 would leave black without one. Sixty
    // draws give each of 0, 1 and 2 ample chance to come up.
    for (int i = 0; i < 60; ++i) {
        swap->UpdateColors(true, false);
        drawn.insert(swap->currentIndex);
    }
    EXPECT_EQ(drawn, (std::set{0, 1, 2}));

    Step();
    const auto& shown = thing->GetComponent<VectorRenderer>()->substitutions;
    // An int names the coloring while the bool above asks for a draw, so 1 and true are not
    // interchangeable. Index 1 is #200000, reached after the fade from white.
    swap->UpdateColors(1, true);
    EXPECT_EQ(shown[0].newColor, Rgb(0xffffff));
    Wait(1);
    EXPECT_EQ(shown[0].newColor, Rgb(0x200000));
}

}  // namespace
}  // namespace DM
