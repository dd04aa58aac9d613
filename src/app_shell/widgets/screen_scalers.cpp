/*
 * Four components that set the local scale of their own object, each by its own rule and at its
 * own moment. One goes by thresholds of the aspect ratio, once or continuously, and one decides
 * each time it is enabled. Another tells tablets from phones, and the last sets a fixed scale and
 * removes itself. The two that go by the aspect ratio leave the scale alone while there is no main
 * camera.
 */
#include "app_shell/widgets/screen_scalers.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"

using namespace Engine;
using namespace QY::Functions::ScreenInfo;

void CanvasScalerByRatio::Describe(Type<CanvasScalerByRatio>& type) {
    type.Field("updateOnUpdate", &CanvasScalerByRatio::updateOnUpdate);
    type.Field("scaleMultiplier", &CanvasScalerByRatio::scaleMultiplier);
    type.Field("useCustomChangeableRatioThreshold", &CanvasScalerByRatio::useCustomChangeableRatioThreshold);
    type.Field("customRatioThreshold", &CanvasScalerByRatio::customRatioThreshold);
    type.Field("scaleIphoneXRatio", &CanvasScalerByRatio::scaleIphoneXRatio);
    type.Field("iphoneXRatio", &CanvasScalerByRatio::iphoneXRatio);
}
ENGINE_REGISTER(CanvasScalerByRatio);

void CanvasScalerByRatio::Update() {
    if (updateOnUpdate) Apply();
}

void CanvasScalerByRatio::Apply() {
    if (!QY::Constants::Cam::Main()) return;
    const float ratio = GetAspectRatio();
    // The remembered ratio starts at 0, which no screen has, so the first call passes. Later ones
    // pass only when the shape has changed, which spares the transform a write in every frame.
    if (std::exchange(m_lastRatio, ratio) == ratio) return;
    GetTransform().SetLocalScale(ScaleFor(ratio));
    if (!updateOnUpdate) SetEnabled(false);
}

float CanvasScalerByRatio::ScaleFor(float ratio) const {
    // Long phones are tested first, as they would normally pass the threshold below too and get 1.
    // With this flag set, iphoneXRatio 0.9, a threshold of 1.55 and a multiplier of 0.8, a 4:3
    // screen gets 0.8, 16:9 gets 1 and 19.5:9 gets 0.9.
    if (scaleIphoneXRatio && ratio >= kIphoneXReferenceMinSize) return iphoneXRatio;
    const float threshold = useCustomChangeableRatioThreshold ? customRatioThreshold : kRatioChangeSizeValue;
    return ratio >= threshold ? 1 : scaleMultiplier;
}

void UICanvasScaleIphoneXCorrector::Describe(Type<UICanvasScaleIphoneXCorrector>& type) {
    type.Field("scaleMultiplier", &UICanvasScaleIphoneXCorrector::scaleMultiplier);
}
ENGINE_REGISTER(UICanvasScaleIphoneXCorrector);

void UICanvasScaleIphoneXCorrector::OnEnable() {
    if (!QY::Constants::Cam::Main()) return;
    // Written in either case, so a scale authored on the object is replaced by 1 on shorter
    // screens.
    GetTransform().SetLocalScale(GetAspectRatio() >= kIphoneXReferenceMinSize ? scaleMultiplier : 1);
}

void ScaleTransformDependingOnDevicePhysicSize::Describe(Type<ScaleTransformDependingOnDevicePhysicSize>& type) {
    type.Field("smartphoneScale", &ScaleTransformDependingOnDevicePhysicSize::smartphoneScale);
    type.Field("tabletScale", &ScaleTransformDependingOnDevicePhysicSize::tabletScale);
}
ENGINE_REGISTER(ScaleTransformDependingOnDevicePhysicSize);

void ScaleTransformDependingOnDevicePhysicSize::Start() {
    Apply();
    // Enabling it again applies the scale anew, through OnEnable.
    SetEnabled(false);
}

void ScaleTransformDependingOnDevicePhysicSize::Apply() {
    GetTransform().SetLocalScale(IsTablet() ? tabletScale : smartphoneScale);
}

ENGINE_REGISTER(EngineAdsSpecialScaler);

void EngineAdsSpecialScaler::Start() {
    GetTransform().SetLocalScale(1);
    // The component is destroyed, not the object that it has just scaled.
    Destroy(this);
}
