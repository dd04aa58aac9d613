#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_object_animation_base.h"

namespace SIMMERLY {

/// A hop to a place, with a spin on the way if wanted, that reports when it lands.
class SimmerlyAnimationJumpToPosition : public SimmerlyObjectAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAnimationJumpToPosition>& type);

    void PlayAnimation() override;

    Engine::Ref<Engine::Transform> targetPosition;
    float duration = 1.2f;  ///< seconds
    float jumpForce = 4;    ///< how high the arc rises, in world units
    bool do360Rotation = true;
};

}  // namespace SIMMERLY
