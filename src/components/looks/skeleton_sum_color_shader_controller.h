#pragma once

#include "engine/scene/behaviour.h"

/// Adds a colour to the UI skeleton on its object. It writes the material itself, for every graphic that shares it.
class SkeletonSumColorShaderController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SkeletonSumColorShaderController>& type);

    Engine::Color color = Engine::Colors::kClear;

private:
    void Update() override;

    Engine::Color m_lastColor = Engine::Colors::kClear;
};
