/*
 * Checks how a sun changes between its colour sets when touched. The Sun helper builds one from a
 * list of sets, with a change lasting 1 s; the chosen set is known at once, while the face's
 * colour reaches it only at the end.
 */
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/zephyro/flight/ambient/zephyro_sun_map_event.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class SunTest : public EngineTest {
protected:
    // The text is put into the spawned description as it is, so it has to be a complete list, "[]"
    // for none.
    Ref<ZephyroSunMapEvent> Sun(const std::string& sets) {
        const auto sun =
            Spawn(R"({components: {ZEPHYRO.ZephyroSunMapEvent: {faceRenderer: Face, tweenTime: 1, sunColors: )" + sets +
                  R"(}}, children: [{name: Face, components: {SpriteRenderer: {}}}]})")
                ->GetComponent<ZephyroSunMapEvent>();
        Step();
        return sun;
    }
};

constexpr char kThreeSets[] = R"([{faceColor: "#ff0000"}, {faceColor: "#00ff00"}, {faceColor: "#0000ff"}])";

TEST_F(SunTest, EachTouchGivesAnotherSetAndTouchesDuringAChangeAreIgnored) {
    const auto sun = Sun(kThreeSets);
    // Six changes among three sets must come back to sets already used, and still none may follow
    // itself.
    for (int change = 0; change < 6; ++change) {
        const Color before = sun->Selected().faceColor;
        sun->ChangeColors(true);
        EXPECT_NE(sun->Selected().faceColor, before);
        const Color chosen = sun->Selected().faceColor;
        Wait(0.5f);
        // An ignored touch must not restart the clock either: a change begun again at 0.5 s would
        // still be running at 1.1 s, when the sun has to be free again.
        sun->ChangeColors(true);  // still changing: nothing
        EXPECT_EQ(sun->Selected().faceColor, chosen);
        Wait(0.6f);
        EXPECT_TRUE(sun->Allowed());
        EXPECT_EQ(sun->faceRenderer->color, chosen);
    }
}

TEST_F(SunTest, WithOneSetTheSunKeepsItAndWithNoneItIsLeftAlone) {
    const auto one = Sun(R"([{faceColor: "#ff0000"}])");
    one->ChangeColors(true);
    Wait(1.1f);
    EXPECT_EQ(one->faceRenderer->color, Color(1, 0, 0, 1));
    const auto none = Sun("[]");
    none->ChangeColors(true);
    // Read without a wait: with no sets no change begins, so the sun isn't blocked even for a
    // moment, and the face keeps its white.
    EXPECT_TRUE(none->Allowed());
    EXPECT_EQ(none->faceRenderer->color, Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace ZEPHYRO
