/*
 * Checks each frame whether its collider is on screen and, the first time it is, schedules one
 * call by the current character.
 */
#include "worlds/dunmarrow/driving/npc/pnj_sound_controller.h"

#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"

namespace DM {
namespace {

constexpr float kCallDelaySeconds = 1;

}  // namespace

ENGINE_REGISTER(PNJSoundController);

void PNJSoundController::Start() {
    enterSounPlayed = false;
    coll2D = GetComponent<Engine::Collider>();
}

void PNJSoundController::Update() {
    if (enterSounPlayed || !coll2D || !QY::Functions::ScreenInfo::IsInsideScreen(*coll2D)) return;
    // Set when the call is scheduled, not when it sounds, or each frame of the delay would
    // schedule another.
    enterSounPlayed = true;
    CallAfter(kCallDelaySeconds, [this] { PlayOnEnterScreenSound(); });
}

void PNJSoundController::PlayOnEnterScreenSound() {
    const PNJ_Dunmarrow& character = PNJManagerDunmarrow::Character();
    (isInEnding ? character.onEndingEnterSound : character.onEnterScreenSound).Play();
}

}  // namespace DM
