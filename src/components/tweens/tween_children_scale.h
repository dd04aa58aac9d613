#pragma once

#include "engine/scene/behaviour.h"

/// Sets each child breathing at a pace of its own, and then removes itself. Each range is lowest and highest.
class TweenChildrenScale : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TweenChildrenScale>& type);

    bool substractToCurrentScale = true;   ///< `minMaxScale` is how much a child shrinks, and not the scale to reach
    bool randomizeSubstractOrSum = false;  ///< some children grow by it instead
    Engine::Vec2 minMaxScale{0};
    Engine::Vec2 minMaxTweenTime{0};  ///< seconds
    Engine::Vec2 minMaxDelay{0};      ///< seconds

private:
    void Start() override;
    float PickTargetScale(const Engine::Transform& child) const;
};
