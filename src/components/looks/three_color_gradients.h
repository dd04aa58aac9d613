#pragma once

#include <array>

#include "components/looks/gradient_controller.h"
#include "engine/tween/tween.h"

/// For the material `gradient_triple`.
class ThreeColorGradient : public GradientController {
public:
    enum class ColorPosition { Top, Middle, Bottom };

    /// In the next frame it goes back to the colours that it follows, where those differ.
    void SetColors(Engine::Color top, Engine::Color middle, Engine::Color bottom);
    /// A missing variable is skipped.
    void SetColors(const ColorVariable& top, const ColorVariable& middle, const ColorVariable& bottom);

protected:
    void SetColor(Engine::Color color, ColorPosition position);
    void FollowAll(Engine::Color top, Engine::Color middle, Engine::Color bottom);
    Stop& StopAt(ColorPosition position) { return m_stops[static_cast<size_t>(position)]; }

private:
    std::array<Stop, 3> m_stops{Stop{"_TopColor"}, Stop{"_CenterColor"}, Stop{"_BottomColor"}};
};

/// A sky that can be tweened from day to night.
class SpritesGradientTripleShaderController : public ThreeColorGradient {
public:
    static void Describe(Engine::Type<SpritesGradientTripleShaderController>& type);

    /// With `useModular` it tweens the variable, for all who watch it; without that variable the handle tests false.
    Engine::Tween TweenColor(Engine::Color color, ColorPosition colorPosition, float time);
    void TweenColors(Engine::Color topTargetColor, Engine::Color middleTargetColor, Engine::Color bottomTargetColor,
                     float time);

    bool useModular = true;
    ColorVariable topColor;
    ColorVariable middleColor;
    ColorVariable bottomColor;
    Engine::Color colorTop;
    Engine::Color colorMiddle;
    Engine::Color colorBottom;

private:
    bool FollowColors() override;
    const ColorVariable& VariableAt(ColorPosition position) const;
    Engine::Color& ConstantAt(ColorPosition position);
};

class TripleSpriteGradientModularShaderController : public ThreeColorGradient {
public:
    static void Describe(Engine::Type<TripleSpriteGradientModularShaderController>& type);

    bool useConstant = false;
    ColorVariable colorTop;
    ColorVariable colorMiddle;
    ColorVariable colorBottom;
    Engine::Color colorTopConstant;
    Engine::Color colorMiddleConstant;
    Engine::Color colorBottomConstant;

private:
    bool FollowColors() override;
};
