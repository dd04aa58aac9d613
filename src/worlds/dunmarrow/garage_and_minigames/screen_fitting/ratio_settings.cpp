/*
 * Chooses measures by the screen's shape and applies them to a camera, an object's scale or a box
 * collider, after which each component switches itself off or removes itself. The camera fitter
 * writes its camera first and then drives its placers and scalers, since their results depend on
 * the view. The scale setter waits in a routine for the world's data, while the collider is sized
 * in the first update after enabling.
 */
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/ratio_settings.h"

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/world_data_wait.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/ratio_class.h"

using namespace Engine;
using CameraFitter = SetCameraSizeAndPositionDependingOnDevicePhysicalSize;
using QY::Functions::ScreenInfo::IsInBigRatio;

namespace {

constexpr int kCameraFittingFrames = 4;
constexpr int kScalePatienceFrames = 294283;

}  // namespace

void CameraFitter::Describe(Type<CameraFitter>& type) {
    type.Field("smartphoneSize", &CameraFitter::smartphoneSize);
    type.Field("smartphonePosition", &CameraFitter::smartphonePosition);
    type.Field("tabletSize", &CameraFitter::tabletSize);
    type.Field("tabletPosition", &CameraFitter::tabletPosition);
    type.Field("placers", &CameraFitter::placers);
    type.Field("scalers", &CameraFitter::scalers);
}
ENGINE_REGISTER(CameraFitter);

float CameraFitter::GetCamOrtographicSize() const { return IsInBigRatio() ? smartphoneSize : tabletSize; }

Vec3 CameraFitter::GetCamWorldPosition() const { return IsInBigRatio() ? smartphonePosition : tabletPosition; }

void CameraFitter::Update() {
    const bool isSmartphone = !DM::IsSmallRatio();
    GetComponent<Camera>()->orthographicSize = isSmartphone ? smartphoneSize : tabletSize;
    GetTransform().SetPosition(isSmartphone ? smartphonePosition : tabletPosition);
    // The count is never set back, so enabling the component again later brings one more pass, not
    // four. The layout below still runs in the pass that switches it off.
    if (++numberOfUpdates >= kCameraFittingFrames) SetEnabled(false);
    PlaceAndScaleScreenDependingGraphics();
}

// Enables each one before the call, because placers and scalers can switch themselves off after a
// fit. Empty entries are skipped.
void CameraFitter::PlaceAndScaleScreenDependingGraphics() {
    for (const auto& placer : placers) {
        if (!placer) continue;
        placer->SetEnabled(true);
        placer->UpdatePosition();
    }
    for (const auto& scaler : scalers) {
        if (!scaler) continue;
        scaler->SetEnabled(true);
        scaler->UpdateScale();
    }
}

namespace DM {

void SetScaleAccordingToScreenRatio::Describe(Type<SetScaleAccordingToScreenRatio>& type) {
    type.Field("defaultCarMultiplier", &SetScaleAccordingToScreenRatio::defaultCarMultiplier);
    type.Field("bigRatioScale", &SetScaleAccordingToScreenRatio::bigRatioScale);
    type.Field("smallRatioScale", &SetScaleAccordingToScreenRatio::smallRatioScale);
}
ENGINE_REGISTER(SetScaleAccordingToScreenRatio);

// A carID of -1 enlarges the chosen scale on all three axes: 0.8 with the default multiplier of
// 1.25 becomes 1. If the data does not come in time, the scale stays as it was. Either way only
// this component is destroyed, not its object.
Routine SetScaleAccordingToScreenRatio::Apply() {
    if (co_await WaitForWorldData(kScalePatienceFrames)) {
        const float factor = Managers::DataDunmarrow::Instance()->carID == -1 ? defaultCarMultiplier : 1;
        GetTransform().SetLocalScale((IsSmallRatio() ? smallRatioScale : bigRatioScale) * factor);
    } else {
        QY::Trace("Debug", "Could not set scale and ratio because there is no datadunmarrow instance!");
    }
    Destroy(this);
}

void SetColliderSizeDependingOnRatio::Describe(Type<SetColliderSizeDependingOnRatio>& type) {
    type.Field("smallRatioSize", &SetColliderSizeDependingOnRatio::smallRatioSize);
    type.Field("bigRatioSize", &SetColliderSizeDependingOnRatio::bigRatioSize);
}
ENGINE_REGISTER(SetColliderSizeDependingOnRatio);

void SetColliderSizeDependingOnRatio::OnEnable() { QY::Functions::ScreenInfo::Calculate(); }

void SetColliderSizeDependingOnRatio::Update() {
    SetEnabled(false);
    GetComponent<BoxCollider>()->SetSize(IsSmallRatio() ? smallRatioSize : bigRatioSize);
}

}  // namespace DM
