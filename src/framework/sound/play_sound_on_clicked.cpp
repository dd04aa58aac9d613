/*
 * Ties PlaySound to the click event of the Button on the same object, and offers it as an
 * operation too.
 */
#include "framework/sound/play_sound_on_clicked.h"

#include "engine/ui/button.h"

using namespace Engine;

void PlaySoundOnClicked::Describe(Type<PlaySoundOnClicked>& type) {
    type.Field("soundToPlay", &PlaySoundOnClicked::soundToPlay);
    type.Shorthand("soundToPlay");
    type.Operation("PlaySound", &PlaySoundOnClicked::PlaySound);
    type.Check([](const PlaySoundOnClicked& self, Checker& checker) {
        if (!self.GetComponent<Button>()) checker.Fail("PlaySoundOnClicked needs a Button on its object");
    });
}
ENGINE_REGISTER(PlaySoundOnClicked);

// The button is used without a test, so the object must have one.
void PlaySoundOnClicked::Start() { GetComponent<Button>()->onClick.Add(this, &PlaySoundOnClicked::PlaySound); }
