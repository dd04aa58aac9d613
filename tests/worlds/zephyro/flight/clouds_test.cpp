/*
 * Builds a group of two clouds from a short YAML text, without loading a game map, and checks that
 * each takes its colour from a black to white gradient by its height within the group. Group
 * spawns and colours the clouds, and the tests then read the colours or start a blend and wait
 * until just past its end.
 */
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class CloudsTest : public EngineTest {
protected:
    Ref<ZephyroSetCloudsColors> Group(float low, float high);
};

constexpr char kGroup[] = R"({components: {ZEPHYRO.ZephyroSetCloudsColors: {gradient: ["#000000", "#ffffff"]}},
    children: [{position: [0, $low], components: {SpriteRenderer: {}}}, {position: [3, $high], components: {SpriteRenderer: {}}}]})";

Ref<ZephyroSetCloudsColors> CloudsTest::Group(float low, float high) {
    std::string yaml = kGroup;
    // The lengths 4 and 5 are those of the placeholders themselves and must change along with
    // their names.
    yaml.replace(yaml.find("$low"), 4, std::to_string(low));
    yaml.replace(yaml.find("$high"), 5, std::to_string(high));
    const auto group = Spawn(yaml)->GetComponent<ZephyroSetCloudsColors>();
    Step();  // it gathers its clouds as it starts
    group->AssignClouds();
    group->SetColors(true);
    return group;
}

TEST_F(CloudsTest, CloudsTakeTheColourOfTheirHeight) {
    const auto group = Group(-1, 3);
    EXPECT_EQ(group->Clouds()[0].renderer->color, Color(0, 0, 0, 1));
    EXPECT_EQ(group->Clouds()[1].renderer->color, Color(1, 1, 1, 1));
    // The clouds lie at -1 and 3, so a height of 1 is (1 + 1) / 4 = 0.5 of the way up.
    EXPECT_FLOAT_EQ(group->PlaceOf(1), 0.5f);
}

TEST_F(CloudsTest, CloudsAllAtOneHeightTakeTheBottomColour) {
    // Equal heights leave a span of zero, which gives no share to work out; both clouds then count
    // as lowest.
    const auto group = Group(2, 2);
    for (const auto& cloud : group->Clouds()) EXPECT_EQ(cloud.renderer->color, Color(0, 0, 0, 1));
}

TEST_F(CloudsTest, ABlendEndsOnTheGradientAndGoesBackToTheDefault) {
    const auto group = Group(0, 4);
    // The first colour is for the top of the group and the second for the bottom, so the higher
    // cloud ends red and the lower one blue.
    group->TweenColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1), 1, 0);
    Wait(1.1f);
    EXPECT_EQ(group->Clouds()[0].renderer->color, Color(0, 0, 1, 1));
    EXPECT_EQ(group->Clouds()[1].renderer->color, Color(1, 0, 0, 1));
    group->TweenColorsToDefault(0.5f, 0);
    Wait(0.6f);
    EXPECT_EQ(group->Clouds()[1].renderer->color, Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace ZEPHYRO
