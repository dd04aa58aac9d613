/*
 * Plays sounds, loops, music and ambiance through the sound manager and checks them by what is
 * heard, by the names played and by the audio sources left over. StartManagers mounts the sound
 * fixture, starts the managers in order and begins recording the output. Level measures a short
 * stretch of that recording. Sounds load over several frames, so the tests wait before they look,
 * and the handles must accept settings and stops before the sound is there.
 */
#include "framework/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/addresses.h"
#include "engine/assets/assets.h"
#include "engine/assets/scene_loading.h"
#include "engine/input/input_feed.h"
#include "engine/storage/stored_settings.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/modular/variables.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/basic_sound_player.h"
#include "framework/sound/sound_event_listeners.h"
#include "support/engine_test.h"
#include "support/listening.h"

using namespace Engine;
using QY::SoundManager;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { StartManagers(); }

    // Apart from the constructor because a test that restarts the engine has to do all of this
    // again before it can play anything.
    void StartManagers() {
        Assets::MountFixture("sounds");
        QY::GameManager::SetLocalApp("Test");
        QY::AddressablesManager::Init();
        SoundManager::Init();
        Audio::StartRecording();
        Step(5);
    }

    // Lets the given time pass, throws away what was recorded so far and measures the next 0.2
    // seconds. A call therefore takes 0.2 seconds longer than its argument, which counts in tests
    // of fades and delays.
    float Level(float after = 0.2f) {
        Wait(after);
        Audio::TakeRecording();
        Wait(0.2f);
        return Testing::Heard().Level();
    }

    static size_t SourceCount() { return FindComponents<AudioSource>().size(); }
};

constexpr float kSilence = 1e-4f;

TEST_F(SoundManagerTest, PlaysTheAppsSoundsAndElseTheGlobalOnes) {
    SoundString("SFX/long_beep.wav").Play();
    EXPECT_GT(Level(), 0.05f);
    SoundManager::PlaySound("pop", false, true);
    SoundManager::Settings()->PlayCalculatorUndoSound();
    Wait(3);
    // The names come in alphabetical order, not in the order of playing: long_beep was started
    // first.
    EXPECT_THAT(Audio::PlayedNames(), testing::ElementsAre("global_calculatrice_retour_2", "long_beep", "pop"));
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(SoundManagerTest, CapsCountFinishedSoundsUntilTheyAreSwept) {
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SoundManager::PlaySound("short_beep")->IsValid);
    // Folder and extension do not count, so this is the seventh short_beep and one over its cap of
    // six.
    EXPECT_FALSE(SoundManager::PlaySound("folder/short_beep.ogg")->IsValid);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SoundManager::PlaySound("pop")->IsValid, i < 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SoundManager::PlayLoopSound("hum", 0)->IsValid, i < 7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SoundManager::PlayLoopSound("motor_loop", 0)->IsValid, i < 4);
    Wait(1);
    // The loops are seven hum and four motor_loop, which makes eleven. Of the eight accepted
    // one-shot sounds, six still hold a source after a second.
    EXPECT_EQ(SourceCount(), 11u + 6u);
}

TEST_F(SoundManagerTest, ASoundKeepsItsSettingsAndCanBeStoppedWhileItLoads) {
    SoundManager::Instance()->tickTime = 0;
    const SoundRef stopped = SoundManager::PlaySound("short_beep");
    const SoundRef kept = SoundManager::PlaySoundUI("hum")->SetVolume(0.5f)->SetPitch(2)->SetLooped(true);
    EXPECT_TRUE(stopped->IsPossessedLoading && kept->IsLoading && !kept->IsPossessedLoading);
    // Stopped before its clip has arrived, so it must not start when loading is done.
    stopped->Stop();
    Wait(2);
    EXPECT_EQ(Audio::TimesPlayed("short_beep"), 0);
    // Volume, pitch and looping were set during loading and must reach the source once it exists.
    // An interface sound also goes on when the listener is paused.
    EXPECT_TRUE(kept->Source->IsPlaying() && kept->Source->ignoreListenerPause);
    EXPECT_EQ(kept->Source->volume, 0.5f);
    EXPECT_EQ(kept->GetPitch(), 2);
}

TEST_F(SoundManagerTest, LoopsThatAreOverMakeRoomButAPausedOneStays) {
    const LoopSoundRef stopped = SoundManager::PlayLoopSound("hum");
    stopped->Stop(true);
    // This address leads to no asset. The failed loop has to give its place back like one that was
    // stopped.
    const LoopSoundRef missing = SoundManager::PlayLoopSound("no_such_sound");
    const auto once = Spawn("components: {BasicSoundPlayer: short_beep}")->GetComponent<BasicSoundPlayer>();
    once->PlaySound();
    const LoopSoundRef paused = SoundManager::PlayLoopSound("short_beep");
    paused->SetLooped(false);
    // Paused and no longer looping: a source that does not play looks finished, but this one must
    // keep its place.
    paused->IsPlaying = false;
    Wait(1);
    ExpectErrors({"persistent asset not loaded! Address: Test/Sounds/no_such_sound"});
    EXPECT_FALSE(stopped->IsValid || missing->IsValid || once->loopSound->IsValid);
    EXPECT_TRUE(paused->IsValid);
    paused->IsPlaying = true;
    Wait(0.5f);
    // Once resumed, the short sound plays to its end and its source is released as well.
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(SoundManagerTest, ALoopGlidesAndFollowsTheUsersVolumeAtRest) {
    const LoopSoundRef loop = SoundManager::PlayLoopSound("hum", 0, 1, 0.5f);
    loop->SetTargetVolume(1);
    // Covers the time from 0.1 to 0.3 seconds, while the loop is still climbing from volume 0.
    const float rising = Level(0.1f);
    const float full = Level(3);
    EXPECT_LT(rising, full / 2);
    SoundManager::SetSoundVolume(0.5f);
    EXPECT_NEAR(Level() / full, 0.5f, 0.02f);
    // Two rounds show that pausing and resuming can be repeated.
    for (int round = 0; round < 2; ++round) {
        loop->IsPlaying = false;
        EXPECT_LT(Level(), kSilence);
        loop->IsPlaying = true;
        // The user's volume is at half, so about full / 2 is expected. A quarter leaves room for
        // the return.
        EXPECT_GT(Level(), full / 4);
    }
    SoundManager::SetSoundMuted(true);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(SoundManagerTest, ASceneChangeFadesAllLoopsButPersistentOnes) {
    const LoopSoundRef passing = SoundManager::PlayLoopSound("hum");
    const LoopSoundRef lasting = SoundManager::PlayLoopSound("hum")->SetIsPersistent(true);
    Wait(0.2f);
    // Raised by hand, so the loops react to the announcement alone and no scene is really
    // unloaded.
    QY::ScenesManager::OnBeforeSceneUnloaded().Invoke("Road");
    Wait(0.4f);
    // Partway through the fade. Half a second later the source is gone.
    EXPECT_NEAR(passing->GetVolume(), 0.29f, 0.05f);
    Wait(0.5f);
    EXPECT_FALSE(passing->Source);
    EXPECT_TRUE(lasting->Source->IsPlaying());
}

TEST_F(SoundManagerTest, StoppingGameTimeHoldsOnlyWhatIsPausable) {
    const SoundRef held = SoundManager::PlaySound("SFX/long_beep");
    Wait(0.2f);
    Time::SetScale(0);
    Step();
    const DelayedSound waiting = SoundManager::PlaySoundWithDelay("pop", 0.5f);
    const DelayedSound ui = SoundManager::PlaySoundWithDelay("SFX/long_beep", 0.5f, false);
    // Heard from 0.1 to 0.3 seconds, before the delay of 0.5 is over, so silence means that the
    // held sound has paused.
    EXPECT_LT(Level(0.1f), kSilence);
    // Heard from 0.7 to 0.9 seconds: the sound that is not pausable has started in real time,
    // while the other delay stands still with game time.
    EXPECT_GT(Level(0.4f), 0.05f);
    EXPECT_TRUE(ui.Result()->IsValid && !waiting.IsDone());
    Wait(2);
    Time::SetScale(1);
    Step(2);
    // More than two seconds have gone by, and the held sound still has its rest to play.
    EXPECT_TRUE(held->Source->IsPlaying());
}

TEST_F(SoundManagerTest, MusicCrossFadesInRealTimeAndOnlyToAnotherTune) {
    Spawn("components: {SetMusicAndAmbianceSounds: {musicClipName: map}}");
    Wait(3);
    // Without folder and extension this is the tune already playing, so it must not start again.
    // The count of one further down confirms it.
    SoundManager::PlayMusic("Tunes/map.mp3");
    SoundManager::PlayMusic("map_2");
    Time::SetScale(0);
    Wait(1.05f);
    for (const char* name : {"Music: map", "Music: map_2"}) {
        // Halfway through the cross-fade both tunes stand at half of 0.75, although game time is
        // stopped.
        EXPECT_NEAR(SceneObject::Find(name)->GetComponent<AudioSource>()->volume, 0.75f / 2, 0.03f) << name;
    }
    SoundManager::PlayMusic("no_such_tune");
    Wait(1.1f);
    ExpectErrors({"Could not load asset from bundle. Address: Test/Music/no_such_tune.ogg",
                  "Could not load sound: Test/Music/no_such_tune.ogg"});
    // The missing tune leaves no source behind, and that of the tune faded out is gone.
    EXPECT_EQ(SourceCount(), 1u);
    EXPECT_EQ(Audio::TimesPlayed("map"), 1);
    SoundManager::StopMusic();
    EXPECT_LT(Level(2.2f), kSilence);
}

TEST_F(SoundManagerTest, TheAmbianceFollowsTheMusicSettingsWhichSurviveARestart) {
    SoundManager::PlayAmbiance("map_2");
    const float full = Level(2.5f);
    SoundManager::SetMusicVolume(0.25f);
    EXPECT_NEAR(Level() / full, 0.25f, 0.02f);
    SoundManager::SetMusicMuted(true);
    EXPECT_LT(Level(), kSilence);

    StoredSettings::SetFloat("SM_AmbianceCorrection", 0.4f);
    Restart();
    StartManagers();
    SoundManager::PlayAmbiance("map_2");
    // Silent because the muting was stored and still holds after the restart.
    EXPECT_LT(Level(2.5f), kSilence);
    SoundManager::SetAmbianceMuted(false);
    // The stored music volume gives 0.25, and the changed correction accounts for the remaining
    // factor of 0.5: 0.25 · 0.5 = 0.125.
    EXPECT_NEAR(Level() / full, 0.125f, 0.01f);
}

TEST_F(SoundManagerTest, ALoadedSoundStartsAtOnceUntilItIsUnloaded) {
    SoundManager::LoadSound("SFX/long_beep");
    Step(5);
    // No frame passes between the call and the check: a loaded sound has its source playing at
    // once. It was loaded with its folder and is found without it.
    EXPECT_TRUE(SoundManager::PlaySound("long_beep")->Source->IsPlaying());
    SoundManager::Instance()->UnloadSoundsAndLoopSounds();
    EXPECT_EQ(TakeErrors(), "LOADING SOUND\nUNLOADING SOUND: long_beep\n");
    // After unloading, the same sound has to load again.
    EXPECT_TRUE(SoundManager::PlaySound("SFX/long_beep")->IsLoading);
}

TEST_F(SoundManagerTest, AFreshScenesFirstAnswersSoundInTheFrameOfTheTouch) {
    // Noted before the scene loads, to check at the end that unloading it gives back what was made
    // ready for it.
    const std::size_t shells = SoundManager::ReadyCount();
    const SceneHandle scene = SceneLoading::Load("answers");
    Wait(0.5f);
    ASSERT_TRUE(scene.Succeeded());
    const AssetHandle<Template> card = Addresses::Load<Template>("Test/Templates/card");
    Wait(0.5f);
    // Added after the scene has loaded, so the sound of its button has to be made ready
    // separately.
    Instantiate(card.Result(), {.parent = SceneObject::Find("Canvas")->GetTransform()});
    Step();
    for (const auto& [button, x] : {std::pair{"Beep", 190}, {"Pop", 490}, {"Short", 790}, {"Card", 1090}}) {
        InputFeed::Press(0, {x, 360});
        Step();
        // Emptied after the press, so that whatever is heard next belongs to the release.
        Audio::TakeRecording();
        InputFeed::Release(0);
        int frames = 0;
        // Steps once before the first check, so 0 means that the sound is audible in the very
        // frame that handles the release. The limit of 30 ends the loop if nothing is heard.
        for (Step(); Testing::Heard().Level() < kSilence && frames < 30; Step()) ++frames;
        EXPECT_EQ(frames, 0) << button;
        // Lets the sound die away, or the next button would seem to answer at once.
        Wait(1.2f);
    }
    EXPECT_THAT(Audio::PlayedNames(), testing::ElementsAre("ding", "long_beep", "pop", "short_beep"));
    SceneLoading::Unload(scene.Result());
    Step(2);
    EXPECT_EQ(SoundManager::ReadyCount(), shells);
}

TEST_F(SoundManagerTest, WithoutAManagerEveryCallIsHarmless) {
    const LoopSoundRef loop = SoundManager::PlayLoopSound("hum");
    DestroyImmediate(SoundManager::Instance()->Owner());
    EXPECT_FALSE(SoundManager::IsValid());
    // The handle outlives the manager, and calls on it must simply do nothing.
    loop->SetPitch(2)->Stop(true);
    const SoundRef sound = SoundString("pop").Play();
    EXPECT_FALSE(sound);
    // The reference is empty, and even chained calls through it must be harmless.
    sound->SetPitch(2)->Stop();
    // With nobody to play the sound, the delayed call is done at once and does not wait out its
    // second.
    EXPECT_TRUE(SoundString("pop").PlayWithDelay(1).IsDone());
    Step(5);
}

TEST_F(SoundManagerTest, AnimationSoundsFadeWithDistanceAndEndOutOfEarshot) {
    const auto ears = Assets::Load<QY::Modular::TransformRefVariable>("sounds/ears");
    ears->Assign(SceneObject::Create("Ears")->GetTransform());
    ears->Transform()->SetPositionX(15);
    Instantiate(Assets::Load<Template>("sounds/hummer"));
    Wait(0.5f);
    ASSERT_EQ(Audio::TimesPlayed("long_beep"), 1);
    // With the ears at x = 15 the sound plays at half volume.
    EXPECT_FLOAT_EQ(SoundManager::LastSource()->volume, 0.5f);
    ears->Transform()->SetPositionX(34);
    Wait(10);
    // At 34 the sound is out of earshot and is not started again in ten seconds. At 32 it is, so
    // the limit lies between the two.
    EXPECT_EQ(Audio::TimesPlayed("long_beep"), 1);
    ears->Transform()->SetPositionX(32);
    Wait(10);
    EXPECT_GT(Audio::TimesPlayed("long_beep"), 1);
}

TEST_F(SoundManagerTest, AListenerHandsOnTheValuesOfARaise) {
    const auto listener = Add<QY::Modular::PlayLoopSoundEventListener>();
    std::string heard;
    listener->Response.Add(
        listener, [&](std::string name, float time, bool on) { heard = fmt::format("{} {} {}", name, time, on); });
    // Called directly, without an event asset, to show that the three values reach the response
    // unchanged and in order.
    listener->OnEventRaised({std::string("hum"), 0.5f, true});
    EXPECT_EQ(heard, "hum 0.5 true");
}

}  // namespace
