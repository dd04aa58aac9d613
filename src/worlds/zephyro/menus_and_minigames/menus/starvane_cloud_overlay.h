#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// Clouds that roll in over the screen and away again, for a screen change to happen behind them. Each comes in along
/// its own way, turned by `offsetRotation`, and leaves on the far side.
class StarvaneCloudOverlay : public Engine::Behaviour {
public:
    /// One cloud: where it stands while it covers the screen, where it starts from, and how long it takes.
    struct CloudOverlay {
        static void Describe(Engine::Type<CloudOverlay>& type);

        Engine::Vec3 startOffset{0};
        Engine::Vec3 endOffset{0};
        float duration = 1;  ///< seconds
        Engine::Ref<Engine::Transform> renderer;
    };

    static void Describe(Engine::Type<StarvaneCloudOverlay>& type);

    void ResetClouds();
    Engine::Sequence AnimateCloudsIn(float duration);
    Engine::Sequence AnimateCloudsOut(float duration);
    void CallAnimCloudsIn() { AnimateCloudsIn(kEventDuration); }
    void CallAnimCloudsOut() { AnimateCloudsOut(kEventDuration); }
    /// For setting a scene up: every cloud's present place becomes its start, or its end.
    void AutoSetCloudStartPos();
    void AutoSetCloudEndPos();

    Engine::Vec3 InPosition(const CloudOverlay& cloud) const;
    Engine::Vec3 OutPosition(const CloudOverlay& cloud) const;

    float offsetRotation = 0;  ///< degrees about the view's axis
    std::vector<CloudOverlay> cloudOverlays;

private:
    static constexpr float kEventDuration = 1;

    void Start() override { ResetClouds(); }
    Engine::Vec3 TurnedWayIn(const CloudOverlay& cloud) const;
    Engine::Sequence Scaled(Engine::Sequence sequence, float duration) const;
};
