/*
 * Checks that lowering the music for a while is a separate factor on top of the volume set by the
 * parent. The fixture starts the managers and waits a few frames, and the test then reads the
 * volume of the playing source. Results are compared with the level at full volume, so the numbers
 * are pure ratios.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/stored_settings.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "support/engine_test.h"

using namespace Engine;
using QY::SoundManager;

namespace {

class MusicLevelTest : public EngineTest {
protected:
    MusicLevelTest() {
        Assets::MountFixture("sounds");
        QY::GameManager::SetLocalApp("Test");
        QY::AddressablesManager::Init();
        SoundManager::Init();
        Step(5);
    }

    // The source is found by the name of its tune, so "map" must be playing when this is called.
    float MusicVolume() const { return SceneObject::Find("Music: map")->GetComponent<AudioSource>()->volume; }
};

TEST_F(MusicLevelTest, TheMusicGoesDownAndUpWithoutTouchingTheParentsVolume) {
    SoundManager::SetMusicVolume(0.8f);
    SoundManager::PlayMusic("map");
    Wait(3);
    // Taken after the fade-in and at a music volume of 0.8, which is the base for the ratios
    // below.
    const float full = MusicVolume();
    ASSERT_GT(full, 0.1f);

    SoundManager::FadeMusicLevel(0.25f, 1);
    Wait(1.2f);
    EXPECT_NEAR(MusicVolume() / full, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(SoundManager::GetMusicVolume(), 0.8f);
    // The default equals the expected value, so this fails only if the lowered level was written
    // to the settings.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("SM_MusicVolume", 0.8f), 0.8f);

    // The parent's change is heard at the lowered share; the level comes back to the full volume.
    SoundManager::SetMusicVolume(0.4f);
    // Halving the volume from 0.8 to 0.4 at a share of 0.25 gives 0.5 · 0.25 = 0.125.
    EXPECT_NEAR(MusicVolume() / full, 0.125f, 0.02f);
    SoundManager::FadeMusicLevel(1, 1);
    Wait(1.2f);
    EXPECT_NEAR(MusicVolume() / full, 0.5f, 0.02f);
}

}  // namespace
