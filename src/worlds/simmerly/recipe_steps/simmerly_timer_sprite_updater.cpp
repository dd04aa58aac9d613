/*
 * Draws a countdown as pairs of digit sprites for minutes, seconds and hundredths. It replaces the
 * base Update so that each running frame counts down first and redraws after. Minutes and seconds
 * come from the remaining time, while the hundredths run on a counter of their own. Launching and
 * resetting set that counter back to its start.
 */
#include "worlds/simmerly/recipe_steps/simmerly_timer_sprite_updater.h"

#include <cmath>

#include "engine/core/time.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kHundredths = 100;

}  // namespace

void SimmerlyTimerSpriteUpdater::Describe(Type<SimmerlyTimerSpriteUpdater>& type) {
    using Self = SimmerlyTimerSpriteUpdater;
    type.Base<SimmerlyTimer>();
    type.Field("hideAtStart", &Self::hideAtStart);
    type.Field("numbers", &Self::numbers).Required();
    type.Field("minutes", &Self::minutes);
    type.Field("seconds", &Self::seconds);
    type.Field("hundreath", &Self::hundreath);
}
ENGINE_REGISTER(SimmerlyTimerSpriteUpdater);

void SimmerlyTimerSpriteUpdater::Start() {
    if (hideAtStart) SetActive(false);
}

void SimmerlyTimerSpriteUpdater::Update() {
    if (!_isRunning) return;
    CountDown();
    // The frame that reaches zero is not redrawn, so the zeros set by OnTimerFinished stay.
    if (!TimerEnd()) Redraw();
}

void SimmerlyTimerSpriteUpdater::Show(const std::vector<Ref<SpriteRenderer>>& places, int value) {
    // A digit is used as the index of its sprite, so numbers needs ten entries in order from 0 to
    // 9.
    if (numbers.size() < 10) return;
    // Two places can show no more than 99, so 120 minutes reads as 99. A value of 47 puts 4 in the
    // first place and 7 in the second.
    value = std::clamp(value, 0, 99);
    if (places.size() > 0 && places[0]) places[0]->SetSprite(numbers[value / 10]);
    if (places.size() > 1 && places[1]) places[1]->SetSprite(numbers[value % 10]);
}

void SimmerlyTimerSpriteUpdater::Redraw() {
    const float left = std::max(_timeRemaining, 0.f);
    // 125.4 seconds left gives 2 minutes and 5 seconds.
    const int wholeMinutes = int(left / 60);
    const int wholeSeconds = int(std::fmod(left, 60.f));
    // Falls by 100 a second at scale 1, so a frame of 0.02 seconds takes off 2.
    previousHundreath -= Time::Delta() * _timerScale * kHundredths;
    bool wrapped = false;
    if (previousHundreath < 0) {
        previousHundreath = kHundredths;
        wrapped = true;
    }
    // Sprites for the seconds are set again only when the whole second changes.
    if (float(wholeSeconds) != previousSecond) {
        previousSecond = float(wholeSeconds);
        Show(seconds, wholeSeconds);
    }
    Show(minutes, wholeMinutes);
    const bool counting = _isRunning && !wrapped;
    // Shows 00 when paused and on the frame that wraps. The cap is needed because a full counter
    // of 100 does not fit two digits.
    Show(hundreath, counting ? std::min(int(previousHundreath), 99) : 0);
}

void SimmerlyTimerSpriteUpdater::LaunchTimer(float time, bool launchOnStart) {
    SimmerlyTimer::LaunchTimer(time, launchOnStart);
    previousHundreath = kHundredths;
    // No whole second equals -1, so the next Redraw is sure to set the seconds.
    previousSecond = -1;
    Redraw();
}

void SimmerlyTimerSpriteUpdater::ResetWithNewTime(float time, bool launchAtReset) {
    _isTimerFinised = false;
    _isLaunched = false;
    LaunchTimer(time, launchAtReset);
    previousHundreath = kHundredths;
    Redraw();
}

void SimmerlyTimerSpriteUpdater::ResetTimer(bool launchAtReset) {
    SimmerlyTimer::ResetTimer(launchAtReset);
    // Nothing is redrawn here; the digits catch up on the next running Update.
    previousHundreath = kHundredths;
}

void SimmerlyTimerSpriteUpdater::OnTimerFinished() {
    // Set before the base call, so listeners to the finish event already see zeros.
    Show(hundreath, 0);
    SimmerlyTimer::OnTimerFinished();
}

}  // namespace SIMMERLY
