#include <fmt/format.h>

#include "hub/backdrop/skeleton_graphic_alpha_controller.h"
#include "support/engine_test.h"

using namespace Engine;
using KV::SkeletonGraphicAlphaController;

namespace {

using SkeletonAlpha = EngineTest;

/// A magenta figure that someone tints red after the controller has started.
struct Case {
    bool updateColor;
    float alpha;
    Color expected;
};

TEST_F(SkeletonAlpha, ANewAlphaKeepsEitherTheFirstColourOrTheTintGivenSince) {
    const Case cases[] = {
        {.updateColor = false, .alpha = 0.5f, .expected = {1, 0, 1, 0.5f}},  // the red tint is overwritten
        {.updateColor = true, .alpha = 0.5f, .expected = {1, 0, 0, 0.5f}},   // the red tint is kept
        {.updateColor = false, .alpha = 1, .expected = Colors::kRed},        // the alpha shown already: nothing written
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "updateColor " << test.updateColor << ", alpha " << test.alpha);
        const auto figure = Spawn(fmt::format(R"(
components:
  SkeletonGraphic: {{color: "#ff00ff"}}
  KV.SkeletonGraphicAlphaController: {{updateColor: {}}})",
                                              test.updateColor));
        Step();
        const auto graphic = figure->GetComponent<SkeletonGraphic>();
        graphic->color = Colors::kRed;
        figure->GetComponent<SkeletonGraphicAlphaController>()->SetAlpha(test.alpha);
        Step();
        EXPECT_EQ(graphic->color, test.expected);
    }
}

}  // namespace
