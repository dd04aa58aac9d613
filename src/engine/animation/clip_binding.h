#pragma once

#include "engine/animation/animated_value.h"
#include "engine/animation/animator_controller.h"

namespace Engine {

/// A controller's clips, tied to the objects below one animator. It writes only what the showing clip keys; what that
/// no longer keys goes back to its rest and is then left to others.
class ClipBinding {
public:
    ClipBinding(const AnimatorController& controller, Transform& root);

    /// Changes over to a clip. `Show` then blends from the values as they are now.
    void Begin(int clip);
    /// `share` is how far the clip has taken over, in 0..1.
    void Show(float phase, float share);

    /// Reports the objects and fields that the clips name in vain.
    void Check(Checker& checker) const;

private:
    struct Driven {
        AnimatedValue value;
        const Clip::Track* model;            ///< the first track that drives it
        const Clip::Track* track = nullptr;  ///< in the showing clip
        bool held = false;
        float rest = 0;
        float mixFrom = 0;
    };

    Driven* FindDriven(const Clip::Track& track);
    void Switch(const Clip::Switch& change, const Value& value) const;

    const AnimatorController& m_controller;
    std::vector<Ref<Transform>> m_targets;
    std::vector<Driven> m_driven;
    const Clip* m_clip = nullptr;
    std::vector<int> m_switchedTo;  ///< for each switch of the clip, the value last written
};

}  // namespace Engine
