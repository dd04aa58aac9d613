#pragma once

#include "engine/math/gradient.h"
#include "engine/scene/behaviour.h"

/// Gives every sprite on and below its object, active or not, an alpha of its own.
class SetRandomAlphaForChildren : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetRandomAlphaForChildren>& type);

    void SetAlpha();

    bool setAlpha = true;  ///< at start
    Engine::Vec2 minMaxAlpha{0, 1};
    bool setColor = false;
    Engine::Color color;

private:
    void Start() override;
};

/// The base of components that pick one colour for their object's picture, and then switch themselves off.
class RandomColorSetter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RandomColorSetter>& type);

    void Set();

    bool setChildren = false;  ///< the active sprites below it too

private:
    /// `t` is in 0..1.
    virtual Engine::Color ColorAt(float t) const = 0;
};

class SetRandomColorAtStartBetweenTwoColors : public RandomColorSetter {
public:
    static void Describe(Engine::Type<SetRandomColorAtStartBetweenTwoColors>& type);

    Engine::Color minColor;
    Engine::Color maxColor;

private:
    void Start() override { Set(); }
    Engine::Color ColorAt(float t) const override { return Engine::Lerp(minColor, maxColor, t); }
};

class SetRandomColorFromGradient : public RandomColorSetter {
public:
    static void Describe(Engine::Type<SetRandomColorFromGradient>& type);

    Engine::Gradient gradient;
    bool setOnStart = true;
    bool setOnOnEnable = false;

private:
    void OnEnable() override;
    void Start() override;
    Engine::Color ColorAt(float t) const override { return gradient.Evaluate(t); }
};
