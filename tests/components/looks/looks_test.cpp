/*
 * Checks components that change how sprites look, mostly by the properties they leave on a
 * renderer. Those properties are shared by name with whatever else sets them, so the tests look at
 * what was not written as well as at what was. The last test sorts children instead, and reads
 * their order and depth.
 */
#include "components/looks/sort_children_by_y_position.h"
#include "components/looks/sprite_cone_mask_controller.h"
#include "components/looks/sprite_wave_deformation_controller.h"
#include "components/looks/three_color_gradients.h"
#include "support/engine_test.h"

using namespace Engine;

using Looks = EngineTest;

TEST_F(Looks, ANewFadeReplacesTheOldAndReachesEveryRenderer) {
    const auto object = Spawn(R"(
components:
  SpriteRenderer: {properties: {_Hue: 0.5}}
  SpriteConeMaskController: {secondaryRenderers: [Twin]}
children: [{name: Twin, components: {SpriteRenderer: {}}}])");
    const auto cone = object->GetComponent<SpriteConeMaskController>();
    cone->AnimateAlpha(0, 2);
    Wait(0.2f);
    cone->AnimateAlpha(0.9f, 0.2f);
    // Outlasts the first fade too, which would have ended on 0 if it were still running.
    Wait(2);
    for (const auto& renderer : object->GetComponentsInChildren<Renderer>()) {
        EXPECT_FLOAT_EQ(renderer->properties.GetFloat("_Alpha"), 0.9f);
    }
    // Set by the scene and not by the cone: writing alpha must keep the other properties.
    EXPECT_EQ(cone->rend->properties.GetFloat("_Hue"), 0.5f);
}

TEST_F(Looks, AWavesDelayWaitsForAnotherChange) {
    const auto wave = Spawn("components: {SpriteRenderer: {}, SpriteWaveDeformationController: {Delay: 2}}")
                          ->GetComponent<SpriteWaveDeformationController>();
    Step(2);
    // Delay was given by the scene, which does not count as a change. Changing Speed then writes
    // the delay along with it.
    EXPECT_TRUE(wave->rend->properties.IsEmpty());
    wave->Speed = 1;
    Step();
    EXPECT_EQ(wave->rend->properties.GetFloat("_Delay"), 2);
}

TEST_F(Looks, TweeningASkyMovesItsVariablesAndSkipsAMissingOne) {
    const auto sky = Spawn("components: {SpriteRenderer: {}, SpritesGradientTripleShaderController: {}}")
                         ->GetComponent<SpritesGradientTripleShaderController>();
    // The middle and bottom variables stay unset, so the tween has to pass over them, and their
    // properties are not written.
    sky->topColor = MakeAsset<QY::Modular::ColorVariable>();
    sky->TweenColors(Colors::kRed, Colors::kGreen, Colors::kBlue, 0.5f);
    Wait(0.6f);
    const PropertyBlock& written = sky->GetComponent<Renderer>()->properties;
    EXPECT_EQ(sky->topColor->value(), Colors::kRed);
    EXPECT_EQ(written.GetColor("_TopColor"), Colors::kRed);
    EXPECT_FALSE(written.HasProperty("_CenterColor"));
}

TEST_F(Looks, LowerChildrenComeInFrontAndEqualsDoNotSwap) {
    const auto row = Spawn(R"(
components: {SortChildrenByYPosition: {sortZPos: true}}
children: [{name: A}, {name: B, position: [0, 2]}, {name: C}])");
    // A and C are equally high. A second sort must leave them as the first did, or they would
    // change places at each call.
    for (int round = 0; round < 2; ++round) {
        row->GetComponent<SortChildrenByYPosition>()->Sort();
        std::string order;
        for (const auto& child : row->GetTransform().Children()) order += child->Name();
        EXPECT_EQ(order, "BCA");
    }
    // A is third, at index 2, and each place is 0.01 nearer: 2 * -0.01.
    EXPECT_FLOAT_EQ(row->FindChild("A")->LocalPosition().z, -0.02f);
}
