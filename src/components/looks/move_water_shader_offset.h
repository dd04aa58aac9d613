#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Scrolls the foam of `water` materials, for every renderer that uses them.
class MoveWaterShaderOffset : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MoveWaterShaderOffset>& type);

    float scrollSpeed = 0.5f;  ///< periods a second
    std::vector<Engine::AssetRef<Engine::Material>> sharedMaterials;

private:
    void Update() override;

    float m_offset = 0;
};
