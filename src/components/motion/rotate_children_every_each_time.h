#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

/// Every few seconds, makes one of its children wobble.
class RotateChildrenEveryEachTime : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RotateChildrenEveryEachTime>& type);

    bool animate = true;
    std::vector<Engine::Ref<Engine::Transform>> children;  ///< none: all
    Engine::Vec2 randomTimerMoveRange{2, 5};               ///< seconds between wobbles
    float targetRotation = 15;                             ///< degrees
    float rotationTime = 0.2f;                             ///< seconds a leg
    int loops = 2;                                         ///< legs; an even number ends where it began
    Engine::Ease ease = Engine::Ease::InOutCirc;

private:
    void Start() override;
    void Update() override;

    float m_timeToTween = 0;
};
