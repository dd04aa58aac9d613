#pragma once

#include "engine/math/color.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/behaviour.h"

/// With the `debug` setting, frames what the main camera would show on a 4:3, a 16:9 and a 19.5:9 screen.
class DrawCameraRatioGizmos : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DrawCameraRatioGizmos>& type);

    Engine::Color iPadColor{1, 0, 0, 1};
    Engine::Color galaxyColor{1, 0.92f, 0.016f, 1};
    Engine::Color iphoneXColor{0.0588f, 1, 0.0313f, 1};

private:
    struct Frame {
        Engine::Ref<Engine::LineRenderer> line;
        float ratio;
    };

    void Start() override;
    void LateUpdate() override;
    void AddFrame(float ratio, Engine::Color color);

    std::vector<Frame> m_frames;
};
