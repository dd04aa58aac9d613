#include "components/backgrounds/sky_gradient.h"

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

constexpr int kSide = 100;  ///< pixels; the camera shows ten units

struct Context {
    Window window{"test", {kSide, kSide}, WindowMode::OffScreen};
};

class SkyGradientTest : private Context, public EngineTest {
protected:
    SkyGradientTest() {
        window.Attach();
        Add<Camera>();
        sky = Add<SkyGradient>();
        sky->sprite = Sprite::Create(Texture::Create(Pixels::Filled(4, 4, Colors::kWhite)), Vec2(0.5f), 4);
        sky->size = {10, 10};
        sky->SetColors(Colors::kRed, Colors::kGreen, Colors::kBlue);
    }

    /// At a height in units, from the middle of the view.
    static Color Seen(float y) { return ToColor(Graphics::Capture().At(kSide / 2, int(kSide / 2 - y * 10))); }

    Ref<SkyGradient> sky;
};

void ExpectNear(Color actual, Color expected) {
    constexpr float kTolerance = 3 / 255.f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance);
    EXPECT_NEAR(actual.g, expected.g, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
    EXPECT_EQ(actual.a, 1);
}

// Each half runs from the middle colour to its end's, as the three-colour program drew it.
TEST_F(SkyGradientTest, EachHalfRunsFromTheMiddleToItsEnd) {
    // The pixels' middles lie 0.05 units from the heights asked for.
    ExpectNear(Seen(4.96f), Lerp(Colors::kGreen, Colors::kRed, 0.99f));
    ExpectNear(Seen(2.5f), Lerp(Colors::kGreen, Colors::kRed, 0.49f));
    ExpectNear(Seen(0.01f), Colors::kGreen);
    ExpectNear(Seen(-2.5f), Lerp(Colors::kGreen, Colors::kBlue, 0.51f));
    ExpectNear(Seen(-4.96f), Lerp(Colors::kGreen, Colors::kBlue, 1));
}

// The picture gives the sky no colour of its own: it is not read, and the sky drawn is its corners' colours alone.
TEST_F(SkyGradientTest, ShowsItsColoursWhateverItsPictureHolds) {
    sky->sprite = Sprite::Create(Texture::Create(Pixels::Filled(4, 4, Colors::kBlack)), Vec2(0.5f), 4);
    Wait(0.1f);
    ExpectNear(Seen(0.01f), Colors::kGreen);
    ExpectNear(Seen(-4.96f), Colors::kBlue);
}

// A tween starts from the colours shown, whatever they were set to, and ends on the new ones.
TEST_F(SkyGradientTest, ColoursTurnFromThoseShownToTheNewOnes) {
    sky->TweenColors(Colors::kWhite, Colors::kBlack, Colors::kRed, 1).Easing(Ease::Linear);
    Wait(0.5f);
    ExpectNear(sky->topColor, {1, 0.5f, 0.5f, 1});
    ExpectNear(sky->middleColor, {0, 0.5f, 0, 1});
    Wait(0.6f);
    ExpectNear(sky->bottomColor, Colors::kRed);
    ExpectNear(Seen(4.96f), Colors::kWhite);
}

}  // namespace
