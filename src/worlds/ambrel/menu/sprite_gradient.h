#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

/// A two-colour gradient on a renderer or a UI image whose material has the gradient shader, which can fade.
class SpriteGradient : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpriteGradient>& type);

    void SetColors(Engine::Color start, Engine::Color end);
    void SetAlpha(float newAlpha);
    void TweenAlpha(float target, float animTime);
    float Alpha() const { return alpha; }

    bool isUIImage = false;
    Engine::Color startColor{1, 1, 1, 1};
    Engine::Color endColor{1, 1, 1, 1};
    float alpha = 1;

private:
    void Start() override;
    Engine::PropertyBlock* Properties() const;

    Engine::Ref<Engine::Renderer> m_renderer;
    Engine::Ref<Engine::Image> m_image;
    bool m_started = false;
};
