#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_animation_base.h"

namespace SIMMERLY {

/// Takes its target out of view when its step completes, and then hides it.
class SimmerlyDisappearAnimation : public SimmerlyAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyDisappearAnimation>& type);

    void PlayAnimation() override;
    void CopyFromAndReset(const SimmerlyAnimationBase& other) override { CopyFrom(other); }
    void SetDisabled();

    bool setParent = false;
    Engine::Ref<Engine::Transform> parentToSet;
    bool desactivateAfterAnim = true;

private:
    Engine::Vec3 m_target{0};
};

}  // namespace SIMMERLY
