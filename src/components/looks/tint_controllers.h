#pragma once

#include "components/looks/shader_controller_base.h"

/// Tints a renderer of any material.
class SetColorRendererController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<SetColorRendererController>& type);

    Engine::Color color;

private:
    void UpdateShaderInternal(Engine::Renderer& target) override { target.properties.SetColor("_Color", color); }
};

/// Adds a colour, with the material `sum_color`.
class SpriteCustomSumShaderController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<SpriteCustomSumShaderController>& type);

    Engine::Color color = Engine::Colors::kClear;

private:
    void UpdateShaderInternal(Engine::Renderer& target) override { target.properties.SetColor("_SumColor", color); }
};

/// Drains the colour, with the material `greyscale`. It follows its field.
class SpriteGrayscaleShaderController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<SpriteGrayscaleShaderController>& type);

    float effectAmount = 1;

private:
    void Update() override;
    void UpdateShaderInternal(Engine::Renderer& target) override {
        target.properties.SetFloat("_EffectAmount", effectAmount);
    }

    float m_lastEffect = 0;
};

/// Fades, with the material `wave_alpha`.
class WaveAlphaController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<WaveAlphaController>& type);

    float alpha = 0.5f;

private:
    void UpdateShaderInternal(Engine::Renderer& target) override { target.properties.SetFloat("_GlobalAlpha", alpha); }
};

/// Passes its own sprite's colour, and a second tint, on to renderers with the material `tint`. It follows both.
class VectorWithTintShaderController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<VectorWithTintShaderController>& type);

    bool setTintColor = false;
    Engine::Color tintColor;

private:
    void Update() override;
    void UpdateShaderInternal(Engine::Renderer& target) override;
    Engine::Color SpriteColor() const;

    Engine::Color m_lastSpriteRendColor = Engine::Colors::kClear;
    Engine::Color m_lastTintColor = Engine::Colors::kClear;
};
