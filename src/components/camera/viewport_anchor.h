#pragma once

#include "engine/scene/behaviour.h"

/// Keeps its object at a place of the main camera's view, such as a corner, on every shape of screen: `viewport` is
/// 0..1 from the bottom left, and `offset` is in world units from there. Its own z stays.
class ViewportAnchor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ViewportAnchor>& type);

    Engine::Vec2 viewport{0.5f};
    Engine::Vec2 offset{0};

private:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};
