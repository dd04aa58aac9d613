/*
 * Gives the size, corners, edge middles and centre of a camera's view, all worked out from one
 * stored rectangle and depth. The getters measure nothing themselves, so call UpdatePositions
 * after the camera moves or zooms and before reading them.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/math/bounds.h"

/// What a virtual camera shows, as of the last `UpdatePositions`. The points have this object's z.
class VirtualCameraBounds : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<VirtualCameraBounds>& type);

    void Init(Engine::Ref<Engine::VirtualCamera> camera);
    // Needs `cvc` to be set, as a field or through Init.
    void UpdatePositions();

    float Width() const { return m_view.width; }
    float Height() const { return m_view.height; }
    Engine::Vec3 TopLeftCorner() const { return At(0, 1); }
    Engine::Vec3 Top() const { return At(0.5f, 1); }
    Engine::Vec3 TopRightCorner() const { return At(1, 1); }
    Engine::Vec3 Left() const { return At(0, 0.5f); }
    Engine::Vec3 Center() const { return At(0.5f, 0.5f); }
    Engine::Vec3 Right() const { return At(1, 0.5f); }
    Engine::Vec3 DownLeftCorner() const { return At(0, 0); }
    Engine::Vec3 Down() const { return At(0.5f, 0); }
    Engine::Vec3 DownRightCorner() const { return At(1, 0); }

    Engine::Ref<Engine::VirtualCamera> cvc;

private:
    // Both fractions run from 0 at the left or bottom to 1 at the right or top, so (0.5, 1) is the
    // middle of the top edge.
    Engine::Vec3 At(float across, float up) const { return {m_view.PointAt({across, up}), m_z}; }

    Engine::Rect m_view;
    float m_z = 0;
};
