/*
 * Plays the constellations scene and checks what the sky shows next and how its stars are
 * numbered. The tests reach into the running controller: they overwrite addresses in its list, or
 * reorder the stars of the constellation on show. Invoking OnDispose on that constellation is what
 * makes the sky load another.
 */
#include "engine/assets/asset_id.h"
#include "engine/text/text_renderer.h"
#include "support/app_test.h"
#include "worlds/zephyro/menus_and_minigames/starvane/constellations/minigame_constellations_controller.h"

using namespace Engine;

namespace {

class ConstellationsTest : public AppTest {
protected:
    Ref<MinigameConstellationsController> Sky() { return FindComponent<MinigameConstellationsController>(); }
};

TEST_F(ConstellationsTest, AConstellationThatCannotLoadGivesWayToTheNext) {
    ASSERT_TRUE(Play(R"(options --scene Starvane_Constellations --managers --set fixtures=starvane_minigames
        # Each draw of a lost address is told of by the content manager and by the sky: twelve draws in this run.
        allow "Starvane/Constellations/lost" 24
        until visible Star2)"));
    const auto sky = Sky();
    auto& addresses = *sky->constellationTemplates;
    const std::string kept = addresses.GetString(3);
    // Only the address at index 3 still loads, so whichever is drawn first, the sky must end up
    // with that one each time.
    for (int i = 0; i < 3; ++i) addresses.SetString("Starvane/Constellations/lost", i);

    for (int shown = 0; shown < 3; ++shown) {
        sky->Shown()->OnDispose.Invoke();
        ASSERT_TRUE(Play("wait 1"));
        ASSERT_TRUE(sky->Shown()) << "the sky stayed empty";
        // The object is named after the last part of the address with "(clone)" added. Only the
        // object's name is put in lower case, so that part of the address must be in lower case
        // already.
        EXPECT_EQ(LowerCase(sky->Shown()->Owner().Name()), kept.substr(kept.rfind('/') + 1) + "(clone)");
    }

    for (int i = 0; i < 4; ++i) addresses.SetString("Starvane/Constellations/lost", i);
    sky->Shown()->OnDispose.Invoke();
    EXPECT_TRUE(Play("wait 2"));
    EXPECT_FALSE(sky->Shown()) << "nothing is left to show, and no load runs on";
}

TEST_F(ConstellationsTest, UpdatingTheStarListNumbersTheStarsInTheirOrderOfJoining) {
    ASSERT_TRUE(Play(R"(options --scene Starvane_Constellations --managers --set fixtures=starvane_minigames
        until visible Star2)"));
    const auto shown = Sky()->Shown();
    // This is a copy, so it keeps the old order when the list is cleared below.
    const auto listed = shown->stars;
    ASSERT_GE(listed.size(), 2u);
    // A star moved to the end of the container is joined last, and takes the last number.
    listed.front()->GetTransform().SetAsLastSibling();
    shown->stars.clear();
    shown->UpdateStarList();
    ASSERT_EQ(shown->stars.size(), listed.size());
    EXPECT_EQ(shown->stars.back(), listed.front());
    for (size_t i = 0; i < shown->stars.size(); ++i)
        EXPECT_EQ(shown->stars[i]->numberField->GetText(), std::to_string(i + 1));
}

}  // namespace
