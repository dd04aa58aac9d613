#pragma once

#include "engine/scene/behaviour.h"

/// Gives a piece of UI one place, and maybe size, on wide screens and another on squarish ones.
class SetCanvasPositionDependingOnAspectRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetCanvasPositionDependingOnAspectRatio>& type);

    void SetPosition();

    bool setPositionAtStart = true;
    Engine::Vec2 bigRatioAnchoredPosition{0}, smallRatioAnchoredPosition{0};
    bool updateCanvasSize = false;
    Engine::Vec2 bigRatioSize{0}, smallRatioSize{0};

private:
    void Start() override;
};
