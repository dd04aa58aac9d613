#pragma once

#include "engine/render/line_renderer.h"

namespace DM {

/// Keeps the line renderer on its object stretched between two transforms. One that lacks any of them when it is
/// enabled removes its object.
class LineRendererTwoPoints : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LineRendererTwoPoints>& type);

    Engine::Ref<Engine::Transform> point1;
    Engine::Ref<Engine::Transform> point2;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::LineRenderer> rend;
};

}  // namespace DM
