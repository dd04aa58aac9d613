#pragma once

#include "engine/camera/virtual_camera.h"

namespace Engine {

/// Moves the virtual camera on its object so that what it follows stays at a place on the screen. When that is a
/// `CameraTargetGroup`, it also zooms to show the whole group.
class CameraFraming : public Behaviour {
public:
    static void Describe(Type<CameraFraming>& type);

    /// A negative `deltaTime` skips dead zone and damping.
    void Frame(const VirtualCamera& camera, CameraState& shot, float deltaTime);

    Vec2 offset{0};  ///< from the target to the point that is framed, in world units
    /// Where that point belongs, 0..1 from the bottom left.
    Vec2 screenPosition{0.5f};
    /// The share of the screen, round that place, in which it moves without the camera.
    Vec2 deadZone{0};
    Vec2 damping{1};  ///< seconds to catch up

    float groupFill = 0.8f;  ///< the share of the screen that a group takes
    float minGroupSize = 1;  ///< limits of the orthographic size for a group
    float maxGroupSize = 100;

private:
    float SizeToShow(Vec2 groupSize, float aspect) const;

    /// Whether the place and the size were set where they were going, and have stayed there since.
    bool m_rests = false;
    bool m_sizeRests = false;
};

}  // namespace Engine
