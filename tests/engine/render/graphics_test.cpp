#include "engine/render/graphics.h"

#include <array>
#include <atomic>
#include <future>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/first_picture.h"
#include "engine/core/workers.h"
#include "engine/host/window.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/detail/batcher.h"
#include "engine/render/detail/graphics_device.h"
#include "engine/render/detail/recolour_atlas.h"
#include "engine/render/detail/still_layer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet_format.h"
#include "engine/render/vector_renderer.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

constexpr int kSide = 100;  ///< pixels; the camera shows ten units

struct Context {
    Window window{"test", {kSide, kSide}, WindowMode::OffScreen};
};

/// Draws whatever a test tells it to, over the whole view.
struct Sketch : Renderer {
    Bounds LocalBounds() const override { return Bounds::FromSize({}, Vec3(10)); }
    void Draw(DrawList& list) override { draw(list); }

    std::function<void(DrawList&)> draw;
};

Mat4 Shifted(float x) {
    Mat4 matrix(1);
    matrix[3].x = x;
    return matrix;
}

class GraphicsTest : private Context, public EngineTest {
protected:
    GraphicsTest() {
        window.Attach();
        camera = Add<Camera>();
        camera->backgroundColor = Colors::kBlack;
    }
    ~GraphicsTest() override { Graphics::AllowDrawCalls(Graphics::kMostDrawCalls); }

    /// Two units wide.
    static AssetRef<Sprite> Square(Color color = {}) {
        return Sprite::Create(Texture::Create(Pixels::Filled(8, 8, color)), Vec2(0.5f), 4);
    }

    Ref<SpriteRenderer> Place(Color color, Vec3 position = {}, Ref<Transform> parent = {}) {
        const auto renderer = Add<SpriteRenderer>("Square", parent);
        renderer->sprite = Square(color);
        renderer->GetTransform().SetPosition(position);
        return renderer;
    }

    static std::string Seen(float x = 0, float y = 0) {
        return ToHex(ToColor(Graphics::Capture().At(int(kSide / 2 + x * 10), int(kSide / 2 - y * 10))));
    }

    /// The packed fish's scale at which its page's pixels are each two of the screen's, and half the width of its body.
    static constexpr float kFishCloseScale = 40, kFishHalfWidth = 0.56f;

    /// Brings the fish's body's right edge to the middle of the view, close, and draws until its page has been made
    /// again for it.
    void ShowFishEdgeClose(SpriteRenderer& fish) {
        fish.GetTransform().SetLocalScale(kFishCloseScale);
        fish.GetTransform().SetPosition({-kFishHalfWidth * kFishCloseScale, 0, 0});
        for (int i = 0; i < 3; ++i) {
            Step();
            Graphics::DrawFrame();
            Workers::Finish();
        }
    }

    Ref<Camera> camera;
};

TEST_F(GraphicsTest, SortsByLayerThenOrderThenDepthThenAge) {
    const auto red = Place(Colors::kRed);
    Place(Colors::kGreen);
    EXPECT_EQ(Seen(), "#00ff00");
    red->GetTransform().SetPosition({0, 0, -0.01f});
    EXPECT_EQ(Seen(), "#ff0000");
    red->order = -1;
    EXPECT_EQ(Seen(), "#00ff00");
    red->sortingLayer = SortingLayer::Foreground;
    EXPECT_EQ(Seen(), "#ff0000");
    red->AddComponent<SortingGroup>()->order = -1;
    EXPECT_EQ(Seen(), "#00ff00");
}

// A frame draws in the last frame's order while it holds; each change below breaks it, and every frame after must
// show the new order, whether it sorts or tries the old order again.
TEST_F(GraphicsTest, EachFrameDrawsInTheOrderOfTheMoment) {
    const auto red = Place(Colors::kRed);
    const auto green = Place(Colors::kGreen);
    Ref<SpriteRenderer> blue;
    const std::vector<std::pair<std::function<void()>, std::string>> changes = {
        {[] {}, "#00ff00"},
        {[&] { red->GetTransform().SetPosition({0, 0, -0.01f}); }, "#ff0000"},
        {[&] { red->order = -1; }, "#00ff00"},
        {[&] { blue = Place(Colors::kBlue); }, "#0000ff"},
        {[&] { blue->SetEnabled(false); }, "#00ff00"},
        {[&] { red->GetTransform().SetPosition({}), red->order = 0, red->DrawAfterEquals(); }, "#ff0000"},
        {[&] { red->Owner().SetActive(false), Step(); }, "#00ff00"},
        {[&] { DestroyImmediate(red->Owner()), blue->SetEnabled(true), Step(); }, "#0000ff"},
        {[&] { green->sortingLayer = SortingLayer::Foreground; }, "#00ff00"},
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        changes[change].first();
        for (int frame = 0; frame < 15; ++frame) ASSERT_EQ(Seen(), changes[change].second) << change << ", " << frame;
    }
}

TEST_F(GraphicsTest, TurnedAndFlattenedArtIsStillSound) {
    Pixels pixels = Pixels::Filled(8, 8, Colors::kBlue);
    pixels.Paste(0, 0, Pixels::Filled(4, 4, Colors::kRed));
    const auto renderer = Place({});
    renderer->sprite = Sprite::Create(Texture::Create(pixels), Vec2(0.5f), 4);
    EXPECT_EQ(Seen(-0.5f, 0.5f), "#ff0000");
    renderer->GetTransform().SetEulerAngles({0, 180, 0});
    renderer->GetTransform().SetLocalScale({1, 1, 0});
    EXPECT_EQ(Seen(0.5f, 0.5f), "#ff0000");
    renderer->GetTransform().SetLocalScale(0);
    EXPECT_EQ(Seen(), "#000000");
}

TEST_F(GraphicsTest, SpriteMasksShowInsideOrOutsideWithinTheirReach) {
    const auto square = Place(Colors::kRed);
    square->maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_EQ(Seen(), "#000000");

    const auto mask = Add<SpriteMask>();
    mask->sprite = Square();
    mask->GetTransform().SetPositionX(1);
    EXPECT_EQ(Seen(-0.5f) + Seen(0.5f), "#000000#ff0000");
    square->maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(Seen(-0.5f) + Seen(0.5f), "#ff0000#000000");
    mask->AddComponent<SortingGroup>();
    EXPECT_EQ(Seen(0.5f), "#ff0000");
}

// A mask is read only under what it masks, so it is drawn only there: each drawing of a mask, up to the one that
// clears its layer, is clipped to the drawings that read it before the layer is drawn again.
TEST_F(GraphicsTest, AMaskIsDrawnOnlyUnderWhatReadsIt) {
    const AssetRef<Sprite> square = Square();
    Batcher batcher;
    batcher.BeginFrame();
    batcher.BeginPass({.viewProjection = glm::scale(Mat4(1), Vec3(0.1f)), .size = Vec2(kSide)});
    const auto masked = [&](float maskX, float maskScale, float x) {
        batcher.BeginSpriteMasks();
        batcher.Add(*square, glm::scale(Shifted(maskX), Vec3(maskScale)));
        batcher.BeginRenderer(Masking::Inside);
        batcher.Add(*square, Shifted(x));
    };
    masked(0, 4, 3);
    masked(-2, 1.5f, -3);
    batcher.EndFrame();
    std::vector<Rect> clips;
    for (const Batch& batch : batcher.Frame().batches) {
        if (batch.state.intoMask && batch.indexCount > 0) clips.push_back(batch.state.clip.value_or(Rect{}));
    }
    // Each square's 10 pixels and its smoothed edges, in whole pixels; the masks are 40 and 15 pixels wide.
    EXPECT_EQ(clips, (std::vector<Rect>{{58, 43, 14, 14}, {28, 43, 14, 14}}));

    const auto mask = Add<SpriteMask>();
    mask->sprite = Square();
    mask->GetTransform().SetLocalScale(4);
    const auto inside = Place(Colors::kRed, {3, 0, 0});
    inside->maskInteraction = MaskInteraction::VisibleInsideMask;
    const auto outside = Place(Colors::kGreen, {-4.5f, 0, 0});
    outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(Seen(3) + Seen(3.9f, 0.9f) + Seen(-3.7f) + Seen(-4.7f), "#ff0000#ff0000#000000#00ff00");
}

TEST_F(GraphicsTest, ClipsAndNestedMasksIntersect) {
    const AssetRef<Sprite> square = Square();
    Add<Sketch>()->draw = [&](DrawList& list) {
        list.PushClip({-5, 0, 10, 5}, Mat4(1));
        for (const float x : {-0.5f, 0.5f}) {
            list.BeginMask();
            list.Add(*square, Shifted(x));
            list.EndMask();
        }
        list.Add(*square, Mat4(1), {.tint = Colors::kRed});
        list.PopMask();
        list.Add(*square, Shifted(-2), {.tint = Colors::kGreen});
    };
    EXPECT_EQ(Seen(0, 0.5f), "#ff0000");
    EXPECT_EQ(Seen(0, -0.5f) + Seen(0.8f, 0.5f) + Seen(-0.8f, 0.5f), "#000000#000000#000000");
    EXPECT_EQ(Seen(-1.3f, 0.5f) + Seen(-2, 0.5f), "#00ff00#000000");
}

TEST_F(GraphicsTest, TintsPropertiesAndSmallPicturesShareADrawCall) {
    const AssetRef<Material> fill = Assets::Load<Material>("fill_color");
    const Color colors[] = {Colors::kRed, Colors::kGreen, Colors::kBlue, Colors::kYellow};
    for (int i = 0; i < 4; ++i) {
        const auto square = Place(colors[i], {float(i) * 2 - 3, 0, 0});
        square->GetTransform().SetLocalScale(0.2f);
        square->material = fill;
        square->properties.SetFloat("_FillPhase", i == 1 ? 1 : 0);
        if (i == 2) square->color.a = 0.2f;
    }
    EXPECT_EQ(Seen(-3) + Seen(-1) + Seen(1) + Seen(3), "#ff0000#ffffff#000033#ffff00");
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

// Pictures that share a draw call are each sampled at every pixel of it: where the frame may take more draw calls,
// a call that samples enough in vain draws each picture's drawings apart, to the same pixels.
TEST_F(GraphicsTest, PicturesThatShareADrawCallAreDrawnApartWhereTheFrameAllowsIt) {
    Place(Colors::kRed, {-2.5f, 0, 0})->GetTransform().SetLocalScale(0.7f);
    Place(Colors::kGreen, {2.5f, 0, 0})->GetTransform().SetLocalScale(0.7f);
    const struct {
        int allowed, drawCalls;
    } cases[] = {{Graphics::kMostDrawCalls, 2}, {1, 1}};
    for (const auto& [allowed, drawCalls] : cases) {
        Graphics::AllowDrawCalls(allowed);
        EXPECT_EQ(Seen(-2.5f) + Seen(0) + Seen(2.5f), "#ff0000#000000#00ff00") << allowed;
        EXPECT_EQ(Graphics::Stats().drawCalls, drawCalls) << allowed;
    }
}

// As a canvas draws each button's label after its button: the labels have a program that the buttons do not, and each
// joins the draw call of the labels before it where nothing drawn between overlaps it.
TEST_F(GraphicsTest, DrawingsShareADrawCallPastOthersThatTheyDoNotOverlap) {
    Graphics::AllowDrawCalls(1);  // the batcher's own draw calls, with no picture drawn apart
    const AssetRef<Material> label = Assets::Load<Material>("fill_color");
    const struct {
        float spacing;
        int drawCalls;
    } cases[] = {{2, 2}, {0.3f, 8}};
    for (const auto& [spacing, drawCalls] : cases) {
        std::vector<Ref<SpriteRenderer>> placed;
        for (int i = 0; i < 4; ++i) {
            const Vec3 at{float(i) * spacing - 3, 0, 0};
            const auto button = placed.emplace_back(Place(Colors::kBlue, at));
            button->GetTransform().SetLocalScale(0.2f);
            button->order = 2 * i;
            const auto text = placed.emplace_back(Place(Colors::kRed, at));
            text->GetTransform().SetLocalScale(0.1f);
            text->material = label;
            text->order = 2 * i + 1;
        }
        std::string seen;
        for (int i = 0; i < 4; ++i) seen += Seen(float(i) * spacing - 3) + Seen(float(i) * spacing - 3.15f);
        EXPECT_EQ(seen, "#ff0000#0000ff#ff0000#0000ff#ff0000#0000ff#ff0000#0000ff") << spacing;
        EXPECT_EQ(Graphics::Stats().drawCalls, drawCalls) << spacing;
        for (const auto& renderer : placed) Destroy(renderer);
        Step();
    }
}

// A button and its label above left and another below right, then a third between them: the third lies inside one
// rectangle round the first two labels, but overlaps neither, and so joins the buttons before them.
TEST_F(GraphicsTest, ADrawingJoinsPastOthersThatARectangleRoundThemWouldHaveOverlapped) {
    Graphics::AllowDrawCalls(1);  // the batcher's own draw calls, with no picture drawn apart
    const AssetRef<Material> label = Assets::Load<Material>("fill_color");
    const Vec3 places[] = {{-3, 1, 0}, {1, -1, 0}, {-1, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const auto button = Place(Colors::kBlue, places[i]);
        button->GetTransform().SetLocalScale(0.2f);
        button->order = 2 * i;
        const auto text = Place(Colors::kRed, places[i]);
        text->GetTransform().SetLocalScale(0.1f);
        text->material = label;
        text->order = 2 * i + 1;
    }
    std::string seen;
    for (const Vec3& at : places) seen += Seen(at.x, at.y) + Seen(at.x - 0.15f, at.y);
    EXPECT_EQ(seen, "#ff0000#0000ff#ff0000#0000ff#ff0000#0000ff");
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

// Each of its pixels would sample both pictures.
TEST_F(GraphicsTest, LargePicturesKeepDrawCallsOfTheirOwn) {
    Place(Colors::kRed, {-2, 0, 0});
    Place(Colors::kGreen, {2, 0, 0});
    EXPECT_EQ(Seen(-2) + Seen(2), "#ff0000#00ff00");
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(GraphicsTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const auto own = Place({}), shared = Place({}, {3, 0, 0});
    own->material = shared->material = MakeAsset<Material>();
    own->OwnMaterial()->SetColor("_Color", Colors::kRed);
    const AssetRef<Material> copy = own->material;
    EXPECT_EQ(own->OwnMaterial(), copy);
    EXPECT_EQ(Seen(0) + Seen(3), "#ff0000#ffffff");
}

TEST_F(GraphicsTest, AShaderThatDoesNotBuildCanGiveWayToThePlainPicture) {
    const auto square = Place(Colors::kGreen);
    const AssetRef<Shader> broken = MakeAsset<Shader>();
    broken->pixel = "color = no_such_thing;";
    square->material = MakeAsset<Material>();
    square->material->shader = broken;
    const AssetRef<Material> authored = square->material;
    EXPECT_FALSE(square->ReplaceUnsupportedMaterial()) << "nothing is known of it before it is drawn";
    EXPECT_EQ(Seen(), "#000000");
    ExpectErrors({"does not compile"});
    EXPECT_FALSE(broken->IsSupported());
    EXPECT_TRUE(square->ReplaceUnsupportedMaterial());
    EXPECT_EQ(authored->shader, broken);
    EXPECT_EQ(Seen(), "#00ff00");
}

TEST_F(GraphicsTest, SubstitutesTheColorsOfPackedArt) {
    const auto fish = Add<VectorRenderer>();
    fish->sprite = Assets::Load<Sprite>("drawing/samples#fish");
    fish->GetTransform().SetLocalScale(6);
    EXPECT_EQ(Seen(0.5f, 1.5f), "#ff7a59");
    fish->substitutions = {{Rgb(0xff7a59), Rgb(0x2040c0)}, {Rgb(0x35304a), Colors::kGreen}};
    EXPECT_EQ(Seen(0.5f, 1.5f) + Seen(1.7f, 0.6f) + Seen(-3.7f), "#2040c0#00ff00#ffc845");
}

// A recoloured sprite that keeps its colours is drawn from a picture of itself in them, which samples its page once
// a pixel rather than once more for each weight mask, and looks the same: one drawn at its page's size, and one drawn
// at more than two of its page's texels to a pixel, whose picture is made at half that, beside a plain sprite drawn
// between them. While the colours change, each is recoloured as it is drawn.
TEST_F(GraphicsTest, ARecolouredSpriteThatKeepsItsColoursIsDrawnFromOnePictureOfThem) {
    const AssetRef<Sprite> sprite = Assets::Load<Sprite>("drawing/samples#fish");
    const auto fish = Add<VectorRenderer>(), small = Add<VectorRenderer>();
    for (const auto& [renderer, scale, x] : {std::tuple(fish, 8.f, -1.5f), std::tuple(small, 3.f, 3.5f)}) {
        renderer->sprite = sprite;
        renderer->GetTransform().SetLocalScale(scale);
        renderer->GetTransform().SetPosition({x, 0, 0});
    }
    small->order = 2;
    Place(Colors::kWhite, {3.5f, -3.5f, 0})->order = 1;
    const std::vector<ColorSubstitution> blue = {{Rgb(0xff7a59), Rgb(0x2040c0)}, {Rgb(0x35304a), Colors::kGreen}};
    const std::vector<ColorSubstitution> red = {{Rgb(0xff7a59), Colors::kRed}};
    // The view sways by half a pixel, so that nothing is kept in a still picture and every draw call is seen.
    const auto play = [&](int frames, bool flashing) {
        for (int frame = 0; frame < frames; ++frame) {
            if (flashing) fish->substitutions = small->substitutions = frame % 2 ? red : blue;
            camera->GetTransform().SetPosition({frame % 2 ? 0.05f : 0.f, 0, camera->GetTransform().Position().z});
            Step();
            Graphics::DrawFrame();
            Workers::Finish();
        }
    };
    // Long enough for the page to settle at the size it is drawn at, and to have its mipmaps.
    play(5 * RecolourAtlas::kFramesSameBeforeBaking, true);
    fish->substitutions = small->substitutions = blue;
    const Pixels recoloured = Graphics::Capture();
    EXPECT_GT(Graphics::Stats().recolouringDrawCalls, 0);

    // And for the pictures' own mipmaps.
    play(5 * RecolourAtlas::kFramesSameBeforeBaking, false);
    const Pixels baked = Graphics::Capture();
    EXPECT_EQ(Graphics::Stats().recolouringDrawCalls, 0);
    int most = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Color32 a = recoloured.At(x, y), b = baked.At(x, y);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(most, 2);
    EXPECT_EQ(Seen(-1, 1.5f), "#2040c0");

    fish->substitutions = red;
    EXPECT_EQ(Seen(-1, 1.5f), "#ff0000");
    EXPECT_GT(Graphics::Stats().recolouringDrawCalls, 0);
}

/// The pixels across the middle of the view that are neither the fish's red nor the black behind it: the edge's
/// softness.
int SoftPixelsAcrossTheMiddle() {
    const Pixels seen = Graphics::Capture();
    int soft = 0;
    for (int x = kSide / 2 - 12; x < kSide / 2 + 12; ++x) {
        const Color32 pixel = seen.At(x, kSide / 2);
        soft += pixel.r > 20 && pixel.r < 235;
    }
    return soft;
}

// The art is packed for 1440 lines; this screen has 100, and a page is expected at a quarter of its size. Drawn at the
// size it was drawn in, it is held so; drawn larger, it is made again larger from its source, so that the edges of
// what is shown magnified stay as sharp as the page allows rather than those of a quarter of its pixels.
TEST_F(GraphicsTest, APageIsHeldAtTheLargestSizeThatItsSpritesAreDrawnAt) {
    const AssetRef<Sprite> fish = Assets::Load<Sprite>("drawing/samples#fish");
    const AssetRef<Texture> page = fish->GetTexture();
    const auto renderer = Add<SpriteRenderer>();
    renderer->sprite = fish;
    renderer->GetTransform().SetLocalScale(4);
    EXPECT_EQ(Seen(0.5f, 1), "#ff7a59");
    EXPECT_EQ(page->HeldReduction(), 4);
    ShowFishEdgeClose(*renderer);
    EXPECT_EQ(page->HeldReduction(), 1);
    EXPECT_LE(SoftPixelsAcrossTheMiddle(), 3);
}

// Decoded ahead at the size the screen was expected to show it, a page first drawn larger shows those pixels, rather
// than the frame waiting for the whole page, until a worker has made it larger.
TEST_F(GraphicsTest, APageDecodedAheadSmallerShowsUntilItIsMadeLarger) {
    const AssetRef<Sprite> fish = Assets::Load<Sprite>("drawing/samples#fish");
    const AssetRef<Texture> page = fish->GetTexture();
    page->Prefetch();
    Workers::Finish();
    Step();
    const auto renderer = Add<SpriteRenderer>();
    renderer->sprite = fish;
    renderer->GetTransform().SetLocalScale(kFishCloseScale);
    renderer->GetTransform().SetPosition({-kFishHalfWidth * kFishCloseScale, 0, 0});
    EXPECT_EQ(Seen(-1), "#ff7a59");
    EXPECT_GT(SoftPixelsAcrossTheMiddle(), 3);
    ShowFishEdgeClose(*renderer);
    EXPECT_EQ(page->HeldReduction(), 1);
    EXPECT_LE(SoftPixelsAcrossTheMiddle(), 3);
}

// A sprite's own texture, made smaller, is cut from its page made smaller: the same picture as the whole one made
// smaller, to within the rounding of where it lies on the page.
TEST_F(GraphicsTest, ASpritesOwnTextureMadeSmallerIsCutFromItsPageMadeSmaller) {
    const AssetRef<Texture> own = Assets::Load<Sprite>("drawing/samples#fish")->AsTexture();
    EXPECT_EQ(own->ExpectedReduction(), 4);
    const Pixels expected = own->Source()(1).Reduced(4);
    const Pixels cut = own->Source()(4);
    ASSERT_EQ(Vec2Int(cut.width, cut.height), Vec2Int(expected.width, expected.height));
    // Where the page's coarser grid does not meet the sprite's corner, its edges move by less than a pixel; moved by
    // one, the coverage would differ twice as much.
    int64_t difference = 0;
    for (size_t i = 0; i < cut.data.size(); ++i) difference += std::abs(int(cut.data[i].a) - int(expected.data[i].a));
    EXPECT_LT(double(difference) / double(cut.data.size()), 10);
}

// A picture cut from a page while the card holds it is cut there at once: the part of the page, upright, and clear
// where the part lies off the page. No pixels are made for it.
TEST_F(GraphicsTest, APictureCutFromAPageOnTheCardIsCutThere) {
    const AssetRef<Texture> page = MakeAsset<Texture>();
    page->SetSource({64, 64}, [] {
        Pixels pixels = Pixels::Filled(64, 64, Colors::kWhite);
        pixels.Paste(0, 0, Pixels::Filled(32, 32, Colors::kRed));
        pixels.Paste(32, 0, Pixels::Filled(32, 32, Colors::kBlue));
        pixels.Paste(0, 32, Pixels::Filled(32, 32, Colors::kGreen));
        return pixels;
    });
    const auto shown = Place({});
    shown->sprite = Sprite::Create(page, Vec2(0.5f), 6.4f);
    EXPECT_EQ(Seen(-2.5f, 2.5f) + Seen(2.5f, 2.5f) + Seen(-2.5f, -2.5f), "#ff0000#0000ff#00ff00");
    shown->Owner().SetActive(false);

    const auto made = std::make_shared<std::atomic<int>>(0);
    const auto cut = [&](Texture::Placement placement) {
        const AssetRef<Texture> texture = MakeAsset<Texture>();
        texture->SetSource({32, 32}, [made] {
            ++*made;
            return Pixels::Filled(32, 32, Colors::kYellow);
        });
        EXPECT_TRUE(texture->CutOnCard(*page, [placement](int) { return placement; }));
        return texture;
    };
    const auto renderer = Place({});
    renderer->sprite = Sprite::Create(cut({{32, 0, 32, 32}, {0, 0}}), Vec2(0.5f), 3.2f);
    EXPECT_EQ(Seen(-2.5f, 2.5f) + Seen(2.5f, -2.5f), "#0000ff#0000ff");
    renderer->sprite = Sprite::Create(cut({{48, 32, 32, 32}, {0, 16}}), Vec2(0.5f), 3.2f);
    EXPECT_EQ(Seen(-2.5f, 2.5f) + Seen(-2.5f, -2.5f) + Seen(2.5f, -2.5f), "#000000#ffffff#000000");
    EXPECT_EQ(*made, 0);
}

// A picture cut from a page that the card does not hold, but whose pixels were decoded ahead, is cut from those at
// once: its first drawing shows that part of the page, at their size, and a worker makes it whole from its own source.
// The main thread makes none of its pixels.
TEST_F(GraphicsTest, APictureCutFromAPageThatHoldsPixelsShowsThemAtOnce) {
    const AssetRef<Texture> page = MakeAsset<Texture>();
    page->SetSource({64, 64}, [] {
        Pixels pixels = Pixels::Filled(64, 64, Colors::kWhite);
        pixels.Paste(32, 0, Pixels::Filled(32, 32, Colors::kBlue));
        return pixels;
    });
    const auto decodesHere = std::make_shared<std::atomic<int>>(0);
    const AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->SetSource({32, 32}, [decodesHere, here = std::this_thread::get_id()] {
        if (std::this_thread::get_id() == here) ++*decodesHere;
        return Pixels::Filled(32, 32, Colors::kYellow);
    });
    const auto topRight = [](int reduction) {
        return Texture::Placement{{32 / reduction, 0, 32 / reduction, 32 / reduction}, {}};
    };
    EXPECT_FALSE(texture->CutFromPixelsHeld(*page, topRight)) << "the page holds no pixels yet";
    page->PrefetchSmall();
    Workers::Finish();
    Step();
    ASSERT_TRUE(texture->CutFromPixelsHeld(*page, topRight));
    Place({})->sprite = Sprite::Create(texture, Vec2(0.5f), 3.2f);
    EXPECT_EQ(Seen(-2.5f, 2.5f) + Seen(2.5f, -2.5f), "#0000ff#0000ff");
    EXPECT_EQ(texture->CardReduction(), 4);
    Workers::Finish();
    Step();
    EXPECT_EQ(Seen(), "#ffff00");
    EXPECT_EQ(texture->CardReduction(), 1);
    EXPECT_EQ(*decodesHere, 0);
}

// A picture goes to the card at the size that its first drawing needs: drawn at a third of its size, at half of it,
// which still gives each pixel a texel of its own. Drawn larger, it is made whole again; drawn small again for a while,
// it is held smaller again. It shows the same all along.
TEST_F(GraphicsTest, APictureIsHeldNoLargerThanItIsDrawn) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const AssetRef<Texture> picture = MakeAsset<Texture>();
    picture->SetSource({64, 64}, [decodes] {
        ++*decodes;
        Pixels pixels = Pixels::Filled(64, 64, Colors::kRed);
        pixels.Paste(32, 0, Pixels::Filled(32, 64, Colors::kBlue));
        pixels.Paste(0, 48, Pixels::Filled(64, 16, Colors::kGreen));
        return pixels;
    });
    const auto renderer = Add<SpriteRenderer>();
    renderer->sprite = Sprite::Create(picture, Vec2(0.5f), 32);
    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Graphics::DrawFrame();
        }
    };
    const auto small = [&] { return Seen(-0.5f, 0.5f) + Seen(0.5f, 0.5f) + Seen(0, -0.8f); };
    draw(1);
    EXPECT_EQ(picture->HeldReduction(), 2);
    EXPECT_EQ(small(), "#ff0000#0000ff#00ff00");

    renderer->GetTransform().SetLocalScale(4);
    draw(1);
    EXPECT_EQ(picture->HeldReduction(), 1);
    draw(2);
    EXPECT_EQ(Seen(-3.5f, 3) + Seen(-0.2f, 3) + Seen(0.2f, 3) + Seen(3.5f, 3), "#ff0000#ff0000#0000ff#0000ff");
    EXPECT_EQ(Seen(0, -3.5f), "#00ff00");
    EXPECT_EQ(picture->ReadPixels().width, 64);

    renderer->GetTransform().SetLocalScale(1);
    draw(60);
    EXPECT_EQ(picture->HeldReduction(), 1) << "once on the card, a second drawn small is not a while";
    draw(70);
    EXPECT_EQ(picture->HeldReduction(), 2);
    EXPECT_EQ(small(), "#ff0000#0000ff#00ff00");
    EXPECT_LE(*decodes, 4) << "halved on the card, not decoded again";
}

// A page drawn small and then large is made larger on the card a band of rows at a time, each band in its place, while
// the card goes on showing it smaller; it is never decoded whole. Four stripes, a band each, show the bands' order.
TEST_F(GraphicsTest, APageMadeLargerReachesTheCardInBandsAndShowsTheSameAllAlong) {
    Pixels stripes = Pixels::Filled(1024, 2048, Colors::kRed);
    stripes.Paste(0, 512, Pixels::Filled(1024, 512, Colors::kGreen));
    stripes.Paste(0, 1024, Pixels::Filled(1024, 512, Colors::kBlue));
    stripes.Paste(0, 1536, Pixels::Filled(1024, 512, Colors::kWhite));
    const auto page = std::make_shared<const PackedPage>(PackedPage::Compress(stripes));
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const AssetRef<Texture> picture = MakeAsset<Texture>();
    picture->SetSource(
        {1024, 2048},
        [page, decodes](int reduction) {
            ++*decodes;
            return page->Expand(reduction).value();
        },
        {}, 1);
    picture->SetBandSource([page](int reduction) { return PackedPage::Bands(page, reduction); });
    const auto renderer = Add<SpriteRenderer>();
    renderer->sprite = Sprite::Create(picture, Vec2(0.5f), 256);
    const auto shown = [&] { return Seen(0, 3) + Seen(0, 1) + Seen(0, -1) + Seen(0, -3); };
    EXPECT_EQ(shown(), "#ff0000#00ff00#0000ff#ffffff");
    EXPECT_EQ(picture->Upload().Size(), Vec2Int(256, 512));

    // A texel as wide as a pixel, and the whole height in view.
    renderer->GetTransform().SetLocalScale({25.6f, 1, 1});
    int frames = 0;
    for (; frames < 8 && picture->Upload().Size() != Vec2Int(1024, 2048); ++frames) {
        EXPECT_EQ(shown(), "#ff0000#00ff00#0000ff#ffffff") << "frame " << frames;
        picture->Prefetch();
        Step();
        Workers::Finish();
    }
    EXPECT_GE(frames, 2) << "a band a frame";
    EXPECT_EQ(picture->Upload().Size(), Vec2Int(1024, 2048));
    EXPECT_EQ(shown(), "#ff0000#00ff00#0000ff#ffffff");
    EXPECT_EQ(*decodes, 1) << "asked for ahead as it grows, it is still not decoded whole";
}

// Pages made larger together take turns, more of them than there are turns: each comes whole, every band in its place,
// while the card goes on showing the others smaller. Those whose turn it is come whole before the others begin, rather
// than all together at the end, each holding its room and its reading meanwhile.
TEST_F(GraphicsTest, PagesMadeLargerTogetherTakeTurnsAndEachComesWhole) {
    const std::array<std::array<Color, 2>, 4> stripesOf{{{Colors::kRed, Colors::kGreen},
                                                         {Colors::kBlue, Colors::kWhite},
                                                         {Colors::kGreen, Colors::kBlue},
                                                         {Colors::kWhite, Colors::kRed}}};
    std::vector<AssetRef<Texture>> pictures;
    std::vector<Ref<SpriteRenderer>> renderers;
    for (int i = 0; i < int(stripesOf.size()); ++i) {
        // Bands of two colours, the top half of one and the bottom half of the other.
        Pixels stripes = Pixels::Filled(1024, 2048, stripesOf[i][0]);
        stripes.Paste(0, 1024, Pixels::Filled(1024, 1024, stripesOf[i][1]));
        const auto page = std::make_shared<const PackedPage>(PackedPage::Compress(stripes));
        const AssetRef<Texture> picture = MakeAsset<Texture>();
        picture->SetSource({1024, 2048}, [page](int reduction) { return page->Expand(reduction).value(); }, {}, 1);
        picture->SetBandSource([page](int reduction) { return PackedPage::Bands(page, reduction); });
        const auto renderer = Add<SpriteRenderer>();
        renderer->sprite = Sprite::Create(picture, Vec2(0.5f), 256);
        pictures.push_back(picture);
        renderers.push_back(renderer);
    }
    Step();
    Graphics::DrawFrame();
    for (const AssetRef<Texture>& picture : pictures) ASSERT_EQ(picture->Upload().Size(), Vec2Int(256, 512));

    // A texel as wide as a pixel, and the whole height in view.
    for (const Ref<SpriteRenderer>& renderer : renderers) renderer->GetTransform().SetLocalScale({25.6f, 1, 1});
    const auto whole = [&] {
        return std::ranges::count_if(
            pictures, [](const auto& picture) { return picture->Upload().Size() == Vec2Int(1024, 2048); });
    };
    int frames = 0;
    int firstWhole = 0;
    for (; frames < 30 && whole() < int(pictures.size()); ++frames) {
        Step();
        Graphics::DrawFrame();
        Workers::Finish();
        if (firstWhole == 0 && whole() > 0) firstWhole = frames + 1;
    }
    EXPECT_EQ(whole(), int(pictures.size())) << "after " << frames << " frames";
    EXPECT_LE(2 * firstWhole, frames + 1) << "the first came whole in frame " << firstWhole << " of " << frames;
    for (int i = 0; i < int(pictures.size()); ++i) {
        const Pixels pixels = pictures[i]->ReadPixels();
        EXPECT_EQ(ToHex(ToColor(pixels.At(512, 512))) + ToHex(ToColor(pixels.At(512, 1536))),
                  ToHex(stripesOf[i][0]) + ToHex(stripesOf[i][1]))
            << "page " << i;
    }
}

// While work waits for the first picture, a picture is decoded only as the first frame draws it; the rest are decoded
// ahead once it has been shown.
TEST_F(GraphicsTest, WhileTheFirstPictureIsAwaitedOnlyWhatItDrawsIsDecoded) {
    FirstPicture::HoldBackWork();
    const struct Ending {
        ~Ending() { FirstPicture::Shown(); }
    } ending;
    const auto decodes = std::make_shared<std::array<std::atomic<int>, 2>>();
    std::vector<AssetRef<Texture>> pictures;
    for (int i = 0; i < 2; ++i) {
        pictures.push_back(MakeAsset<Texture>());
        pictures[i]->SetSource({8, 8}, [decodes, i] {
            ++(*decodes)[i];
            return Pixels::Filled(8, 8, Colors::kRed);
        });
        pictures[i]->Prefetch();
    }
    Workers::Finish();
    Add<SpriteRenderer>()->sprite = Sprite::Create(pictures[0], Vec2(0.5f), 4);
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        Graphics::DrawFrame();
        Workers::Finish();
    }
    EXPECT_EQ((*decodes)[0], 1);
    EXPECT_EQ((*decodes)[1], 0);
    FirstPicture::Shown();
    Graphics::DrawFrame();
    Workers::Finish();
    EXPECT_EQ((*decodes)[0], 1);
    EXPECT_EQ((*decodes)[1], 1);
}

// A picture asked for small while the first picture is awaited is decoded small once it has been shown, as asked.
TEST_F(GraphicsTest, AFetchHeldBackForTheFirstPictureKeepsTheSizeAskedFor) {
    FirstPicture::HoldBackWork();
    const struct Ending {
        ~Ending() { FirstPicture::Shown(); }
    } ending;
    const auto asked = std::make_shared<std::atomic<int>>(0);
    const AssetRef<Texture> picture = MakeAsset<Texture>();
    picture->SetSource(
        {64, 64},
        [asked](int reduction) {
            *asked = reduction;
            return Pixels::Filled(64 / reduction, 64 / reduction, Colors::kRed);
        },
        {}, 1);
    picture->PrefetchSmall();
    Workers::Finish();
    EXPECT_EQ(*asked, 0) << "held back";
    FirstPicture::Shown();
    Graphics::DrawFrame();
    Workers::Finish();
    EXPECT_EQ(*asked, 4);
}

// Pixels decoded ahead of a drawing that turns out to show them small are halved on the card, not decoded again.
TEST_F(GraphicsTest, PixelsDecodedAheadGoToTheCardAtTheSizeDrawn) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const AssetRef<Texture> picture = MakeAsset<Texture>();
    picture->SetSource({64, 64}, [decodes] {
        ++*decodes;
        Pixels pixels = Pixels::Filled(64, 64, Colors::kRed);
        pixels.Paste(32, 0, Pixels::Filled(32, 64, Colors::kBlue));
        return pixels;
    });
    picture->Prefetch();
    Workers::Finish();
    Step();
    Add<SpriteRenderer>()->sprite = Sprite::Create(picture, Vec2(0.5f), 32);
    EXPECT_EQ(Seen(-0.5f) + Seen(0.5f), "#ff0000#0000ff");
    EXPECT_EQ(picture->HeldReduction(), 2);
    EXPECT_EQ(*decodes, 1);
}

// Drawn at a sixteenth of its size, a picture is held at a quarter of it, or at the most that its size divides by; one
// that repeats as well, since its size divides.
TEST_F(GraphicsTest, APictureIsHeldSmallerOnlyByWhatItsSizeDivides) {
    const struct {
        Vec2Int size;
        bool repeat;
        int held;
    } cases[] = {{{64, 64}, false, 4}, {{64, 64}, true, 4}, {{66, 64}, false, 2}, {{64, 63}, false, 1}};
    for (const auto& [size, repeat, held] : cases) {
        const AssetRef<Texture> picture = MakeAsset<Texture>();
        picture->SetSource(size, [size] { return Pixels::Filled(size.x, size.y, Colors::kRed); }, {.repeat = repeat});
        const auto renderer = Add<SpriteRenderer>();
        renderer->sprite = Sprite::Create(picture, Vec2(0.5f), float(size.x) * 2.5f);
        Step();
        EXPECT_EQ(Seen(), "#ff0000");
        EXPECT_EQ(picture->HeldReduction(), held) << size.x << "x" << size.y << (repeat ? ", repeating" : "");
        DestroyImmediate(renderer->Owner());
    }
}

/// A lazy picture that counts its decodings, of a side that no reduction divides: at 257 it takes a little more of the
/// card than a picture kept there undrawn, at 8 less.
AssetRef<Sprite> CountedPicture(Color color, int side, std::shared_ptr<std::atomic<int>> decodes) {
    const AssetRef<Texture> picture = MakeAsset<Texture>();
    picture->SetSource({side, side}, [decodes, color, side] {
        ++*decodes;
        return Pixels::Filled(side, side, color);
    });
    return Sprite::Create(picture, Vec2(0.5f), float(side) / 2);
}

// When a scene changes, the card keeps what the next frame draws, or is asked for, and what takes little room there.
// The rest goes, if its source can make it again, and comes back from it when it is drawn; a picture that only the
// card holds stays.
TEST_F(GraphicsTest, ASceneChangeLeavesOnTheCardOnlyWhatItDraws) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto shown = Place({}), hidden = Place({}, {3, 0, 0}), small = Place({}, {0, 3, 0});
    const auto asked = Place({}, {0, -3, 0});
    shown->sprite = CountedPicture(Colors::kRed, 257, decodes);
    hidden->sprite = CountedPicture(Colors::kBlue, 257, decodes);
    small->sprite = CountedPicture(Colors::kWhite, 8, decodes);
    asked->sprite = CountedPicture(Colors::kYellow, 257, decodes);
    const auto onlyOnCard = Place(Colors::kGreen, {-3, 0, 0});
    EXPECT_EQ(Seen() + Seen(3) + Seen(-3) + Seen(0, 3) + Seen(0, -3), "#ff0000#0000ff#00ff00#ffffff#ffff00");
    EXPECT_EQ(*decodes, 4);

    for (const auto& renderer : {hidden, onlyOnCard, small, asked}) renderer->Owner().SetActive(false);
    Texture::LetGoOfUnshownAfterNextFrame();
    asked->sprite->GetTexture()->Prefetch();
    EXPECT_EQ(Seen() + Seen(3) + Seen(-3), "#ff0000#000000#000000");
    EXPECT_EQ(Seen(), "#ff0000");
    EXPECT_EQ(*decodes, 4) << "what is still drawn stays on the card";

    for (const auto& renderer : {hidden, onlyOnCard, small, asked}) renderer->Owner().SetActive(true);
    EXPECT_EQ(Seen() + Seen(3) + Seen(-3) + Seen(0, 3) + Seen(0, -3), "#ff0000#0000ff#00ff00#ffffff#ffff00");
    EXPECT_EQ(*decodes, 5) << "only the large picture that nothing drew nor asked for is made again";
}

// Asked for again once the card has let go of it, a picture is decoded ahead of its drawing, though it was first drawn
// before its first fetch had come.
TEST_F(GraphicsTest, APictureLetGoIsDecodedAheadWhenAskedForAgain) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto renderer = Place({});
    renderer->sprite = CountedPicture(Colors::kRed, 257, decodes);
    Texture& picture = *renderer->sprite->GetTexture();
    picture.Prefetch();
    EXPECT_EQ(Seen(), "#ff0000");
    Workers::Finish();
    Step();
    EXPECT_EQ(*decodes, 2) << "the fetch came after the drawing";

    renderer->Owner().SetActive(false);
    Texture::LetGoOfUnshownAfterNextFrame();
    Graphics::DrawFrame();
    picture.Prefetch();
    Workers::Finish();
    EXPECT_EQ(*decodes, 3);
    Step();
    renderer->Owner().SetActive(true);
    EXPECT_EQ(Seen(), "#ff0000");
    EXPECT_EQ(*decodes, 3) << "the drawing takes what was decoded ahead";
}

// A picture that no frame has drawn for five seconds leaves the card if its source can make it again, as a world's do
// once it is left; one drawn in every frame stays, and so do one that takes little room there and one that only the
// card holds.
TEST_F(GraphicsTest, APictureUndrawnForAWhileLeavesTheCard) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto shown = Place({}), left = Place({}, {3, 0, 0}), small = Place({}, {0, 3, 0});
    shown->sprite = CountedPicture(Colors::kRed, 257, decodes);
    left->sprite = CountedPicture(Colors::kBlue, 257, decodes);
    small->sprite = CountedPicture(Colors::kWhite, 8, decodes);
    const auto onlyOnCard = Place(Colors::kGreen, {-3, 0, 0});
    EXPECT_EQ(Seen() + Seen(3) + Seen(-3) + Seen(0, 3), "#ff0000#0000ff#00ff00#ffffff");
    EXPECT_EQ(*decodes, 3);

    left->Owner().SetActive(false);
    small->Owner().SetActive(false);
    onlyOnCard->Owner().SetActive(false);
    for (int i = 0; i < 180; ++i) Graphics::DrawFrame();
    left->Owner().SetActive(true);
    EXPECT_EQ(Seen(3), "#0000ff");
    EXPECT_EQ(*decodes, 3) << "three seconds undrawn is not a while";

    left->Owner().SetActive(false);
    for (int i = 0; i < 400; ++i) Graphics::DrawFrame();
    left->Owner().SetActive(true);
    small->Owner().SetActive(true);
    onlyOnCard->Owner().SetActive(true);
    EXPECT_EQ(Seen() + Seen(3) + Seen(-3) + Seen(0, 3), "#ff0000#0000ff#00ff00#ffffff");
    EXPECT_EQ(*decodes, 4) << "only the large picture left undrawn is made again";
}

// Pixels decoded ahead wait three seconds for a drawing; those of a picture that is not shown by then are kept at a
// quarter of its sides, whether or not they divide by four. Its first drawing shows them at once, and a worker makes it
// whole: the main thread makes none of its pixels.
TEST_F(GraphicsTest, PixelsDecodedAheadThatNothingDrawsAreKeptSmaller) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto decodesHere = std::make_shared<std::atomic<int>>(0);
    const auto lazy = [&](Color color, int side) {
        const AssetRef<Texture> picture = MakeAsset<Texture>();
        picture->SetSource({side, side}, [decodes, decodesHere, color, side, here = std::this_thread::get_id()] {
            ++*decodes;
            if (std::this_thread::get_id() == here) ++*decodesHere;
            return Pixels::Filled(side, side, color);
        });
        picture->Prefetch();
        return picture;
    };
    const AssetRef<Texture> soon = lazy(Colors::kRed, 8), late = lazy(Colors::kBlue, 8), odd = lazy(Colors::kWhite, 7);
    Workers::Finish();
    Place({})->sprite = Sprite::Create(soon, Vec2(0.5f), 4);
    for (int i = 0; i < 240; ++i) {
        Step();
        Graphics::DrawFrame();
    }
    Workers::Finish();
    Step();
    EXPECT_EQ(*decodes, 3);
    Place({}, {3, 0, 0})->sprite = Sprite::Create(late, Vec2(0.5f), 4);
    Place({}, {-3, 0, 0})->sprite = Sprite::Create(odd, Vec2(0.5f), 3.5f);
    EXPECT_EQ(Seen() + Seen(3) + Seen(-3), "#ff0000#0000ff#ffffff");
    EXPECT_EQ(late->CardReduction(), 4);
    EXPECT_EQ(odd->CardReduction(), 4);
    Workers::Finish();
    Step();
    Graphics::DrawFrame();
    EXPECT_EQ(late->CardReduction() + odd->CardReduction(), 2) << "made whole in the next frame";
    EXPECT_EQ(*decodes, 5);
    EXPECT_EQ(*decodesHere, 0);
}

// A picture read to be drawn is fetched at a quarter of its sides, whether or not they divide by four, and waits
// packed: it shows at once as it is drawn, softer, and is made whole on a worker. The main thread makes none of its
// pixels.
TEST_F(GraphicsTest, APictureReadToBeDrawnIsFetchedSmallAndShowsAtOnce) {
    for (const Vec2Int& size : {Vec2Int(512, 512), Vec2Int(515, 509)}) {
        SCOPED_TRACE(size.x);
        const auto decodesHere = std::make_shared<std::atomic<int>>(0);
        const auto asked = std::make_shared<std::atomic<int>>(0);
        const AssetRef<Texture> picture = MakeAsset<Texture>();
        picture->SetSource(
            size,
            [=, here = std::this_thread::get_id()](int reduction) {
                if (std::this_thread::get_id() == here) ++*decodesHere;
                if (*asked == 0) *asked = reduction;
                return Pixels::Filled(size.x, size.y, Colors::kRed).Reduced(reduction);
            },
            {}, 1);
        picture->PrefetchSmall();
        Workers::Finish();
        Step();
        EXPECT_EQ(*asked, 4) << "what waits to be drawn is a sixteenth of the picture";
        EXPECT_LT(picture->BytesWaiting(), size_t(size.x / 4) * (size.y / 4) * sizeof(Color32) / 8) << "and packed";
        // Forty units wide, so that the card holds it whole.
        const auto renderer = Place({});
        renderer->sprite = Sprite::Create(picture, Vec2(0.5f), float(size.x) / 40);
        EXPECT_EQ(Seen(), "#ff0000");
        EXPECT_EQ(picture->CardReduction(), 4);
        Workers::Finish();
        Step();
        Graphics::DrawFrame();
        EXPECT_EQ(picture->CardReduction(), 1);
        EXPECT_EQ(*decodesHere, 0);
        renderer->Owner().SetActive(false);
        Step();
    }
}

Task<> AwaitFetchedAhead(Texture::Fetches fetches, int* framesWaited) {
    const int64_t start = Time::Frame();
    co_await Texture::FetchedAhead(std::move(fetches));
    *framesWaited = int(Time::Frame() - start);
}

// A load hands back the pictures that it has read once their fetches have come: those that its reading began, and
// those begun before that it reads too. Another fetch under way does not hold it, and one that does not come holds it
// for half a second at most.
TEST_F(GraphicsTest, WaitingForPicturesFetchedAheadWaitsForThoseReadForHalfASecondAtMost) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto picture = [](Texture::PixelSource source) {
        const AssetRef<Texture> texture = MakeAsset<Texture>();
        texture->SetSource({8, 8}, std::move(source));
        return texture;
    };
    const AssetRef<Texture> quick = picture([] { return Pixels::Filled(8, 8, Colors::kRed); });
    const AssetRef<Texture> stuck = picture([released] {
        released.wait();
        return Pixels::Filled(8, 8, Colors::kBlue);
    });

    int waited = -1;
    StartTask(Lifetime::OfRuntime(), AwaitFetchedAhead({}, &waited));
    EXPECT_EQ(waited, 0) << "nothing was read";

    Texture::Fetches read;
    {
        const Texture::NotingFetches noting(read);
        quick->Prefetch();
    }
    Workers::Finish();
    stuck->Prefetch();
    waited = -1;
    StartTask(Lifetime::OfRuntime(), AwaitFetchedAhead(read, &waited));
    // Frames that do not wait for the workers, as the app's do not.
    for (int frame = 0; frame < 3; ++frame) runtime->Step();
    EXPECT_EQ(waited, 1) << "the fetch read came in the next frame, and the other under way held nothing";

    Texture::Fetches readAgain;
    {
        const Texture::NotingFetches noting(readAgain);
        stuck->Prefetch();
    }
    waited = -1;
    StartTask(Lifetime::OfRuntime(), AwaitFetchedAhead(readAgain, &waited));
    for (int frame = 0; frame < 29; ++frame) runtime->Step();
    EXPECT_EQ(waited, -1) << "a fetch under way for a picture read is waited for";
    for (int frame = 0; frame < 2; ++frame) runtime->Step();
    EXPECT_EQ(waited, 30);
    release.set_value();
    Workers::Finish();
}

// A picture within a quarter of the view past its edges may be about to come into view while it or the view moves:
// the card keeps it, and one that no frame has drawn yet is decoded ahead, once. One that waits there while nothing
// moves, or that moves farther off, is let go like anything else out of view, and made again when it is drawn.
TEST_F(GraphicsTest, APictureMovingJustPastTheEdgeOfTheViewIsKeptReady) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto near = Place({}), still = Place({}), above = Place({}, {0, 7.4f, 0}), far = Place({});
    near->sprite = CountedPicture(Colors::kRed, 257, decodes);
    still->sprite = CountedPicture(Colors::kYellow, 257, decodes);
    above->sprite = CountedPicture(Colors::kBlue, 257, decodes);
    far->sprite = CountedPicture(Colors::kWhite, 257, decodes);
    EXPECT_EQ(Seen(), "#ffffff");
    Workers::Finish();
    EXPECT_EQ(*decodes, 3) << "a view's first frame is no move: the one above waits";

    // Two units wide, in a view ten wide: just past its right edge at 6.1, past its top at 7.4, farther off at 8.6.
    const auto drawFor = [&](int frames, const std::function<void(float)>& sway) {
        for (int i = 0; i < frames; ++i) {
            sway(float(i % 2) * 0.05f);
            Step();
            Graphics::DrawFrame();
            Workers::Finish();
        }
    };
    still->GetTransform().SetPosition({6.1f, 3, 0});
    drawFor(600, [&](float sway) {
        near->GetTransform().SetPosition({6.1f + sway, 0, 0});
        above->GetTransform().SetPosition({0, 7.4f + sway, 0});
        far->GetTransform().SetPosition({8.6f + sway, 0, 0});
    });
    EXPECT_EQ(*decodes, 4) << "the one above is decoded ahead as it moves, and not again when its pixels go undrawn";
    near->GetTransform().SetPosition({4.5f, 0, 0});
    still->GetTransform().SetPosition({0, -4.5f, 0});
    above->GetTransform().SetPosition({0, 4.5f, 0});
    far->GetTransform().SetPosition({-4.5f, 0, 0});
    EXPECT_EQ(Seen(4.5f) + Seen(0, -4.5f) + Seen(0, 4.5f) + Seen(-4.5f), "#ff0000#ffff00#0000ff#ffffff");
    EXPECT_EQ(*decodes, 7) << "only the one near, which moved, stayed on the card";

    still->GetTransform().SetPosition({6.1f, 3, 0});
    drawFor(600, [&](float sway) { camera->GetTransform().SetPosition({0, sway, 0}); });
    still->GetTransform().SetPosition({0, -4.5f, 0});
    EXPECT_EQ(Seen(0, -4.5f), "#ffff00");
    EXPECT_EQ(*decodes, 7) << "a moving view keeps what is just past its edges";
}

// A frame that is only measured shows nothing that could come into view: a picture moving just past the edge of the
// view is made ready for the frames drawn, not for those measured.
TEST_F(GraphicsTest, AFrameOnlyMeasuredMakesNothingReadyAhead) {
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto near = Place({});
    near->sprite = CountedPicture(Colors::kRed, 257, decodes);
    const auto moveFor = [&](int frames, const std::function<void()>& frame) {
        for (int i = 0; i < frames; ++i) {
            near->GetTransform().SetPosition({6.1f + float(i % 2) * 0.05f, 0, 0});
            Step();
            frame();
            Workers::Finish();
        }
    };
    moveFor(60, Graphics::MeasureFrame);
    EXPECT_EQ(*decodes, 0);
    moveFor(2, [] { Graphics::DrawFrame(); });
    EXPECT_EQ(*decodes, 1);
}

TEST_F(GraphicsTest, RenderTargetsTakeCamerasAndBlits) {
    Place(Colors::kRed, {0, 4, 0});
    camera->target = Texture::CreateRenderTarget(10, 10);
    Graphics::DrawFrame();

    const AssetRef<Texture> copy = Texture::CreateRenderTarget(10, 10);
    Graphics::Blit(*camera->target, *copy);
    EXPECT_EQ(copy->ReadPixels().At(5, 0), ToColor32(Colors::kRed));
    EXPECT_EQ(copy->ReadPixels().At(5, 9), ToColor32(Colors::kBlack));
}

TEST_F(GraphicsTest, APictureDrawnIntoBitByBitShowsWhatItsRenderersWould) {
    Place(Colors::kBlue);
    const Ref<SpriteRenderer> layers[] = {Place({0, 1, 0, 0.5f}), Place({1, 0, 0, 0.5f})};
    const std::string direct = Seen();
    const AssetRef<Texture> picture = Texture::CreateRenderTarget(kSide, kSide);
    for (const Ref<SpriteRenderer>& layer : layers) {
        layer->SetEnabled(false);  // they draw all the same
        Renderer* const one[] = {layer.Get()};
        Graphics::DrawInto(*picture, one, camera->ViewProjection());
    }
    Place({})->sprite = Sprite::Create(picture, Vec2(0.5f), 10);
    EXPECT_EQ(Seen(), direct) << "see-through layers pile up as they would on the screen";
    Graphics::DrawInto(*picture, {}, camera->ViewProjection(), Colors::kClear);
    EXPECT_EQ(Seen(), "#0000ff");
}

// Once drawn, the card holds the only copy: parts go to it alone, and reading asks it.
TEST_F(GraphicsTest, WritesReachATextureOnTheCard) {
    const Ref<SpriteRenderer> square = Place(Colors::kBlue);
    Texture& texture = *square->sprite->GetTexture();
    Graphics::DrawFrame();

    texture.WritePixels(-2, -2, Pixels::Filled(4, 4, Colors::kRed));
    EXPECT_EQ(texture.ReadPixels().At(1, 1), ToColor32(Colors::kRed));
    EXPECT_EQ(texture.ReadPixels().At(2, 2), ToColor32(Colors::kBlue));
    EXPECT_EQ(Seen(-0.75f, 0.75f) + Seen(0.5f, -0.5f), "#ff0000#0000ff");

    texture.SetPixels(Pixels::Filled(8, 8, Colors::kGreen));
    EXPECT_EQ(Seen(-0.75f, 0.75f) + Seen(0.5f, -0.5f), "#00ff00#00ff00");
    EXPECT_EQ(texture.ReadPixels().At(7, 7), ToColor32(Colors::kGreen));
}

// Written before it is first drawn, a blank texture's parts wait for the card, which makes the rest clear.
TEST_F(GraphicsTest, ABlankTextureShowsWhatWasWrittenBeforeAndAfterItReachedTheCard) {
    const AssetRef<Texture> blank = Texture::CreateBlank({8, 8});
    blank->WritePixels(0, 0, Pixels::Filled(4, 4, Colors::kRed));
    EXPECT_EQ(blank->ReadPixels().At(3, 3), ToColor32(Colors::kRed));
    EXPECT_EQ(blank->ReadPixels().At(4, 4), ToColor32(Colors::kClear));

    Place({})->sprite = Sprite::Create(blank, Vec2(0.5f), 4);
    EXPECT_EQ(Seen(-0.5f, 0.5f) + Seen(0.5f, -0.5f), "#ff0000#000000");
    blank->WritePixels(4, 4, Pixels::Filled(4, 4, Colors::kGreen));
    EXPECT_EQ(Seen(-0.5f, 0.5f) + Seen(0.5f, -0.5f), "#ff0000#00ff00");
    EXPECT_EQ(blank->ReadPixels().At(3, 3), ToColor32(Colors::kRed));
    EXPECT_EQ(blank->ReadPixels().At(7, 7), ToColor32(Colors::kGreen));
}

TEST_F(GraphicsTest, MeshesAndLinesHaveSoftEdges) {
    for (const char* shape : {"MeshRenderer: {polygon: [[-4, 0], [4, -1], [0, -4]]}",
                              "LineRenderer: {positions: [[-4, 0], [4, -1]], width: 1}"}) {
        const auto object = Spawn(fmt::format("{{components: {{{}}}}}", shape));
        const Pixels frame = Graphics::Capture();
        EXPECT_GT(std::ranges::count_if(frame.data, [](Color32 c) { return c.r > 40 && c.r < 215; }), 40) << shape;
        DestroyImmediate(object);
    }
}

// Drawn without a picture, a shape reads none: its colour, and a shader's work on it, come out as over plain white.
TEST_F(GraphicsTest, AShapeWithoutAPictureShowsItsColourThroughAnyShader) {
    const auto shape =
        Spawn("{components: {MeshRenderer: {polygon: [[-4, -4], [4, -4], [4, 4], [-4, 4]], color: '#c9e8a0'}}}");
    const auto mesh = shape->GetComponent<MeshRenderer>();
    Graphics::DrawFrame();
    EXPECT_EQ(Seen(), "#c9e8a0");
    mesh->OwnMaterial()->shader = Assets::Load<Shader>("global/greyscale");
    mesh->properties.SetFloat("_EffectAmount", 1);
    Graphics::DrawFrame();
    const Color grey = ToColor(Graphics::Capture().At(kSide / 2, kSide / 2));
    EXPECT_NEAR(grey.r, grey.g, 0.01f);
    EXPECT_NEAR(grey.g, grey.b, 0.01f);
    EXPECT_GT(grey.r, 0.5f);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(GraphicsTest, EveryInstalledShaderCompiles) {
    const auto square = Place({});
    square->OwnMaterial();
    const std::vector<std::string> keys = Assets::KeysOfKind("shader");
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        square->material->shader = Assets::Load<Shader>(key);
        Graphics::DrawFrame();
    }
    EXPECT_EQ(TakeErrors(), "");

    square->material->shader = MakeAsset<Shader>();
    square->material->shader->pixel = "color = nonsense;";
    Graphics::DrawFrame();
    ExpectErrors({"nonsense"});
}

}  // namespace

// What stays the same is shown from one picture, drawn once; what changes is drawn over it in every frame.
TEST_F(GraphicsTest, WhatStaysTheSameIsDrawnOnceAndAgainWhenItChanges) {
    const AssetRef<Sprite> white = Square();
    const auto put = [&](Color color, Vec3 position, float scale) {
        const Ref<SpriteRenderer> renderer = Place({}, position);
        renderer->sprite = white;
        renderer->color = color;
        renderer->GetTransform().SetLocalScale(scale);
        return renderer;
    };
    // See-through, so that all four share a draw call and the picture takes some of its triangles.
    const auto sky = put({0, 0, 1, 0.5f}, {}, 5);
    const auto bird = put(Colors::kRed, {-3, 3, 0}, 0.5f);
    put(Colors::kGreen, {2, -3, 0}, 1);        // after the bird, away from it: goes into the picture
    put(Colors::kWhite, {-3, 2.2f, 0}, 0.5f);  // after the bird and over it: stays above it
    const auto look = [&] { return Seen(-3, 3.3f) + Seen(2, -3) + Seen(-3, 2.6f) + Seen(3, 3); };
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bird->GetTransform().SetPositionX(bird->GetTransform().Position().x + 0.001f);
            Step();
            Graphics::DrawFrame();
        }
    };

    const std::string drawn = look();
    EXPECT_EQ(drawn, "#ff0000#00ff00#ffffff#000080");
    const int triangles = Graphics::Stats().triangles;
    play(StillLayer::kFramesStillBeforeKeeping + 1);
    EXPECT_EQ(look(), drawn);
    EXPECT_LT(Graphics::Stats().triangles, triangles) << "the sky and the hill come from the picture";

    sky->color = {0, 1, 0, 0.5f};
    EXPECT_EQ(Seen(3, 3), "#008000");
    play(StillLayer::kFramesStillBeforeKeeping + 1);
    EXPECT_EQ(Seen(3, 3), "#008000");
    EXPECT_LT(Graphics::Stats().triangles, triangles);

    white->GetTexture()->SetPixels(Pixels::Filled(8, 8, Colors::kBlack));
    EXPECT_EQ(Seen(3, 3) + Seen(2, -3), "#000000#000000");
}

// Triangles with a version are told apart by what they hold, read once for each version: made again the same, they
// are the drawing that they were; changed, or drawn elsewhere, another.
TEST_F(GraphicsTest, TrianglesWithAVersionAreToldApartByWhatTheyHold) {
    Batcher batcher;
    batcher.KeepPieces(true);
    const auto keyOf = [&](const std::vector<Vertex>& vertices, uint64_t version, float x = 0) {
        batcher.BeginFrame();
        batcher.BeginPass({.viewProjection = glm::ortho(-10.f, 10.f, -10.f, 10.f), .size = {200, 200}});
        batcher.Add({.vertices = vertices, .indices = kQuadIndices, .version = version},
                    glm::translate(Mat4(1), Vec3(x, 0, 0)), {.tint = Colors::kWhite});
        return batcher.Frame().pieces.at(0).key;
    };
    const auto quad = [](Color32 color) {
        return std::vector<Vertex>{{.position = {0, 0}, .color = color},
                                   {.position = {1, 0}, .color = color},
                                   {.position = {1, 1}, .color = color},
                                   {.position = {0, 1}, .color = color}};
    };
    const std::vector<Vertex> first = quad(ToColor32(Colors::kRed));
    const uint64_t version = NewTrianglesVersion();
    const uint64_t drawn = keyOf(first, version);
    const uint64_t unversioned = keyOf(first, 0);
    EXPECT_EQ(keyOf(first, version), drawn);
    const std::vector<Vertex> same = quad(ToColor32(Colors::kRed));
    EXPECT_EQ(keyOf(same, NewTrianglesVersion()), drawn) << "made again the same";
    EXPECT_NE(keyOf(quad(ToColor32(Colors::kBlue)), NewTrianglesVersion()), drawn);
    EXPECT_NE(keyOf(first, version, 2), drawn) << "drawn elsewhere";
    EXPECT_NE(keyOf(first, 0, 2), unversioned);
}

// A page held at half its size and drawn at 2.56 of its whole texels to a pixel is drawn at 1.28 of those it holds:
// the first of its levels would be chosen, so it is sampled without them. At 3.2 (1.6 held), or held whole, it takes
// them.
TEST_F(GraphicsTest, MipmapsAreTakenOnlyWherePicturesAreDrawnSmallerThanTheCardHoldsThem) {
    const AssetRef<Texture> page = MakeAsset<Texture>();
    page->SetSource({64, 64}, [] { return Pixels::Filled(64, 64, Colors::kRed); });
    Add<SpriteRenderer>()->sprite = Sprite::Create(page, Vec2(0.5f), 32);
    Step();
    Graphics::DrawFrame();
    ASSERT_EQ(page->HeldReduction(), 2);
    const AssetRef<Texture> whole = Texture::Create(Pixels::Filled(64, 64, Colors::kRed));
    const struct {
        Texture* picture;
        float minification;
        bool mipmaps;
    } cases[] = {{page.Get(), 2.56f, false}, {page.Get(), 3.2f, true}, {whole.Get(), 2.56f, true}};
    for (const auto& [picture, minification, mipmaps] : cases) {
        Batch batch;
        batch.pictures[0] = picture;
        batch.pictureCount = 1;
        batch.minified[0] = true;
        batch.minification[0] = minification;
        EXPECT_EQ(batch.SamplesMipmaps(0), mipmaps) << minification;
    }
}

// Drawings of one sprite in a row share what is worked out from its shape only while they are drawn alike: one drawn
// at another scale, stretched or further away is judged for itself.
TEST_F(GraphicsTest, EachDrawingOfASpriteIsJudgedAtItsOwnScale) {
    const AssetRef<Sprite> sprite = Square();
    const auto judge = [&](std::initializer_list<Mat4> matrices) {
        Batcher batcher;
        batcher.BeginFrame();
        batcher.BeginPass({.viewProjection = glm::scale(Mat4(1), Vec3(0.1f)), .size = Vec2(kSide)});
        for (const Mat4& matrix : matrices) batcher.Add(*sprite, matrix);
        const Batch& batch = batcher.Frame().batches.back();
        return std::tuple(batch.minified[0], batch.magnification[0], batch.minification[0]);
    };
    Mat4 further(1);
    further[3].w = 4;
    const struct {
        const char* name;
        Mat4 matrix;
    } others[] = {{"smaller", glm::scale(Mat4(1), Vec3(0.1f))},
                  {"larger", glm::scale(Mat4(1), Vec3(3))},
                  {"stretched", glm::scale(Mat4(1), Vec3(0.1f, 2, 1))},
                  {"further", further}};
    const auto [minified, magnification, minification] = judge({Mat4(1)});
    for (const auto& [name, matrix] : others) {
        const auto [otherMinified, otherMagnification, otherMinification] = judge({matrix});
        ASSERT_NE(otherMagnification, magnification) << name;
        EXPECT_EQ(judge({Mat4(1), matrix}),
                  std::tuple(minified || otherMinified, std::max(magnification, otherMagnification),
                             std::max(minification, otherMinification)))
            << name;
    }
}

// A swaying drawing whose shader says how far it moves its points holes the picture of what stays the same only round
// itself: what is drawn after it elsewhere still comes from the picture.
TEST_F(GraphicsTest, WhatIsDrawnAfterASwayingDrawingAwayFromItStaysInThePicture) {
    Place({0, 0, 1, 0.5f})->GetTransform().SetLocalScale(5);
    const auto weed = Place(Colors::kGreen, {-3, -3, 0});
    const AssetRef<Shader> sway = MakeAsset<Shader>();
    sway->vertex = "position.x += _Amplitude * sin(time * 9.0);";
    sway->properties.SetFloat("_Amplitude", 0.25f);
    weed->material = MakeAsset<Material>();
    weed->material->shader = sway;
    // Large enough for the picture to be drawn again once it can take it.
    Place(Colors::kRed, {2, 2, 0})->GetTransform().SetLocalScale(3);
    const auto trianglesAtRest = [&] {
        for (int frame = 0; frame <= StillLayer::kFramesStillBeforeKeeping + 1; ++frame) {
            Step();
            Graphics::DrawFrame();
        }
        EXPECT_EQ(Seen(3, 3) + Seen(-3, -3), "#ff0000#00ff00");
        return Graphics::Stats().triangles;
    };

    const int anywhere = trianglesAtRest();
    sway->reach = PropertyId("_Amplitude");
    EXPECT_LT(trianglesAtRest(), anywhere) << "the red square comes from the picture";
    EXPECT_EQ(TakeErrors(), "");
}

// A few bubbles drifting at either side of a panel drawn after them leave the panel in the picture of what stays the
// same: it is holed only where each bubble is, not over the room between them.
TEST_F(GraphicsTest, WhatIsDrawnBetweenAFewParticlesStaysInThePicture) {
    Place({0, 0, 1, 0.5f})->GetTransform().SetLocalScale(5);
    const auto bubbles = Add<ParticleSystem>("Bubbles");
    bubbles->startLifetime = 100;
    bubbles->startSpeed = 0;
    bubbles->Emit(2);
    Place(Colors::kRed)->GetTransform().SetLocalScale(2.5f);
    for (int frame = 0; frame <= StillLayer::kFramesStillBeforeKeeping + 1; ++frame) {
        const float drift = 0.01f * float(frame);
        bubbles->Particles()[0].position = {-4 + drift, 0};
        bubbles->Particles()[1].position = {4 - drift, 0};
        Step();
        Graphics::DrawFrame();
    }
    EXPECT_EQ(Seen() + Seen(-4) + Seen(4), "#ff0000#ffffff#ffffff");
    EXPECT_EQ(Graphics::Stats().triangles, 4) << "the bubbles alone";
}

// A rectangle drawn unblended, as a film's picture is, or a page's opaque backdrop on a rectangle of a canvas's own,
// hides what moves under it: nothing there need be drawn, nor the picture of what stays the same be holed for it.
TEST_F(GraphicsTest, WhatMovesUnderAnUnblendedRectangleIsNotDrawn) {
    const AssetRef<Sprite> opaque = MakeAsset<Sprite>();
    opaque->Assign(Texture::Create(Pixels::Filled(8, 8, Colors::kGreen)),
                   {.pixels = {0, 0, 8, 8}, .frame = {-1, -1, 2, 2}, .trimmed = {-1, -1, 2, 2}, .opaque = true});
    const Vertex corners[] = {{{-4, -4}, {0, 0}}, {{4, -4}, {1, 0}}, {{4, 4}, {1, 1}}, {{-4, 4}, {0, 1}}};
    for (const bool backdrop : {false, true}) {
        const auto sky = Place({0, 0, 1, 0.5f});
        sky->GetTransform().SetLocalScale(5);
        const auto bird = Place(Colors::kRed, {2, 2, 0});
        const auto film = Add<Sketch>("Film");
        film->draw = [&](DrawList& list) {
            if (backdrop)
                return list.Add({.vertices = corners, .indices = kQuadIndices, .sprite = opaque.Get()}, Mat4(1));
            list.Add({.vertices = corners, .indices = kQuadIndices}, Mat4(1),
                     {.tint = Colors::kGreen, .blend = BlendMode::Replace});
        };
        for (int frame = 0; frame <= StillLayer::kFramesStillBeforeKeeping + 1; ++frame) {
            bird->GetTransform().SetPositionX(2 + 0.01f * float(frame));
            Step();
            Graphics::DrawFrame();
        }
        EXPECT_EQ(Seen(2, 2) + Seen(4.5f, 4.5f), "#00ff00#000080") << backdrop;
        EXPECT_EQ(Graphics::Stats().triangles, 0) << "the bird is hidden, and all else comes from the picture";
        for (const Ref<Node> gone : {Ref<Node>(sky), Ref<Node>(bird), Ref<Node>(film)}) Destroy(gone);
        Step();
    }
}

// What an opaque sprite hides is left out of the frame, but only as far as its clip lets it be drawn.
TEST_F(GraphicsTest, AClippedOpaqueSpriteHidesOnlyWhereItIsDrawn) {
    const auto backdrop = Place(Colors::kRed);
    backdrop->GetTransform().SetLocalScale(5);
    const AssetRef<Texture> green = Texture::Create(Pixels::Filled(8, 8, Colors::kGreen));
    const AssetRef<Sprite> opaque = MakeAsset<Sprite>();
    opaque->Assign(green, {.pixels = {0, 0, 8, 8}, .frame = {-1, -1, 2, 2}, .trimmed = {-1, -1, 2, 2}, .opaque = true});
    Add<Sketch>("Panel")->draw = [&](DrawList& list) {
        Mat4 wide(5);
        wide[3].w = 1;
        list.PushClip({-5, -5, 5, 10}, Mat4(1));
        list.Add(*opaque, wide);
        list.PopClip();
    };
    EXPECT_EQ(Seen(-2) + Seen(2), "#00ff00#ff0000");
}

// A sprite drawn smaller than its page still hides what is behind its opaque area, as long as its filtering cannot
// reach past the area's margin: sampled from mipmap levels coarser than that, it hides nothing.
TEST_F(GraphicsTest, ASpriteDrawnSmallHidesWhatIsBehindItWhileItsFilteringStaysInside) {
    const auto backdrop = Place(Colors::kRed);
    backdrop->GetTransform().SetLocalScale(5);
    const AssetRef<Sprite> cloud = MakeAsset<Sprite>();
    cloud->Assign(Texture::Create(Pixels::Filled(256, 256, Colors::kGreen)),
                  {.pixels = {0, 0, 256, 256},
                   .frame = {-1, -1, 2, 2},
                   .trimmed = {-1, -1, 2, 2},
                   .opaqueAreas = {{-0.75f, -0.75f, 1.5f, 1.5f}}});
    const auto renderer = Add<SpriteRenderer>("Cloud");
    renderer->sprite = cloud;
    const struct {
        float scale;
        bool hides;
    } cases[] = {{4.25f, true}, {1.6f, false}};  // 3 and 8 of its texels to a pixel
    for (const auto& [scale, hides] : cases) {
        renderer->GetTransform().SetLocalScale(scale);
        for (int frame = 0; frame < 2; ++frame) {
            backdrop->GetTransform().SetPositionX(0.01f * float(frame));
            Step();
            Graphics::DrawFrame();
        }
        EXPECT_EQ(Graphics::Stats().triangles > 4, hides) << scale << ": the backdrop cut round the cloud";
        EXPECT_EQ(Seen(0, 0) + Seen(-4.9f, 0), "#00ff00#ff0000") << scale;
    }
}

// A card sliced to a size of its own hides what is behind its opaque areas where the slicing places them, while its
// most minified slice, a corner drawn small, keeps its filtering inside them.
TEST_F(GraphicsTest, ASlicedSpriteHidesWhatIsBehindItsOpaqueAreas) {
    const auto backdrop = Place(Colors::kRed);
    backdrop->GetTransform().SetLocalScale(5);
    const AssetRef<Sprite> card = MakeAsset<Sprite>();
    // 256 texels across two units, a border of 64 all round, opaque but for a quarter unit round its edge.
    card->Assign(Texture::Create(Pixels::Filled(256, 256, Colors::kGreen)),
                 {.pixels = {0, 0, 256, 256},
                  .frame = {-1, -1, 2, 2},
                  .trimmed = {-1, -1, 2, 2},
                  .border = Vec4(0.5f),
                  .opaqueAreas = {{-0.75f, -0.75f, 1.5f, 1.5f}}});
    float borderScale = 0;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Rect> areas;
    Add<Sketch>("Card")->draw = [&](DrawList& list) {
        vertices.clear();
        indices.clear();
        areas.clear();
        const Rect target{-4.5f, -4.5f, 9, 9};
        card->AppendSliced(target, borderScale, 0, vertices, indices);
        card->AppendSlicedOpaqueAreas(target, borderScale, false, areas);
        list.Add({.vertices = vertices, .indices = indices, .sprite = card.Get(), .opaqueAreas = areas}, Mat4(1));
    };
    const struct {
        float borderScale;
        bool hides;
    } cases[] = {{4, true}, {1.6f, false}};  // its corners at 3 and 8 of its texels to a pixel
    for (const auto& [scale, hides] : cases) {
        borderScale = scale;
        for (int frame = 0; frame < 2; ++frame) {
            backdrop->GetTransform().SetPositionX(0.01f * float(frame));
            Step();
            Graphics::DrawFrame();
        }
        EXPECT_EQ(Graphics::Stats().triangles > 2 + 18, hides) << scale << ": the backdrop cut round the card";
        EXPECT_EQ(Seen(0, 0) + Seen(-4.9f, 0), "#00ff00#ff0000") << scale;
    }
}

// A frame that finds its renderers out of the last frame's order takes back what it drew and sorts; what it took
// back must not stay among the drawings that the picture of what stays the same is chosen from.
TEST_F(GraphicsTest, AFrameThatSortsAgainAfterAStillPictureDrawsSoundly) {
    const auto sky = Place({0, 0, 1, 0.5f});
    sky->GetTransform().SetLocalScale(5);
    const auto hill = Place(Colors::kGreen, {2, -3, 0});
    const auto bird = Place(Colors::kRed, {-3, 3, 0});
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bird->GetTransform().SetPositionX(bird->GetTransform().Position().x + 0.001f);
            Step();
            Graphics::DrawFrame();
        }
    };
    play(StillLayer::kFramesStillBeforeKeeping + 1);
    ASSERT_EQ(Seen(2, -3), "#00ff00");

    hill->order = -1;  // now under the sky
    play(StillLayer::kFramesStillBeforeKeeping + 1);
    EXPECT_EQ(Seen(2, -3), "#007f80");
    hill->order = 0;
    play(StillLayer::kFramesStillBeforeKeeping + 1);
    EXPECT_EQ(Seen(2, -3), "#00ff00");
    EXPECT_EQ(TakeErrors(), "");
}
