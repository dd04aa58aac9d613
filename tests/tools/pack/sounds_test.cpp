/*
 * Packs small projects written as strings, then checks the clips as the engine loads them or
 * searches the errors that the packer reports; one test measures the sounds of the installed packs
 * instead. PackWith takes paths with their contents and returns all mistakes as one text, empty on
 * success, so that a single run can prove many messages. After it, clips are loaded through
 * Assets, by keys such as "farm/all#hum" for a recipe and "farm/t0" for a tune. SamplesOf gives
 * the wave itself to the tests that look at its shape.
 */
#include <numeric>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/sample_reader.h"
#include "pack/step.h"
#include "support/packed_project_test.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

using SoundPackingTest = PackedProjectTest;
using SoundLibraryTest = EngineTest;

/// As the app decodes them, in -1..1.
std::vector<float> SamplesOf(AudioClip& clip) {
    // Channels stay interleaved, so that neighbours in one channel lie as many places apart as the
    // clip has channels.
    std::vector<float> samples;
    std::array<std::int16_t, 4096> chunk;
    const auto reader = clip.Open();
    // Read tells how many samples it put into the chunk. The last chunk may be filled in part, so
    // only that many are taken; zero ends the loop.
    while (const std::size_t count = reader->Read(chunk)) {
        for (std::size_t i = 0; i < count; ++i) samples.push_back(chunk[i] / 32768.0f);
    }
    return samples;
}

/// The tunes of a test's own pack are not held to the rules that keep the shipped tunes apart.
constexpr const char* kFixtures = "../tests/fixtures";

std::string Tune(const std::string& header, const std::string& bars) {
    return "X:1\nL:1/8\nQ:1/4=20\n" + header + "\nK:C\n" + bars + "\n";
}

/// The installed packs' sounds and tunes, as the app decodes them. A tune and a name ending in "_loop" play over and
/// over; every other sound starts and ends at rest.
TEST_F(SoundLibraryTest, EverySoundIsAudibleUnclippedCentredAndEndsOrLoopsCleanly) {
    const std::vector<std::string> keys = Assets::KeysOfKind(AudioClip::kKind);
    // Without this a library that failed to load would pass, as the loop would have nothing to
    // check.
    ASSERT_GT(keys.size(), 100u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto clip = Assets::Load<AudioClip>(key);
        const std::size_t channels = clip->Open()->Channels();
        const std::vector<float> samples = SamplesOf(*clip);
        // The decoded length may differ from the stated one by one sample in each channel.
        EXPECT_NEAR(samples.size(), clip->Length() * 44100 * channels, channels);
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.85f)));
        // The mean shows a wave that is not centred on zero. The start value 0.0 makes the sum a
        // double, which keeps its precision over millions of samples.
        EXPECT_LT(std::abs(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size()), 0.002);

        // The largest step the sound takes between neighbours of one channel is the measure for
        // its seam: a harsh sound may jump more where it wraps round than a soft one.
        float ownStep = 0;
        for (std::size_t i = channels; i < samples.size(); ++i)
            ownStep = std::max(ownStep, std::abs(samples[i] - samples[i - channels]));
        const float start = samples.front();
        // The first sample of the last frame, so that it belongs to the same channel as the start.
        const float end = samples[samples.size() - channels];
        // A recipe's key has a '#' between its file and its name; a key without one is a tune.
        if (key.ends_with("_loop") || key.find('#') == key.npos) {
            EXPECT_LT(std::abs(start - end), 1.5f * ownStep);
        } else {
            EXPECT_LT(std::abs(start) + std::abs(end), 0.03f);
        }
    }
}

// The recipes reach across files and packs: "yes" in farm takes the global sound of the same name,
// and "late" takes a part from a neighbouring file.
TEST_F(SoundPackingTest, RecipesBuildOnEachOtherAndPackToTheSameBytes) {
    const Files files = {
        {"global/sounds/base.yaml", "yes: {sine: A4, length: 1, shape: hold}\nhum: {saw: 300, loop: 2}"},
        {"farm/sounds/other.yaml", "_part: {noise: [300, 900], length: 0.5, shape: hold}"},
        {"farm/sounds/all.yaml", R"(
yes: yes
SFX/high: {like: yes, pitch: 12}
slow: {like: high, speed: 0.5}
late: [yes, {like: other#_part, at: 1}]
thrice: {like: high, repeat: 3, every: 1}
low_hum: {like: hum, pitch: -7}
cut_hum: {like: hum, length: 3.5}
high_drum: {drum: cowbell}
string: {sox: synth 0.5 square 200}
)"}};
    ASSERT_EQ(PackWith(files), "");
    // Pitch changes the length as a faster tape would: twelve semitones up halve 1 s to 0.5 s, and
    // seven down stretch the 2 s of "hum" by 2^(7/12), about 1.5, to 3 s. "slow" plays 0.5 s at
    // half speed, hence 1 s. "late" ends at 1 + 0.5 s. "thrice" starts at 0, 1 and 2 s and its
    // last round ends at 2.5 s.
    const std::map<std::string, float> lengths = {{"yes", 1},        {"SFX/high", 0.5f}, {"slow", 1},
                                                  {"late", 1.5f},    {"thrice", 2.5f},   {"low_hum", 3},
                                                  {"cut_hum", 3.5f}, {"string", 0.5f}};
    for (const auto& [name, seconds] : lengths) {
        EXPECT_NEAR(Assets::Load<AudioClip>("farm/all#" + name)->Length(), seconds, 0.03f) << name;
    }
    // A name with a leading underscore can be used by other recipes but is not packed as a sound.
    EXPECT_FALSE(Assets::Find<AudioClip>("farm/other#_part"));

    const auto catalogue = options.contentFolder / "app/installed.json";
    // Read before the folders go, since the second run writes the catalogue anew.
    const std::string checksums = Pack::ReadFile(catalogue);
    // With the cache in place the second run could hand back the results of the first, and equal
    // bytes would prove nothing about building them.
    for (const char* folder : {"cache", "out"}) std::filesystem::remove_all(Project() / folder);
    PackWith(files);
    EXPECT_EQ(Pack::ReadFile(catalogue), checksums);
}

/// A smooth tone shows the least kink, which is what a lossy encoder leaves where the file wraps round.
TEST_F(SoundPackingTest, AShortLoopWrapsRoundWithoutAKink) {
    ASSERT_EQ(PackWith({{"farm/sounds/all.yaml", "hum: {sine: 440, loop: 1}\nlong_hum: {sine: 440, loop: 3.5}"}}), "");
    const std::vector<float> samples = SamplesOf(*Assets::Load<AudioClip>("farm/all#hum"));
    // The second difference of three neighbours: zero on a straight line, large at a corner. The
    // index wraps, so that the last samples are followed by the first, as in a playing loop.
    const auto bend = [&](std::size_t i) {
        const auto at = [&](std::size_t j) { return samples[j % samples.size()]; };
        return std::abs(at(i + 2) - 2 * at(i + 1) + at(i));
    };
    float mostWithin = 0;
    for (std::size_t i = 0; i + 2 < samples.size(); ++i) mostWithin = std::max(mostWithin, bend(i));
    // Of all triples just these two span the seam: the one from the last sample but one, and the
    // one from the last. Neither may bend more than the sharpest place inside the tone.
    EXPECT_LE(std::max(bend(samples.size() - 2), bend(samples.size() - 1)), mostWithin);
    // A loop must come back at its exact length, as padding at its end would be heard as a gap on
    // each round.
    EXPECT_NEAR(SamplesOf(*Assets::Load<AudioClip>("farm/all#long_hum")).size(), 3.5 * 44100, 1);
}

// The mistakes share one file and one run, which also shows that the packer goes on after an
// error.
TEST_F(SoundPackingTest, EachMistakeInARecipeIsReportedAtItsLine) {
    // The levels are in decibels. "soft" at half volume is 0.6 * 0.5 = 0.3 of "pop", which is 10.5
    // dB less. For loops, 0.2 is 14 dB less and 2 is 6 dB more than "pop", yet they are told as
    // 9.5 quieter and 10.5 louder: the level expected of a loop lies 4.5 dB lower.
    const std::pair<std::string, std::string> cases[] = {
        {"{like: popp}", "nearest: pop"},
        {"{sine: 300, lenght: 1}", "no option 'lenght'"},
        {"{sine: 300, noise: 300}", "exactly one of"},
        {"{sine: 3}", "neither a note"},
        {"{like: pop, pitch: 100}", "from -24 to 24"},
        {"{like: pop, who: bear}", "goes only with 'voice'"},
        {"{like: pop, every: 0.1}", "needs 'repeat'"},
        {"{voice: xyz}", "cannot sing 'xyz'"},
        {"{notes: C E, on: kazoo}", "no instrument 'kazoo'"},
        {"{notes: z2}", "silent"},
        {"{like: pop, fx: fuzz}", "sox"},
        {"{like: pop, repeat: 400, every: 30}", "longer than"},
        {"{sine: 300, length: 4.5, shape: hold}", "lasts 4.5 s, but a sound that does not loop lasts at most 4"},
        {"{like: soft, volume: 0.5}", "10.5 dB quieter than its kind"},
        {"{like: pop, volume: 0.2, loop: 1}", "9.5 dB quieter than its kind"},
        {"{like: pop, volume: 2, loop: 1}", "10.5 dB louder than its kind"},
        {"{sine: 90, length: 0.5}", "below 150 Hz"},
        {"{noise: 9000, length: 0.3}", "above 6000 Hz"},
        {"{sine: 210, length: 0.5}", "a small speaker plays it [0-9.]+ dB quieter"},
        {"{like: pop, at: 0.1}", "silent for its first 100 ms"},
    };
    std::string file;
    // One recipe to a line, so that case i stands on line i + 1. Adding a line break to a recipe
    // would shift all that follow.
    for (std::size_t i = 0; i < std::size(cases); ++i) file += fmt::format("s{}: {}\n", i, cases[i].first);
    const std::string mistakes =
        PackWith({{"global/sounds/base.yaml", "pop: {sine: 500}\nsoft: {sine: 500, volume: 0.6}"},
                  {"farm/sounds/bad.yaml", file + "a: b\nb: a"},
                  {"farm/sounds/voices.yaml",
                   "v1: {voice: wa3-}\nv2: [pop, {voice: wa3-}]\nv3: v1\necho: [pop, {like: pop, at: 0.1}]"}});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(mistakes, testing::ContainsRegex(fmt::format("bad.yaml:{}:[^\n]*{}", i + 1, cases[i].second)));
    }
    // The pair a and b, each defined as the other, has no sound at its root.
    EXPECT_THAT(mistakes, HasSubstr("no other sound 'a'"));
    // One character's line in another's mouth; saying it again by 'like', or echoing a touch, is fine.
    EXPECT_THAT(mistakes, testing::ContainsRegex("voices.yaml:2:[^\n]*says a line of v1 in the same voice"));
    EXPECT_THAT(mistakes, testing::Not(testing::ContainsRegex("voices.yaml:[34]:")));
}

TEST_F(SoundPackingTest, ATuneLastsItsBarsInEveryMetre) {
    // An eighth lasts 1.5 s. The first tune has bars of 9 s, two of them played twice. The third
    // has bars of 6 s and two endings: three bars, then the first two again with the other ending,
    // six in all. In the last, two voices sound together, so that three bars of 12 s count once.
    const std::tuple<std::string, std::string, float> cases[] = {
        {"M:3/4\n%%style gentle\n%%drums march", R"(|: "C"C2 E2 G2 | "G7"D2 z4 :|)", 36},
        {"M:6/8\n%%style calm\n%%drums bongo\n%%melody harp oboe", "\"Am\"A3 c3 |\n\n\"F\"A6 |]", 36},
        {"M:2/4\n%%style island\n%%drums clop", R"(|: "C"CDEF | "F"A4 |1 "G"G4 :|2 "C"C4 |])", 36},
        {"M:4/4", "V:1\n\"C\"c8 | \"F\"c8 | \"G\"d8 |]\nV:2\n%%instrument cello\nE8 | F8 | G8 |]", 36},
    };
    Files files;
    for (const auto& [header, bars, seconds] : cases)
        files[fmt::format("{}/farm/music/t{}.abc", kFixtures, files.size())] = Tune(header, bars);
    ASSERT_EQ(PackWith(files), "");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Assets::Load<AudioClip>(fmt::format("farm/t{}", i))->Length(), std::get<2>(cases[i])) << i;
    }
}

TEST_F(SoundPackingTest, AFaultyTuneIsRefused) {
    const std::string farm = fmt::format("{}/farm/music/", kFixtures);
    const std::string mistakes = PackWith({{farm + "bar.abc", Tune("M:4/4", "\"C\"C8 | C8 |\nC7 | C8 |]")},
                                           {farm + "end.abc", Tune("M:4/4", "\"C\"C8 | C8 | C4")},
                                           {farm + "bare.abc", Tune("M:4/4", "C8 | C8 | C8 |]")},
                                           {farm + "short.abc", Tune("M:4/4", "\"C\"C8 |]")},
                                           {farm + "style.abc", Tune("%%style polka", "")}});
    for (const char* expected : {"bar.abc:7:[^\n]*time units", "end.abc[^\n]*stumble", "bare.abc[^\n]*chord names",
                                 "short.abc[^\n]*less than 30", "style.abc:4:[^\n]*no style 'polka'"}) {
        EXPECT_THAT(mistakes, testing::ContainsRegex(expected));
    }
}

/// A shipped tune with chords of C, played once on the marimba: at 40 a bar of 4/4 lasts 6 s.
std::string ShippedTune(const std::string& header, const std::vector<std::string>& bars) {
    std::string body;
    // The bars "c8" and "G8" become "C"c8 | "C"G8 |], with the chord named anew in each bar.
    for (const std::string& bar : bars) body += (body.empty() ? "\"C\"" : " | \"C\"") + bar;
    return "X:1\nL:1/8\n" + header + "\n" + body + " |]\n";
}

// These tunes lie in the packs' own folders, unlike the fixtures, so that they are compared with
// each other.
TEST_F(SoundPackingTest, ShippedTunesAreEachTheirOwnAndComeRoundSlowly) {
    const std::vector<std::string> song = {"CDEF G4", "EFGA B4", "GABc d4", "c8",
                                           "EDCD E4", "GFEF G4", "AGFG A4", "G8"};
    const std::vector<std::string> once = {"C2E2 G4", "E2G2 c4", "G2c2 e4", "c8"};
    // Eight bars last 48 s, above the least of 45, so that the repetition is the only thing wrong
    // with this tune.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    const std::string mistakes = PackWith({
        {"farm/music/a_song.abc", ShippedTune("M:4/4\nQ:1/4=40\nK:C", song)},
        // Another key and another accompaniment: different enough.
        {"farm/music/b_waltz.abc",
         ShippedTune("M:4/4\nQ:1/4=40\n%%style calm\nK:G",
                     {"gfed c4", "B8", "AGFE D4", "G8", "dBGB d4", "cAFA c4", "BAGF E4", "D8"})},
        // Only its drums are new.
        {"farm/music/c_again.abc", ShippedTune("M:4/4\nQ:1/4=40\n%%drums soft\nK:C",
                                               {"ECEC G4", "FDFD A4", "c8", "C8", "GEGE c4", "AFAF d4", "e8", "C8"})},
        {"farm/music/d_borrowed.abc",
         ShippedTune("M:4/4\nQ:1/4=60\n%%style drive\nK:F", {"F2A2 c4", "EFGA B4", "f8", "F8", "A2c2 f4", "G2B2 e4",
                                                             "f8", "F8", "c2f2 a4", "B2d2 g4", "a8", "F8"})},
        {"farm/music/e_twice.abc", ShippedTune("M:4/4\nQ:1/4=40\n%%style island\nK:D", twice)},
        {"sea/music/brief.abc",
         ShippedTune("M:4/4\nQ:1/4=40\n%%style skip\nK:A", {"A2c2 e4", "c2e2 a4", "e8", "a8", "e2c2 A4", "A8"})},
    });
    // The later of two similar tunes is blamed and the earlier one named. The shared bar is
    // written 'EFGA B4' in both and compared without its spaces. The brief tune has six bars of 6
    // s, hence 36 s.
    const std::string expected[] = {
        "c_again.abc: error: the tune is too like content/farm/music/a_song.abc, in key C, metre 4/4, tempo (40 and "
        "40)",
        "d_borrowed.abc: error: the tune shares the bar 'EFGAB4' with content/farm/music/a_song.abc",
        "e_twice.abc: error: the tune is one section played over",
        "brief.abc: error: the tune comes round every 36.0 s, less than 45",
    };
    for (const std::string& mistake : expected) EXPECT_THAT(mistakes, HasSubstr(mistake));
    // The word "error" is part of the pattern because the name of a_song also stands in the
    // messages about other tunes.
    EXPECT_THAT(mistakes, testing::Not(HasSubstr("a_song.abc: error")));
    EXPECT_THAT(mistakes, testing::Not(HasSubstr("b_waltz.abc: error")));
}

TEST_F(SoundPackingTest, ANameMustMatchASoundOfTheAppOrAGlobalOne) {
    // "wave" exists, but in the sea pack, which has a catalogue of its own, so that farm may not
    // use it; "pop" is global and may be used anywhere.
    const std::string mistakes = PackWith({{"global/pack.yaml", "addresses: {sounds: ''}"},
                                           {"global/sounds/base.yaml", "pop: {sine: 500}"},
                                           {"sea/pack.yaml", "catalogue: sea\naddresses: {sounds: Sea/Sounds}"},
                                           {"sea/sounds/all.yaml", "wave: pop"},
                                           {"farm/pack.yaml", "catalogue: farm\naddresses: {sounds: Farm/Sounds}"},
                                           {"farm/sounds/all.yaml", "VOX/moo: pop"},
                                           {"farm/templates/cow.yaml", R"(children:
  - {name: A, components: {SoundLauncher: vox/moo.wav}}
  - {name: B, components: {SoundLauncher: {sound: {ConstantValue: pop, Volume: 0.5}}}}
  - {name: C, components: {SoundLauncher: {sound: VOX/mooo}}}
  - {name: D, components: {SoundLauncher: wave}}
  - {name: E, components: {SetMusicAndAmbianceSounds: {musicClipName: jig}}}
)"}});
    EXPECT_THAT(mistakes, testing::ContainsRegex("cow.yaml:4:[^\n]*unknown sound 'VOX/mooo'[^\n]*VOX/moo"));
    EXPECT_THAT(mistakes, testing::AllOf(HasSubstr("unknown sound 'wave'"), HasSubstr("unknown music 'jig'")));
    EXPECT_THAT(mistakes, testing::Not(testing::ContainsRegex("cow.yaml:[23]:")));
}

}  // namespace
