#pragma once

#include <string>

#include "engine/math/color.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_animation.h"

namespace Engine {
class SkeletonAnimation;
}

namespace ZEPHYRO {

/// The usual ending of a mission: the character jumps for joy, the tool is put away and the outline spins, and the
/// plane is free again `freePlayerTime` after it began.
class ZephyroMapEventEndingBasicAnimation : public ZephyroMapEventAnimation {
public:
    static void Describe(Engine::Type<ZephyroMapEventEndingBasicAnimation>& type);

    void OnEventStarted() override;

    Engine::Ref<Engine::Transform> camTargetPosition;
    Engine::Ref<Engine::Transform> endingCustomOutlinePosition;
    Engine::Color outlineHighlightColor{1, 1, 1, 1};
    float freePlayerTime = 0.5f;  ///< seconds
    bool useSkeletonAnimation = false;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    float skeletonAnimationDelay = 0;
    std::string idleAnimation;
    std::string actionAnimation;
    std::string afterActionAnimation;

private:
    void OnStart() override;
    void PlayInternal(Finished onFinished) override;

    Engine::Vec3 m_startOutlinerLocalScale{1};
};

}  // namespace ZEPHYRO
