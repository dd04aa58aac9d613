/*
 * Works out how many pixels a canvas unit takes from the screen's size.
 */
#include "engine/ui/canvas_scaler.h"

namespace Engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Base<UiElement>();
    type.Field("mode", &CanvasScaler::mode);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("match", &CanvasScaler::match);
}
ENGINE_REGISTER(CanvasScaler);

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (mode == Mode::Pixels) return 1;
    const Vec2 ratio = screenSize / glm::max(referenceResolution, Vec2(1));
    // 1920 x 1440 gives ratios of 1.5 and 2; taking 1.5 leaves 1280 x 960 units.
    if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
    // Ratios of 1 and 4 at match 0.5 give 2.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace Engine
