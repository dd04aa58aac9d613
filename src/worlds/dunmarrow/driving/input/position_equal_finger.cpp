/*
 * Moves its object in each physics step to the position of the finger at `index` in the touch
 * manager's list, if no object or button holds that finger.
 */
#include "worlds/dunmarrow/driving/input/position_equal_finger.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_raycast.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"

namespace DM {
namespace {

constexpr Engine::Vec3 kOutside{1000, 1000, 1000};

bool IsOnButton(Engine::Vec2 screenPoint) {
    const std::vector<Engine::PointerHit> hits = Engine::RaycastUi(screenPoint);
    // Only the first hit counts, so a button that comes later in the list is not pressed through
    // it.
    return !hits.empty() && Engine::IsInteractive(*hits.front().object);
}

/// The touch manager sees no UI, so a finger that presses a button, or that came down on one, is held all the same.
bool IsHeld(const TouchInfoDM& record) {
    if (record.isUsingTouch) return true;
    const Engine::Touch* finger = Engine::Input::FindTouch(record.touchID);
    // A finger that the input no longer lists counts as free.
    return finger && (IsOnButton(finger->startPosition) || IsOnButton(finger->position));
}

}  // namespace

void PositionEqualFinger::Describe(Engine::Type<PositionEqualFinger>& type) {
    type.Field("index", &PositionEqualFinger::index);
    type.Field("placeOutsideIfNoTouch", &PositionEqualFinger::placeOutsideIfNoTouch);
}
ENGINE_REGISTER(PositionEqualFinger);

void PositionEqualFinger::FixedUpdate() {
    const auto touches = Managers::TouchManagerDM::Instance();
    if (!touches) return;
    // The bounds come before the access, as there may be fewer fingers than `index` asks for.
    // Without `placeOutsideIfNoTouch` the object then stays where it was.
    if (index >= 0 && index < touches->NumberOfTouches() && !IsHeld(*touches->currentTouches[index])) {
        GetTransform().SetPosition(touches->currentTouches[index]->touchPos);
    } else if (placeOutsideIfNoTouch) {
        GetTransform().SetPosition(kOutside);
    }
}

}  // namespace DM
