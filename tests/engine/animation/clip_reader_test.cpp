/*
 * Reads animation clips from short YAML texts and checks the values that their channels then have,
 * and the errors that faulty texts cause. A text goes through Read to a clip, and At samples one
 * channel of it at a time in seconds. Clips that another may build on are handed in by the caller.
 */
#include "engine/animation/clip_reader.h"

#include "support/engine_test.h"

namespace {

using namespace Engine;
using Channel = Clip::Channel;

class ClipReaderTest : public EngineTest {
protected:
    Clip Read(const std::string& yaml, std::span<const Clip> earlier = {}) {
        // Answers index 0 for whatever name is asked for, so a text can key 'a' without an object
        // of that name.
        const ClipDialect dialect{.findTargets = [](const std::string&, const Value&) { return std::vector{0}; }};
        return ReadClip("first", Yaml(yaml), dialect, earlier, context);
    }

    static float At(const Clip& clip, Channel channel, float seconds) {
        const auto track = std::ranges::find(clip.tracks, channel, &Clip::Track::channel);
        // NAN is near no number, so a channel that was not read fails its comparison.
        return track == clip.tracks.end() ? NAN : track->At(clip.PhaseAt(seconds, false));
    }

    ReadContext context;
};

TEST_F(ClipReaderTest, KeysAndWavesGiveTheirValues) {
    // Over 2 seconds, x from 0 to 10 is a quarter through at 0.5: 2.5 when linear, and 1.5625 by
    // default, as 3 * 0.25^2 - 2 * 0.25^3 is 0.15625.
    const struct {
        std::string channels;
        Channel channel;
        float seconds, value;
    } cases[] = {
        {"x: [0, 10, 0]", Channel::X, 1, 10},
        {"x: [0, 10]", Channel::X, 0.5f, 1.5625f},
        {"x: [0, 10], ease: Linear", Channel::X, 0.5f, 2.5f},
        {"x: [0, 10 Step]", Channel::X, 1.9f, 0},
        {"y: {1: 8 InQuad}", Channel::Y, 0.5f, 2},
        {"scale: {2: 3 Linear}", Channel::ScaleY, 1, 2},
        {"squash: 0.2", Channel::ScaleY, 1, 0.8f},
        {"rotate: 30, sway: [10, 2]", Channel::Rotation, 0.25f, 40},
        {"spin: -1", Channel::Rotation, 0.5f, -90},
        {"scaleY: 0.5, blink: 1", Channel::ScaleY, 1, 0.04f},
        {"color: ['#fff', '#f00']", Channel::Green, 2, 0},
    };
    for (const auto& [channels, channel, seconds, value] : cases) {
        EXPECT_NEAR(At(Read("{duration: 2, a: {" + channels + "}}"), channel, seconds), value, 1e-4) << channels;
    }
}

TEST_F(ClipReaderTest, LikeStretchesAnEarlierClipAndReplacesOnlyWhatIsKeyedAgain) {
    const Clip first = Read("{a: {x: {0.5: 4}, y: 1}}");
    // Read names each clip 'first', which is what `like` looks for here. Only y is keyed again, so
    // x keeps its 4.
    const Clip second = Read("{like: first, duration: 4, a: {y: 7}}", {&first, 1});
    EXPECT_FLOAT_EQ(At(second, Channel::X, 2), 4);
    EXPECT_FLOAT_EQ(At(second, Channel::Y, 2), 7);
}

TEST_F(ClipReaderTest, MistakesAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"{a: {swey: 3}}", "unknown channel 'swey'"},
        {"{a: {x: {2: 1}}}", "'2' is not a later time"},
        {"{a: {x: {0.5: 1, 0.2: 0}}}", "'0.2' is not a later time"},
        {"{duration: 0}", "expected a duration above 0"},
        {"{a: {x: [0, 1 Wobbly]}}", "unknown enumerator 'Wobbly'"},
        {"{like: later}", "unknown earlier animation 'later'"},
        {"{a: 3}", "expected a map of channels"},
    };
    for (const auto& [yaml, message] : cases) {
        SCOPED_TRACE(yaml);
        Read(yaml);
        ExpectErrors({message});
    }
}

}  // namespace
