#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

/// Small movers placed in the pictures' templates. Each works on the children of its own object, in child order,
/// but for the ingredient, which works on its own sprite.
namespace VBAMBREL {

/// A topping dropped along a stroke: it flies in from the side, spinning, and lands a little off the line.
class AmbrelInstantiatePizzaIngredient : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelInstantiatePizzaIngredient>& type);

    bool animateOnStart = true;
    float randomUnitCircle = 0.2f;  ///< world units of scatter
    float startDistance = 5;        ///< world units
    float startTweenTime = 0.5f;    ///< seconds
    Engine::Ref<Engine::SpriteRenderer> spriteRend;

private:
    void Start() override;
};

/// A dash of road paint that grows in where it is dropped.
class AmbrelRoadLineController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelRoadLineController>& type);

    float delay = 0.15f;          ///< seconds
    float animationTime = 0.25f;  ///< seconds

private:
    void Start() override;
};

/// Keeps its children turning, swaying, bobbing or breathing, each a little out of step with the one before.
class AmbrelRotateChildren : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelRotateChildren>& type);

    float speed = 1;  ///< degrees a second
    bool changeScale = true;
    float scaleSinAmplitude = 0.25f;
    float scaleFrequency = 0.5f;
    bool rotateSin = false;
    float sinRotationAmplitude = 15;  ///< degrees
    bool moveLocalY = false;
    float sumY = 0.25f;  ///< world units
    float sumYFrequency = 0.5f;

private:
    struct Rest {
        Engine::Vec3 angles;
        Engine::Vec3 scale;
        float y = 0;
    };

    void Start() override;
    void Update() override;

    float m_createdAt = 0;
    std::vector<Rest> m_starts;
};

/// A row of stars or the like that comes in one after the other, and then twinkles, bobs or turns.
class AmbrelStarsController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelStarsController>& type);

    bool moveAtStart = false;
    Engine::Vec2 startPosition{0, 0};
    bool scaleAtStart = false;
    float startTweensTime = 0.5f;       ///< seconds
    float delayBetweenElements = 0.1f;  ///< seconds
    bool moveLocalY = false;
    float moveTime = 1;  ///< seconds
    float moveYSumTargetvalue = 0.1f;
    bool rotate = false;
    float rotationTweenTime = 5;  ///< seconds a turn
    bool scale = false;
    float scaleTime = 2;  ///< seconds
    float scaleSumTargetValue = 0.25f;

private:
    void Start() override;
    void StartIdleLoops();

    bool m_idling = false;
};

}  // namespace VBAMBREL

/// Clouds that pop up one after the other and then turn slowly without end.
class AmbrelCloudsController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelCloudsController>& type);

    float startScaleDelayBetweenClouds = 0.1f;  ///< seconds
    float startTweenTime = 0.25f;               ///< seconds
    float rotationTweenTime = 5;                ///< seconds a turn

private:
    void Start() override;
};
