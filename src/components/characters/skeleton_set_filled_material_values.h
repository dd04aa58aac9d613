#pragma once

#include "engine/scene/behaviour.h"

/// Blends the skeleton on its object, which has the material `fill_color`, towards a flat colour.
class SkeletonSetFilledMaterialValues : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SkeletonSetFilledMaterialValues>& type);

    void SetColorAndPhase();
    void SetColor();
    void SetPhase();

    bool setOnStart = true;
    Engine::Color color;
    float phase = 0;         ///< 1 is a silhouette
    bool setValues = false;  ///< asks for one write in the next frame

private:
    void Start() override;
    void Update() override;
};
