/*
 * Checks that a tap gesture bursts the bubble it lands on and no other. SpawnBubble builds an
 * object with a round trigger, adds the bubble component and binds a tap recognizer to that
 * object, so touches go through the gesture system and not straight to the callback.
 */
#include "engine/input/gestures.h"
#include "engine/input/recognizers.h"
#include "engine/render/sprite_renderer.h"
#include "support/touch_test.h"
#include "worlds/marisel/map/scenery/bubbles.h"

using namespace Engine;

namespace WX {
namespace {

class BigBubbleTest : public TouchTest {
protected:
    Ref<BubbleExplosionOnTap> SpawnBubble(const char* name, float x) {
        const auto made = Spawn(
            fmt::format("{{name: {}, position: [{}, 0], components: {{CircleCollider: {{radius: 1, trigger: true}}}}, "
                        "children: [{{name: Skin, components: {{SpriteRenderer: {{}}}}}}]}}",
                        name, x));
        const auto bubble = made->AddComponent<BubbleExplosionOnTap>([&](BubbleExplosionOnTap& self) {
            // The renderer is on the child and has to be handed over, and the burst sound is
            // cleared so that the test needs no sound.
            self.bubble = made->GetTransform().FindChild("Skin")->Owner().GetComponent<SpriteRenderer>();
            self.burstSound.clear();
        });
        const auto tap = Gestures::Add<TapGesture>({bubble.Get(), &BubbleExplosionOnTap::TapGestureCallback});
        tap->BindTo(*made);
        return bubble;
    }
};

TEST_F(BigBubbleTest, ATapGestureBurstsOnlyTheBubbleUnderTheFinger) {
    int burst = 0, other = 0;
    const auto bubble = SpawnBubble("Near", 0);
    const auto far = SpawnBubble("Far", 3);
    bubble->onExploded.Add(bubble, [&burst] { ++burst; });
    far->onExploded.Add(far, [&other] { ++other; });
    Step();
    // At x 0.2 the finger is inside the near bubble, which spans -1 to 1, and outside the far one,
    // which spans 2 to 4. The press alone must not burst anything; the tap counts on release.
    Press({0.2f, 0});
    EXPECT_EQ(burst, 0);
    Release();
    EXPECT_EQ(burst, 1);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace WX
