/*
 * Opens a scene by script and gives access to the player's car and to named objects. The accessors
 * dereference what they find, so `Open` must have succeeded first.
 */
#pragma once

#include "support/app_test.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

/// Plays the road, or a scene of the fixture `test_road`.
class RoadTest : public AppTest {
protected:
    testing::AssertionResult Open(const std::string& scene, const std::string& further = "") {
        // `further` ends the options line, so after a line break it can also carry script
        // commands.
        return Play(
            fmt::format("options --scene {} --managers --set fixtures=test_road {}\nwait 3\nuntil gone LoadingCanvas",
                        scene, further));
    }

    static DM::WheelJointCarMovement& Car() { return *DM::Managers::DataDunmarrow::GetCar(); }
    static void PutCarAt(float x) { Car().GetTransform().SetPositionX(x); }

    template <class T>
    static T& Named(std::string_view name) {
        return *Engine::SceneObject::Find(name)->GetComponent<T>();
    }
};
