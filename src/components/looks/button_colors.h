#pragma once

#include "engine/ui/button.h"
#include "framework/modular/variables.h"

/// Takes a button's tints from shared variables when enabled. What has no variable stays as it is.
class ButtonModularColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ButtonModularColor>& type);

    void SetColors();

    Engine::Ref<Engine::Button> button;                   ///< none: the one on this object
    Engine::AssetRef<QY::Modular::ColorVariable> normal;  ///< also when selected
    Engine::AssetRef<QY::Modular::ColorVariable> highlighted;
    Engine::AssetRef<QY::Modular::ColorVariable> pressed;
    Engine::AssetRef<QY::Modular::ColorVariable> disabled;
    Engine::AssetRef<QY::Modular::FloatVariable> colorMultiplier;
    Engine::AssetRef<QY::Modular::FloatVariable> fadeDuration;

private:
    void OnEnable() override { SetColors(); }
};

/// Gives a button these tints when an event asks.
class SetDefaultUIButtonColors : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetDefaultUIButtonColors>& type);

    void SetColors();

    Engine::Ref<Engine::Button> button;  ///< none: the one on this object
    Engine::Color normal;                ///< also when selected
    Engine::Color highlighted;
    Engine::Color pressed;
    Engine::Color disabled;
};
