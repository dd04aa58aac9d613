#pragma once

#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// Pops a set of objects to a scale and back, for buttons and animation events.
class TweenScaleUtility : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TweenScaleUtility>& type);

    /// At the next tween update, so that a `ScaleUp` in the same frame still saves the old scales but grows from zero.
    void ScaleToZero();
    void ScaleUp();
    /// Stops the tweens, and at once puts back the scales that `ScaleUp` found.
    void ScaleDown();

    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    Engine::Vec3 targetScale{0};
    float animationDuration = 0;  ///< seconds

private:
    void ScaleAll(Engine::Vec3 scale, float seconds);

    std::vector<Engine::Tween> m_tweenerList;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Vec3>> m_startScaleList;
};

class TweenScaleUtilityWithDelay : public TweenScaleUtility {
public:
    static void Describe(Engine::Type<TweenScaleUtilityWithDelay>& type);

    /// Ignored while one is pending.
    void ScaleUpWithDelay();

    void Update() override;

    bool reset = false;      ///< makes the next frame snap the objects to zero and scale them up again
    float scaleUpDelay = 1;  ///< seconds

private:
    Engine::Routine WaitAndScaleUp();

    Engine::RoutineHandle m_pendingScaleUp;
};
