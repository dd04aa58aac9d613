#pragma once

#include "engine/scene/behaviour.h"

namespace SIMMERLY {

/// One look of a thing gives way to another: what shows below one parent fades out as what is below the other fades
/// in. Scene events play it.
class SimmerlyCrossFadeAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyCrossFadeAnimation>& type);

    void PlayAnimation() { PlayAnimation(animDefaultDuration, animDefaultDelay); }
    void PlayAnimation(float duration, float delay);

    Engine::Ref<Engine::Transform> disappearParent;
    Engine::Ref<Engine::Transform> appearParent;
    float animDefaultDuration = 0.5f;  ///< seconds
    float animDefaultDelay = 0;
};

}  // namespace SIMMERLY
