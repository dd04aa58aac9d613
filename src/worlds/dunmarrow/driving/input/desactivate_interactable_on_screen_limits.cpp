/*
 * Judges whether a touch lies outside a middle band of the screen's width, and keeps the answer in
 * `isOutsideScope`.
 */
#include "worlds/dunmarrow/driving/input/desactivate_interactable_on_screen_limits.h"

#include "framework/core/logger.h"
#include "framework/input/screen_info.h"

namespace DM {

void DesactivateInteractableOnScreenLimits::Describe(Engine::Type<DesactivateInteractableOnScreenLimits>& type) {
    type.Field("minXPos", &DesactivateInteractableOnScreenLimits::minXPos);
    type.Field("maxXPos", &DesactivateInteractableOnScreenLimits::maxXPos);
}
ENGINE_REGISTER(DesactivateInteractableOnScreenLimits);

bool DesactivateInteractableOnScreenLimits::IsOutsideScope(Engine::Vec3 touchPos) {
    const float percent = QY::Functions::ScreenInfo::GetXScreenPositionInPorcentage(touchPos);
    // The limits themselves count as outside: with 30 and 70, a touch at 30 percent is outside and
    // one at 31 is inside.
    isOutsideScope = percent >= maxXPos || percent <= minXPos;
    QY::Trace("Touch", "Interactable Touched is in screen scope: {}", !isOutsideScope);
    return isOutsideScope;
}

}  // namespace DM
