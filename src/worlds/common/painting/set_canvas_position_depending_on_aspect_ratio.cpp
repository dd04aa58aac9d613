/*
 * Gives a rect transform one of two preset positions, and a preset size if asked, by comparing the
 * screen's aspect ratio with a threshold; by default this happens once at start, after which the
 * component disables itself.
 */
#include "worlds/common/painting/set_canvas_position_depending_on_aspect_ratio.h"

#include "engine/ui/rect_transform.h"
#include "framework/input/screen_info.h"

using namespace Engine;
using Self = SetCanvasPositionDependingOnAspectRatio;

void Self::Describe(Type<Self>& type) {
    type.Field("setPositionAtStart", &Self::setPositionAtStart);
    type.Field("bigRatioAnchoredPosition", &Self::bigRatioAnchoredPosition);
    type.Field("smallRatioAnchoredPosition", &Self::smallRatioAnchoredPosition);
    type.Field("updateCanvasSize", &Self::updateCanvasSize);
    type.Field("bigRatioSize", &Self::bigRatioSize);
    type.Field("smallRatioSize", &Self::smallRatioSize);
}
ENGINE_REGISTER(SetCanvasPositionDependingOnAspectRatio);

void Self::Start() {
    if (setPositionAtStart) SetPosition();
    SetEnabled(false);
}

void Self::SetPosition() {
    // A 4:3 screen (about 1.33) gets the small preset and a 16:9 one (about 1.78) the big.
    constexpr float kSmallestBigRatio = 1.55f;
    const Ref<RectTransform> rect = RectTransform::Of(*this);
    if (!rect) return Log::Error("No rect transform found");
    const bool isBig = QY::Functions::ScreenInfo::GetAspectRatio() >= kSmallestBigRatio;
    rect->SetAnchoredPosition(isBig ? bigRatioAnchoredPosition : smallRatioAnchoredPosition);
    if (updateCanvasSize) rect->SetSizeDelta(isBig ? bigRatioSize : smallRatioSize);
}
