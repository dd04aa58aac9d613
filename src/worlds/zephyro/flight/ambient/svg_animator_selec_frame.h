#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class VectorFrameAnimator;
}

/// Jumps a vector animation of the map to a chosen frame when something happens, or steps it on frame by frame, and
/// brings it back to its first frame after a while.
class SVGAnimatorSelecFrame : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SVGAnimatorSelecFrame>& type);

    void SelectFrame();
    void SelectNextFrame();
    void SelectAfterTimer(float time);
    void ResetToFirstFrame();

    bool Allowed() const { return m_allow; }

    int frame = 1;
    bool resetAfterTime = true;
    float timeToReset = 1;  ///< seconds
    bool resetToFirstFrameOnDisable = false;
    bool doSequenceWhenSecondFrame = false;
    float animationUnit = 0.28f;

private:
    void Start() override;
    void OnDisable() override;
    void Step();
    Engine::Routine ShowThenReset(int index);
    Engine::Routine StepThenReset();
    Engine::Routine ShowLastFrame(int index);

    bool m_allow = true;
    float m_startFrame = 0;
    Engine::Vec2 m_startScale{1};
    Engine::Ref<Engine::VectorFrameAnimator> m_frameAnimator;
};
