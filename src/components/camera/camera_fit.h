#pragma once

#include "engine/scene/behaviour.h"

/// Sizes the orthographic camera on its object so that it shows at least `size` round its position: the whole height
/// on any screen, and the whole width on screens narrower than `size`. A canvas with `CanvasScaler` in `Expand` and the
/// same reference grows with it, so that buttons stay beside the world that they were laid out beside.
class CameraFit : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraFit>& type);

    /// The orthographic size that shows `size` on a screen of this aspect.
    static float SizeFor(Engine::Vec2 size, float aspect);

    Engine::Vec2 size{25.6f, 14.4f};  ///< world units

private:
    void Start() override { Fit(); }
    /// Only when the screen changes shape, so that whoever zooms the camera afterwards keeps it.
    void LateUpdate() override;
    void Fit();

    float m_fittedAspect = 0;
};
