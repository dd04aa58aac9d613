#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace DM {

/// The slow pulse of what invites a tap.
class BeepScale : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BeepScale>& type);

    /// Pulses from the starting scale.
    void Tween();
    /// Pulses from the present scale, at once.
    void TweenAfterPlacing();
    void SetStartingScale() { startingScale = GetTransform().LocalScale(); }
    /// The scale stays where it is.
    void CancelTween();

    bool animateOnStart = true;
    float leanTime = 1;      ///< seconds each way
    float minScale = 0.75f;  ///< a scale, not a factor
    Engine::Vec3 startingScale{1};
    Engine::Tween theTween;

private:
    void Start() override;
};

}  // namespace DM
