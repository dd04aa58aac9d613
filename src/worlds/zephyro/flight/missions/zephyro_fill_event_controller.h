#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

class FillTextureShaderController;

/// A gauge that fills: a shader's level and a label that rises with it glide to the level they are given.
class ZephyroFillEventController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroFillEventController>& type);

    void SetTargetValue(float targetValue) { effect = targetValue; }
    float GetCurrentTargetValue() const { return effect; }
    /// On, the gauge glides to each new level from where it is, in two seconds.
    void SetUpdating(bool follow);
    void StartFilling() { updating = true; }
    void StopUnfilling() { updating = false; }
    void SetCurrentValueWithoutTweening();
    void SetCurrentValueWithoutTweening(float value);

    float CurrentEffect() const { return m_currentEffect; }

    Engine::Ref<FillTextureShaderController> fillHoleController;
    Engine::Ref<Engine::Transform> goingUpTextTransform;
    Engine::Vec2 minMaxLocalPosGoingUp{0, 1};  ///< the label's local y when empty and when full
    float effect = 0;                          ///< the level to show, 0 to 1
    bool finished = false;                     ///< holds the gauge as it is
    bool updating = false;

private:
    void Update() override;
    void Show(float level);
    void Glide();

    float m_lastEffect = 0;
    float m_currentEffect = 0;
    Engine::Tween m_shaderTween;
};
