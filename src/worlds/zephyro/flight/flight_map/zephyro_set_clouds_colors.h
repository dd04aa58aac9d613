#pragma once

#include <functional>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace ZEPHYRO {

/// Colours a group of clouds by height, from the bottom of its gradient to the top, and blends them to other colours
/// and back when the map's mood changes.
class ZephyroSetCloudsColors : public Engine::Behaviour {
public:
    struct Cloud {
        Engine::Ref<Engine::SpriteRenderer> renderer;
        Engine::Color defaultColor;
        Engine::Color currentColorBeforeTween;
        float height = 0;  ///< its local y
    };

    static void Describe(Engine::Type<ZephyroSetCloudsColors>& type);

    void AssignClouds();
    void SetColors(bool setColorAsDefault);
    void SetColorsToDefault() { SetColors(true); }
    void TweenColors(Engine::Color color, float tweenTime, float delay, std::function<void()> onComplete = {});
    void TweenColors(Engine::Color top, Engine::Color bottom, float tweenTime, float delay,
                     std::function<void()> onComplete = {});
    void TweenColorsToDefault(float tweenTime, float delay, std::function<void()> onComplete = {});

    /// Where a height lies between the lowest and the highest cloud: 0 when all are at one height.
    float PlaceOf(float height) const;
    const std::vector<Cloud>& Clouds() const { return m_clouds; }

    bool setAtStart = true;
    bool setAlpha = true;  ///< else each sprite keeps its own alpha
    bool isForegroundClouds = false;
    Engine::Gradient gradient;  ///< bottom at 0, top at 1

private:
    void Start() override;
    void Blend(float t, bool toDefault);

    std::vector<Cloud> m_clouds;
    float m_minHeight = 999999;
    float m_maxHeight = -999999;
    float m_tweenCurrentTime = 0;
    Engine::Gradient m_toGradient;
    Engine::Tween m_tweener;
};

}  // namespace ZEPHYRO
