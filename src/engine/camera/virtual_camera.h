#pragma once

#include "engine/camera/camera_state.h"
#include "engine/scene/behaviour.h"

namespace Engine {

struct ViewRest;

/// A view that the `CameraBrain` may take: of the enabled ones it shows that with the highest priority, and of equals
/// the one enabled or moved to the top last. Give it a z in front of the scene, as the real camera has.
///
/// On the same object, a `CameraFraming` makes it follow, and `CameraExtension`s confine, shake or otherwise alter it.
class VirtualCamera : public Behaviour {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// Makes it the newest among those of its priority.
    void MoveToTop();
    /// Skips the damping once, after its target has been moved far.
    void Snap() { m_settled = false; }

    /// The shot of the last frame.
    const CameraState& Shot() const { return m_shot; }
    /// Of the real camera.
    float Aspect() const;
    /// Half of what `shot` shows of the plane z = 0.
    Vec2 HalfSize(const CameraState& shot) const;
    /// How near where it is going its last shot must come to rest there, on the real camera's pixels.
    ViewRest RestWithin() const;

    int priority = 10;
    Ref<Transform> follow;
    float orthographicSize = 5;  ///< half the height, in world units
    float fieldOfView = 60;      ///< degrees, when the real camera has perspective

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;
    CameraState PlainShot() const;
    void Shoot();

    CameraState m_shot;
    bool m_settled = false;
};

}  // namespace Engine
