/*
 * Picks between a pair of layouts as the object starts, one component by device type and the other
 * by aspect ratio. Both find a canvas scaler, decide which side applies, and leave the rest to
 * Choose, which sets the scaler's match and switches the layouts. The decision is made once, so a
 * later change of screen has no effect.
 */
#include "app_shell/widgets/canvas_switches.h"

#include "framework/input/screen_info.h"

using namespace Engine;
using namespace QY::Functions;

namespace {

/// With only one of the two there is nothing to choose between.
void Choose(Ref<CanvasScaler> scaler, float match, Ref<RectTransform> shown, Ref<RectTransform> hidden) {
    // The match is set before the layouts are checked, so a component with one layout or none can
    // still be used just to adjust the scaler.
    if (scaler) scaler->match = match;
    if (!shown || !hidden) return;
    shown->SetActive(true);
    hidden->SetActive(false);
}

}  // namespace

void SwitchCanvasesDependingOnDevicePhysicSize::Describe(Type<SwitchCanvasesDependingOnDevicePhysicSize>& type) {
    using Self = SwitchCanvasesDependingOnDevicePhysicSize;
    type.Field("smartphoneCanvas", &Self::smartphoneCanvas);
    type.Field("smartphoneScalerWidthHeight", &Self::smartphoneScalerWidthHeight);
    type.Field("tabletCanvas", &Self::tabletCanvas);
    type.Field("tabletScalerWidthHeight", &Self::tabletScalerWidthHeight);
}
ENGINE_REGISTER(SwitchCanvasesDependingOnDevicePhysicSize);

void SwitchCanvasesDependingOnDevicePhysicSize::Start() {
    // The scaler is sought on the topmost object alone. If it has none, the layouts are still
    // switched.
    const Ref<CanvasScaler> scaler = GetTransform().Root().GetComponent<CanvasScaler>();
    if (ScreenInfo::IsTablet()) {
        Choose(scaler, tabletScalerWidthHeight, tabletCanvas, smartphoneCanvas);
    } else {
        Choose(scaler, smartphoneScalerWidthHeight, smartphoneCanvas, tabletCanvas);
    }
}

void SwitchCanvasesDependingOnScreenRatio::Describe(Type<SwitchCanvasesDependingOnScreenRatio>& type) {
    using Self = SwitchCanvasesDependingOnScreenRatio;
    type.Field("canvasScaler", &Self::canvasScaler);
    type.Field("bigRatioCanvas", &Self::bigRatioCanvas);
    type.Field("bigRatioScalerWidthHeight", &Self::bigRatioScalerWidthHeight);
    type.Field("smallRatioCanvas", &Self::smallRatioCanvas);
    type.Field("smallRatioScalerWidthHeight", &Self::smallRatioScalerWidthHeight);
}
ENGINE_REGISTER(SwitchCanvasesDependingOnScreenRatio);

void SwitchCanvasesDependingOnScreenRatio::Start() {
    // An assigned scaler takes precedence, and the one found here is kept in the field.
    if (!canvasScaler) canvasScaler = GetTransform().Root().GetComponent<CanvasScaler>();
    // A screen exactly on the edge counts as small. With the edge at 1.55, 16:9 (1.78) shows the
    // big layout and 4:3 (1.33) the small one.
    if (ScreenInfo::GetAspectRatio() > ScreenInfo::kRatioChangeSizeValue) {
        Choose(canvasScaler, bigRatioScalerWidthHeight, bigRatioCanvas, smallRatioCanvas);
    } else {
        Choose(canvasScaler, smallRatioScalerWidthHeight, smallRatioCanvas, bigRatioCanvas);
    }
}
