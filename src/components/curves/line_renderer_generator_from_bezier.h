#pragma once

#include "engine/scene/behaviour.h"

/// Lays its object's line along its object's curve: at start, if the line has no points of its own.
class LineRendererGeneratorFromBezier : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LineRendererGeneratorFromBezier>& type);

    void Generate();

    int numberOfPoints = 10;  ///< after the first

private:
    void Start() override;
};
