#pragma once

#include "app_shell/widgets/setters/set_modular_variable_value_base.h"
#include "engine/assets/asset_reference.h"
#include "framework/core/constants.h"
#include "framework/modular/variables.h"

/// Writes its fixed `value`, or with `useModuler` that of `colorValue`, at once or over time.
class SetModularColor : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularColor>& type);

    void SetValue() override;
    // A tween replaces the one before, and never writes the initial value.
    Engine::Tween TweenColor(Engine::Color targetColor, float tweenTime);
    void TweenColor(float time) { TweenColor(SourceColor(), time); }
    /// `time` seconds each way.
    void TweenColorAndComeBack(float time) { TweenColor(SourceColor(), time).PingPong(1); }

    Engine::AssetRef<QY::Modular::ColorVariable> colorVar;
    bool resetValue = false;
    bool useModuler = true;
    Engine::Color value = QY::Constants::Colors::White;
    Engine::AssetRef<QY::Modular::ColorVariable> colorValue;
    bool setAlsoInitialValue = false;

private:
    Engine::Color SourceColor() const { return ModularSetter::Choose(useModuler, colorValue, value); }

    Engine::Tween m_tween;
};

/// The same for a variable that is named by address. Something else must have loaded it.
class SetModularColorReference : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularColorReference>& type);

    void SetValue() override;

    Engine::AssetReference color;
    bool resetValue = false;
    bool useModular = true;
    Engine::Color value = QY::Constants::Colors::White;
    Engine::AssetRef<QY::Modular::ColorVariable> colorValue;
    bool setAlsoInitialValue = false;
};

/// Lets the slider of its object choose a colour between two.
class SetModularColorSlider : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetModularColorSlider>& type);

    /// From `color1` at 0 to `color2` at 1, and no further.
    void SetValue(float value);

    Engine::AssetRef<QY::Modular::ColorVariable> modularColor;
    Engine::Color color1 = QY::Constants::Colors::White;
    Engine::Color color2 = QY::Constants::Colors::Black;
    bool setInitialValue = false;

private:
    void Start() override;
};
