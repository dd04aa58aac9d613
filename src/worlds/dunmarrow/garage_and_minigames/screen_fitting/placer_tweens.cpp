/*
 * Slides one percentage of a placer through its setters, which write the value for both screen
 * shapes, so a separate tablet value is overwritten.
 */
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/placer_tweens.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace DM {

Tween SlidePlacer(Ref<ScreenSpacePlacer> placer, ScreenAxis axis, float from, float to, float seconds) {
    const auto place = [placer, axis](float percent) {
        axis == ScreenAxis::X ? placer->SetXPosition(percent) : placer->SetYPosition(percent);
    };
    return Tweens::Between(placer, from, to, seconds, place).Easing(Ease::InOutSine);
}

}  // namespace DM
