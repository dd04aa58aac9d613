#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

/// One key pose: that of another transform placed in the scene, reached over `duration` after `delay`.
struct MinigameRobotsAnimUnit {
    static void Describe(Engine::Type<MinigameRobotsAnimUnit>& type);

    Engine::Ref<Engine::Transform> targetTransform;
    float delay = 0;     // seconds
    float duration = 1;  // seconds
    /// Runs alongside what came before instead of after it.
    bool joinInstead = false;
    bool applyPosition = false;
    Engine::Ease positionEase = Engine::Ease::OutQuad;
    bool applyRotation = false;
    Engine::Ease rotationEase = Engine::Ease::OutQuad;
    bool applyScale = false;
    Engine::Ease scaleEase = Engine::Ease::OutQuad;
};

/// Moves a transform from key pose to key pose, and by default back to the first, over and over from the start.
class MinigameRobotsAnimSequence : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameRobotsAnimSequence>& type);

    void CreateSequence();
    /// `addTime` is where an appended unit starts, and becomes where the next one does.
    void AddToSequence(const MinigameRobotsAnimUnit& animUnit, float& addTime);
    Engine::Sequence Play(float delay = 0, bool overrideLoops = false, int customLoops = 1,
                          Engine::Loop customLoopType = Engine::Loop::Restart);
    /// Pauses the poses and takes the transform back to where it started.
    Engine::Sequence Reset(float duration);

    Engine::Ref<Engine::Transform> moveable;
    std::vector<MinigameRobotsAnimUnit> animUnits;
    bool startOnAwake = true;
    bool endToStart = true;
    bool enableLoops = true;
    int loopCount = -1;  ///< -1: without end
    Engine::Loop loopType = Engine::Loop::Restart;
    Engine::Sequence sequence;
    Engine::Vec3 startPosition{0}, startScale{1};
    Engine::Quat startRotation{};

private:
    void Wake() override;
    void OnDestroy() override;
    static int LoopsOf(int count) { return count < 0 ? Engine::kForever : count; }
};
