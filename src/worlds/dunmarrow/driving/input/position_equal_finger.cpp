#include "worlds/dunmarrow/driving/input/position_equal_finger.h"

#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"

namespace DM {
namespace {

constexpr Engine::Vec3 kOutside{1000, 1000, 1000};

}  // namespace

void PositionEqualFinger::Describe(Engine::Type<PositionEqualFinger>& type) {
    type.Field("index", &PositionEqualFinger::index);
    type.Field("placeOutsideIfNoTouch", &PositionEqualFinger::placeOutsideIfNoTouch);
}
ENGINE_REGISTER(PositionEqualFinger);

void PositionEqualFinger::FixedUpdate() {
    const auto touches = Managers::TouchManagerDM::Instance();
    if (!touches) return;
    if (index >= 0 && index < touches->NumberOfTouches() && !touches->currentTouches[index]->isUsingTouch) {
        GetTransform().SetPosition(touches->currentTouches[index]->touchPos);
    } else if (placeOutsideIfNoTouch) {
        GetTransform().SetPosition(kOutside);
    }
}

}  // namespace DM
