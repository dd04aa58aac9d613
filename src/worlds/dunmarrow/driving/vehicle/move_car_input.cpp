/*
 * Turns the fingers on the screen into the vehicle's moveDir, from -1 to 1, in each physics step.
 * FixedUpdate passes each finger to Read, which asks DriveAt for the value, and Release stops the
 * drive when there are none. With several fingers, the last one that drives decides.
 */
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"

#include "engine/render/screen.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kFullDriveMargin = 0.15f;  // of the screen's width, at either side
constexpr float kSquealDrive = 0.8f;

}  // namespace

void MoveCarInput::Describe(Type<MoveCarInput>& type) {
    type.Field("allowCarMovement", &MoveCarInput::allowCarMovement);
    type.Field("maxPosToMove", &MoveCarInput::maxPosToMove);
    type.Field("minPosToMove", &MoveCarInput::minPosToMove);
    type.Field("minMovedir", &MoveCarInput::minMovedir);
    type.Field("maxYPosToMove", &MoveCarInput::maxYPosToMove);
    type.Field("carScript", &MoveCarInput::carScript);
}
ENGINE_REGISTER(MoveCarInput);

void MoveCarInput::Start() {
    if (!carScript) carScript = GetComponentInParent<WheelJointCarMovement>();
}

void MoveCarInput::FixedUpdate() {
    if (carScript->isLifted) return carScript->SetAutomaticDrive(false, 0);
    const auto touches = Managers::TouchManagerDM::Instance();
    if (!touches || carScript->autoMove || !allowCarMovement || carScript->isUsingTool) return;

    const size_t count = touches->currentTouches.size();
    // Read pairs the two lists by index, so they must be equally long. A step in which the number
    // of fingers has just changed releases the drive, and reading resumes once the count holds.
    const bool steady = std::exchange(lastNumberOfTouches, count) == count && count == touches->touchStates.size();
    if (count == 0 || !steady) return Release();
    touchFound = false;
    for (size_t i = 0; i < count; ++i) Read(touches->currentTouches[i], touches->touchStates[i]);
}

void MoveCarInput::Read(const TouchRecord& record, const Touch& touch) {
    const Vec2 place = touch.position / Screen::Size();
    const bool restsInTheMiddle =
        touch.phase == TouchPhase::Stationary && place.x >= minPosToMove && place.x <= maxPosToMove;
    // A finger at rest here leaves moveDir as it is, while one that moves here sets it to 0.
    if (restsInTheMiddle) return;
    movingCarTouch = record;
    if (carScript->isDigging || !record->HasPosition() || record->isUsingTouch) return;
    record->isMovingCar = true;
    touchFound = true;
    // Judged by the drive from before this finger's new value.
    carBrake = std::abs(carScript->moveDir) > kSquealDrive;
    carScript->moveDir = DriveAt(place);
}

float MoveCarInput::DriveAt(Vec2 place) const {
    if (place.y > maxYPosToMove && place.x < kFullDriveMargin) return 0;
    // From 0.7 to 0.85 of the width the drive rises to full, but not from below minMovedir: 0.8
    // gives 0.67, while 0.75 gives 0.33 and is raised to 0.5. The left side mirrors this.
    if (place.x > maxPosToMove) return std::max(minMovedir, InverseLerp(maxPosToMove, 1 - kFullDriveMargin, place.x));
    if (place.x < minPosToMove) return -std::max(minMovedir, InverseLerp(minPosToMove, kFullDriveMargin, place.x));
    return 0;
}

void MoveCarInput::Release() {
    carScript->moveDir = 0;
    touchFound = false;
    movingCarTouch->touchPos = Vec3(0);
    movingCarTouch->isMovingCar = false;
    // Release runs in every step without fingers; the exchange lets the squeal sound only once.
    if (carScript->playBrakeSounds && std::exchange(carBrake, false)) {
        QY::SoundManager::PlayRandomSound(carScript->brakeSounds);
    }
}

}  // namespace DM
