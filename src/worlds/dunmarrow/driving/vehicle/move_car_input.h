#pragma once

#include "engine/input/touch.h"
#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/driving/input/touch_info_dm.h"

namespace DM {

class WheelJointCarMovement;

/// On a child of the player's vehicle: a finger on the right of the screen drives forwards, one on the left backwards.
class MoveCarInput : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MoveCarInput>& type);

    /// The drive value for a finger at that place, given in shares of the screen from its bottom left.
    float DriveAt(Engine::Vec2 place) const;

    bool allowCarMovement = true;
    float maxPosToMove = 0.7f;
    float minPosToMove = 0.3f;
    float minMovedir = 0.5f;
    float maxYPosToMove = 0.75f;  ///< above this, the left edge belongs to the home button
    TouchRecord movingCarTouch = std::make_shared<TouchInfoDM>();  ///< the finger that drove last; never null
    bool touchFound = false;
    bool isInEnding = false;
    bool carBrake = false;  ///< it was going fast enough to squeal when it is let go
    Engine::Ref<WheelJointCarMovement> carScript;

private:
    void Start() override;
    void FixedUpdate() override;
    void Read(const TouchRecord& record, const Engine::Touch& touch);
    void Release();

    size_t lastNumberOfTouches = 0;
};

}  // namespace DM
