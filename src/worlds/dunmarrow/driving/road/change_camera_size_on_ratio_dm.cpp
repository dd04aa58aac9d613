/*
 * Picks one of three orthographic sizes from the screen's aspect ratio and the chosen vehicle, and
 * applies it once at the start.
 */
#include "worlds/dunmarrow/driving/road/change_camera_size_on_ratio_dm.h"

#include "engine/render/camera.h"
#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr int kCraneID = 3;
constexpr int kCityTruckID = -1;

}  // namespace

void ChangeCameraSizeOnRatioDM::Describe(Type<ChangeCameraSizeOnRatioDM>& type) {
    type.Field("bigRatioSize", &ChangeCameraSizeOnRatioDM::bigRatioSize);
    type.Field("smallRatioSize", &ChangeCameraSizeOnRatioDM::smallRatioSize);
    type.Field("useBigCarsSpecialSize", &ChangeCameraSizeOnRatioDM::useBigCarsSpecialSize);
    type.Field("specialGrueSize", &ChangeCameraSizeOnRatioDM::specialGrueSize);
}
ENGINE_REGISTER(ChangeCameraSizeOnRatioDM);

// The screen is decided first: on a wide one the vehicle makes no difference, so the crane gets
// 7.7 there by default and 9 on a narrower one. A ratio equal to the limit counts as narrow, and
// without world data the vehicle counts as an ordinary one.
float ChangeCameraSizeOnRatioDM::Size() const {
    namespace ScreenInfo = QY::Functions::ScreenInfo;
    const Ref<Managers::DataDunmarrow> data = Managers::DataDunmarrow::Instance();
    const bool bigCar = useBigCarsSpecialSize && data && (data->carID == kCraneID || data->carID == kCityTruckID);
    const bool wide = ScreenInfo::GetAspectRatio() > ScreenInfo::kRatioChangeSizeValue;
    return wide ? bigRatioSize : bigCar ? specialGrueSize : smallRatioSize;
}

void ChangeCameraSizeOnRatioDM::Start() { GetComponent<Camera>()->orthographicSize = Size(); }

}  // namespace DM
