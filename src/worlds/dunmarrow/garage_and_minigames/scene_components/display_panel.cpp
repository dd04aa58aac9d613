/*
 * Runs one routine at a time that makes the text opaque, waits, and lowers its alpha to zero; a
 * new message or a call to SetAlpha starts it over.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/display_panel.h"

#include "engine/text/text.h"

using namespace Engine;

namespace DM {

void DisplayPanel::Describe(Type<DisplayPanel>& type) {
    type.Field("displayText", &DisplayPanel::displayText).Required();
    type.Field("displayTime", &DisplayPanel::displayTime);
    type.Field("fadeTime", &DisplayPanel::fadeTime);
    type.Operation("DisplayMessage", &DisplayPanel::DisplayMessage);
    type.Operation("SetAlpha", &DisplayPanel::SetAlpha);
}
ENGINE_REGISTER(DisplayPanel);

void DisplayPanel::DisplayMessage(std::string message) {
    displayText->SetText(std::move(message));
    SetAlpha();
}

void DisplayPanel::SetAlpha() {
    // Without this an older fade would go on lowering the alpha of the new message.
    fadeAlpha.Stop();
    fadeAlpha = StartRoutine(HoldAndFade());
}

Routine DisplayPanel::HoldAndFade() {
    displayText->color.a = 1;
    co_await Seconds(displayTime);
    while (displayText->color.a > 0) {
        // With a fadeTime of 2, a frame of 0.02 seconds takes off 0.01. Zero or less takes off
        // everything at once, which avoids dividing by zero.
        displayText->color.a = MoveTowards(displayText->color.a, 0.f, fadeTime > 0 ? Time::Delta() / fadeTime : 1);
        co_await NextFrame();
    }
}

}  // namespace DM
