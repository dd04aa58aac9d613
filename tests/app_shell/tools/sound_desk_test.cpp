/*
 * Checks through the workshop's readout that sound settings changed in code show up there, and
 * that a tap on ByName replaces the starred text after "last at".
 */
#include "app_shell/shell_test.h"
#include "framework/sound/sound_manager.h"

using QY::SoundManager;
using SoundDesk = ShellTest;

TEST_F(SoundDesk, ItShowsTheLiveSettingsAndTheLastLoadedSound) {
    Start();
    ASSERT_TRUE(Play("expect field Readout Text.text contains \"muted False; last at ***\""));
    SoundManager::SetSoundMuted(true);
    SoundManager::SetMusicVolume(0.5f);
    ASSERT_TRUE(Play("wait 0.1\n expect field Readout Text.text contains \"muted True; last at \""));
    ASSERT_TRUE(Play("expect field Readout Text.text contains \"music 0.5 x 0.75\""));
    EXPECT_TRUE(Play("tap ByName\n until not field Readout Text.text contains *** 2"));
}
