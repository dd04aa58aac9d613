/*
 * Drives the city both ways and also reopens it far from the start, checking each time that three
 * background layers fill the view from edge to edge.
 */
#include "worlds/dunmarrow/driving/scenery/paralax_layer.h"

#include "../road/road_test.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"

using namespace Engine;

namespace {

class ParalaxLayerTest : public RoadTest {
protected:
    // A gap ends this helper at once, but the calling test goes on to its next leg.
    static void ExpectScreenCovered() {
        const Rect view = Camera::Main()->VisibleRect();
        for (const char* layer : {"City/Far", "City/Middle", "City/Near"}) {
            const auto pieces = SceneObject::Find(layer)->GetTransform().Children();
            // Looks every half unit, one unit above a piece's own position, so a gap narrower than
            // that step can slip through.
            for (float x = view.Left(); x <= view.Right(); x += 0.5f) {
                ASSERT_TRUE(std::ranges::any_of(pieces,
                                                [x](const Ref<Transform>& piece) {
                                                    return piece->GetComponent<Renderer>()->WorldBounds().Contains(
                                                        Vec2(x, piece->Position().y + 1));
                                                }))
                    << layer << " has a gap at " << x;
            }
        }
    }
};

TEST_F(ParalaxLayerTest, NoGapOpensEitherWayOrFarFromTheStart) {
    ASSERT_TRUE(Open("dunmarrow/road", "--size 1600x720 --set dunmarrow_car=-1"));
    // Fifteen seconds to the right are followed by thirty to the left, so that the second half of
    // the way back leads beyond the start.
    for (const char* finger : {"0.98,0.8", "0.02,0.6", "0.02,0.6"}) {
        for (int leg = 0; leg < 5; ++leg) {
            ASSERT_TRUE(Play(fmt::format("hold {} 3", finger)));
            ExpectScreenCovered();
        }
    }
    for (const float x : {4000.f, -4000.f}) {
        // Both places must be set before the load, which builds the scene round them.
        DM::Managers::DataDunmarrow::Instance()->carPos = {x, 3.3f, 0};
        DM::Managers::DataDunmarrow::Instance()->cameraPos = {x, 7, -10};
        DM::Tools::Scenes::LoadRoadScene();
        ASSERT_TRUE(Play("wait 4"));
        ExpectScreenCovered();
    }
}

}  // namespace
