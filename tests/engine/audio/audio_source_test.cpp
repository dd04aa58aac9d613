/*
 * Plays clips through an AudioSource and checks both the state it reports and the sound that comes
 * out. Play adds a source and starts it. After Audio::StartRecording, Listen captures a stretch of
 * output, and a test compares its level, pitch or largest sample step with a limit or with an
 * earlier stretch. The later tests step frames until a worker has decoded a clip and then look at
 * what is held in memory; the final one compares samples read from the clip itself.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/detail/sample_reader.h"
#include "engine/core/workers.h"
#include "support/engine_test.h"
#include "support/listening.h"
#include "support/resident_pages.h"

using namespace Engine;
using Testing::Heard;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    Ref<AudioSource> Play(const std::string& key, bool loop = false) {
        const Ref<AudioSource> source = Add<AudioSource>();
        source->clip = Assets::Load<AudioClip>(key);
        source->loop = loop;
        source->Play();
        return source;
    }

    /// Lets a change take hold first.
    Heard Listen(float seconds = 0.25f) {
        // What was recorded in the first 0.1 s is taken and dropped, so the Heard built on return
        // covers only the stretch after a change has settled.
        Wait(0.1f);
        Audio::TakeRecording();
        Wait(seconds);
        return {};
    }
};

TEST_F(AudioSourceTest, WithoutADeviceASoundLastsItsLengthAndHoldsItsClip) {
    const auto source = Play("sounds/tones#SFX/long_beep");
    // The source lets go of its clip and the sweep below unloads what is unused, so only the
    // playing sound can keep the clip alive.
    source->clip = nullptr;
    source->pitch = 2;
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Audio::TimesPlayed("Other/Long_Beep.wav"), 1);
    AssetCache::UnloadUnused();
    // Game time stands still at scale 0, yet the sound runs on: 0.45 s at pitch 2 is 0.9 s of the
    // clip. Another 0.1 s would reach 1.1 s, past its end.
    Time::SetScale(0);
    Wait(0.45f);
    EXPECT_NEAR(source->PlayPosition(), 0.9f, 0.01f);
    EXPECT_TRUE(Audio::IsPlaying("long_beep"));
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, EveryControlIsHeard) {
    Audio::StartRecording();
    const auto source = Play("sounds/tones#hum", true);
    const Heard plain = Listen();
    EXPECT_GT(plain.Level(), 0.02f);
    EXPECT_NEAR(plain.Hertz(), 330, 5);

    // The two volumes multiply, 0.5 * 0.5 = 0.25 of the plain level, and pitch 2 doubles 330 Hz to
    // 660 Hz.
    source->pitch = 2;
    source->volume = 0.5f;
    source->group = MakeAsset<MixerGroup>();
    source->group->volume = 0.5f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.Level() / plain.Level(), 0.25f, 0.01f);
    EXPECT_NEAR(changed.Hertz(), 660, 5);

    Audio::SetListenerPaused(true);
    // Compared exactly after Listen: a paused sound stands still rather than running on unheard.
    const float held = source->PlayPosition();
    EXPECT_LT(Listen().Level(), 1e-4f);
    EXPECT_EQ(source->PlayPosition(), held);
    source->ignoreListenerPause = true;
    EXPECT_NEAR(Listen().Level(), changed.Level(), 1e-3f);

    Add<AudioListener>()->GetTransform().SetPositionX(-50);
    source->spatialBlend = 1;
    EXPECT_LT(Listen().Level(), changed.Level() / 10) << "far off, and to the right";
    // Undoes the fading by distance, so that the silence below can come only from the mute.
    source->spatialBlend = 0;
    source->mute = true;
    EXPECT_LT(Listen().Level(), 1e-4f);
}

TEST_F(AudioSourceTest, LoopsGoRoundAndStopWithoutAClick) {
    Audio::StartRecording();
    for (const char* key : {"sounds/tones#hum", "sounds/beds#map_2"}) {
        const auto source = Play(key, true);
        // The largest jump between samples in the tone itself, the measure for a click at the
        // loop's seam or at the stop.
        const float ownStep = Listen().LargestStep();
        Wait(2.5f * source->clip->Length());
        // Listen took 0.1 + 0.25 = 0.35 s, and 2.5 lengths more are two whole rounds and a half.
        EXPECT_NEAR(source->PlayPosition(), 0.35f + source->clip->Length() / 2, 0.01f);
        Destroy(source->Owner());
        Wait(0.2f);
        // This Heard reaches back to the end of Listen, so it holds the loop's seams as well as
        // the stop.
        EXPECT_LT(Heard().LargestStep(), 1.5f * ownStep) << key;
        EXPECT_LT(Listen().Level(), 1e-4f);
    }
}

TEST_F(AudioSourceTest, TheMostImportantAreHeardWhenVoicesRunOut) {
    Audio::StartRecording();
    // Muted sources still take up voices, so the late one finds none left until its priority puts
    // it first; 0 outranks the default.
    for (int i = 0; i < 60; ++i) Play("sounds/tones#hum", true)->mute = true;
    const auto late = Play("sounds/tones#hum", true);
    EXPECT_LT(Listen().Level(), 1e-4f);
    late->priority = 0;
    EXPECT_GT(Listen().Level(), 0.02f);
}

TEST_F(AudioSourceTest, AShortClipIsDecodedAheadOnAWorkerAndATuneIsStreamedForExactlyItsBars) {
    const auto beep = Assets::Load<AudioClip>("sounds/tones#short_beep");
    const auto tune = Assets::Load<AudioClip>("sounds/map");
    for (const auto& clip : {beep, tune}) StartTask(Lifetime::OfRuntime(), AudioClip::LoadDataAhead(clip));
    for (int frame = 0; frame < 30 && !beep->IsDataLoaded(); ++frame) Step();
    EXPECT_TRUE(beep->IsDataLoaded());
    Audio::StartRecording();
    const auto source = Play("sounds/map", true);
    EXPECT_EQ(source->clip->Length(), 32);
    // From second 31 of 32, the 2.1 s that Listen takes run over the end and into the next round.
    // Even so, the tune is never held decoded, though it too was asked for ahead.
    source->SetPlayPosition(31);
    EXPECT_GT(Listen(2).Level(), 0.02f);
    EXPECT_FALSE(source->clip->IsDataLoaded());
}

// A clip decoded ahead reads its sound from its bundle's pages on a worker, outside any load: they go back once it has
// its samples, or the dozens of clips that a scene reads ahead would keep megabytes of their bundles in memory.
TEST_F(AudioSourceTest, AClipDecodedAheadHandsBackThePagesOfItsBundle) {
    for (const char* key : {"sounds/tones#short_beep", "sounds/tones#SFX/long_tone", "sounds/tones#hum"}) {
        const auto clip = Assets::Load<AudioClip>(key);
        StartTask(Lifetime::OfRuntime(), AudioClip::LoadDataAhead(clip));
        for (int frame = 0; frame < 30 && !clip->IsDataLoaded(); ++frame) Step();
        ASSERT_TRUE(clip->IsDataLoaded()) << key;
        EXPECT_EQ(Testing::ResidentKib("sounds.bundle"), 0u) << key;
    }
}

// A clip read ahead holds only its start decoded. Its first play begins with that in the frame that asks and goes on
// from the encoded sound, sample for sample as the whole would; a worker meanwhile decodes the whole for the next play.
TEST_F(AudioSourceTest, AClipReadAheadHoldsItsStartAndPlaysOnFromItsSoundAsTheWholeWould) {
    const auto clip = Assets::Load<AudioClip>("sounds/tones#SFX/long_tone");
    ASSERT_GT(clip->Length(), 2);
    StartTask(Lifetime::OfRuntime(), AudioClip::LoadDataAhead(clip));
    for (int frame = 0; frame < 30 && !clip->IsDataLoaded(); ++frame) Step();
    ASSERT_TRUE(clip->IsDataLoaded());
    EXPECT_LT(clip->DecodedSeconds(), clip->Length() / 2);

    const auto readAll = [](SampleReader& reader) {
        std::vector<std::int16_t> all;
        std::array<std::int16_t, 1000> some;
        // The count starts at 1 only to enter the loop; a read of 0 samples marks the end. A read
        // may fill part of the buffer, so just the counted samples are kept.
        for (std::size_t count = 1; count > 0;) {
            count = reader.Read(some);
            all.insert(all.end(), some.begin(), some.begin() + std::ptrdiff_t(count));
        }
        return all;
    };
    // Opened while only the start is decoded, so this reader has to cross from the decoded start
    // to the encoded sound.
    const std::unique_ptr<SampleReader> first = clip->Open();
    const std::vector<std::int16_t> heard = readAll(*first);
    for (int frame = 0; frame < 30 && clip->DecodedSeconds() < clip->Length() - 0.01f; ++frame) {
        Workers::Finish();
        Step();
    }
    EXPECT_NEAR(clip->DecodedSeconds(), clip->Length(), 0.01f) << "whole after its first play";
    const std::unique_ptr<SampleReader> later = clip->Open();
    EXPECT_EQ(heard, readAll(*later));

    // Sought past its start and back into it.
    later->Seek(1.5);
    first->Seek(1.5);
    EXPECT_EQ(readAll(*first), readAll(*later));
    later->Seek(0.1);
    first->Seek(0.1);
    EXPECT_EQ(readAll(*first), readAll(*later));
}

}  // namespace
