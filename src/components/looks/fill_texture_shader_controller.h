#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

/// Shows a picture from the bottom up, with the material `fill_level`. It follows its field.
class FillTextureShaderController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FillTextureShaderController>& type);

    float cutoff = 0;  ///< the share of the height that shows

private:
    void OnEnable() override { m_lastCutoff.reset(); }
    void Update() override;

    std::optional<float> m_lastCutoff;
};
