/*
 * Declares a component that lays one line point on each listed object.
 */
#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

/// Strings its object's line through other objects.
class LinePlacement : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LinePlacement>& type);

    // While false, the line keeps the points it was last given.
    bool update = true;
    // In the order of the line.
    std::vector<Engine::Ref<Engine::Transform>> linePoints;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::LineRenderer> m_lineRenderer;
};
