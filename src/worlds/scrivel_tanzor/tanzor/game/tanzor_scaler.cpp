/*
 * Sets its object's scale from the screen's aspect ratio, once at the start or whenever
 * UpdateScale is called.
 */
#include "worlds/scrivel_tanzor/tanzor/game/tanzor_scaler.h"

#include "framework/input/screen_info.h"

using namespace Engine;

void TanzorScaler::Describe(Type<TanzorScaler>& type) {
    type.Field("imageYRatio", &TanzorScaler::imageYRatio);
    type.Field("updateAtStart", &TanzorScaler::updateAtStart);
    type.Field("minMaxXSize", &TanzorScaler::minMaxXSize);
    type.Field("minMaxDeviceRatio", &TanzorScaler::minMaxDeviceRatio);
    type.Operation("UpdateScale", &TanzorScaler::UpdateScale);
}
ENGINE_REGISTER(TanzorScaler);

void TanzorScaler::Start() {
    if (updateAtStart) UpdateScale();
}

void TanzorScaler::UpdateScale() {
    // With the default ranges, a ratio of 1.715 lies halfway between 1.33 and 2.1, so x becomes 1
    // and y 1.78.
    const float wideness =
        InverseLerp(minMaxDeviceRatio.x, minMaxDeviceRatio.y, QY::Functions::ScreenInfo::GetAspectRatio());
    const float x = Lerp(minMaxXSize.x, minMaxXSize.y, wideness);
    GetTransform().SetLocalScale({x, x * imageYRatio, 1});
}
