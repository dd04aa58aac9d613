#pragma once

#include "components/looks/gradient_controller.h"

/// For the material `gradient`, whose start is at the top.
class TwoColorGradient : public GradientController {
public:
    /// They hold until the colours that it follows change. A missing variable is skipped.
    void SetColors(const ColorVariable& start, const ColorVariable& end);
    void SetColors(Engine::Color startColor, Engine::Color endColor);

protected:
    void FollowBoth(Engine::Color start, Engine::Color end);
    /// Nothing unless both are there.
    void FollowBoth(const ColorVariable& start, const ColorVariable& end);

private:
    Stop m_start{"_Color"};
    Stop m_end{"_EndColor"};
};

class SpritesGradientShaderController : public TwoColorGradient {
public:
    static void Describe(Engine::Type<SpritesGradientShaderController>& type);

    bool useModularVariables = true;
    ColorVariable startColorVariable;
    ColorVariable endColorVariable;
    Engine::Color startColor = Engine::Colors::kClear;
    Engine::Color endColor = Engine::Colors::kClear;

private:
    bool FollowColors() override;
};

class SpriteGradientModular : public TwoColorGradient {
public:
    static void Describe(Engine::Type<SpriteGradientModular>& type);

    ColorVariable colorStart;
    ColorVariable colorEnd;

private:
    bool FollowColors() override;
};
