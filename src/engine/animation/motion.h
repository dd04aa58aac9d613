#pragma once

#include <variant>
#include <vector>

#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace Engine {

/// A number that follows keys. Times here and in `Wave` are phases: 0 at a clip's start and 1 at its end.
class KeyedMotion {
public:
    /// How the value gets to a key from the one before.
    enum class Approach { Smooth, Eased, Step };

    struct Key {
        float phase = 0;
        float value = 0;
        Approach approach = Approach::Smooth;
        Ease ease = Ease::Linear;
        float slope = 0;
    };

    /// At least one key, in order. Their slopes are chosen to flow through them without overshooting.
    explicit KeyedMotion(std::vector<Key> keys);

    float At(float phase) const;

private:
    std::vector<Key> m_keys;
};

/// A number that repeats by rule.
struct Wave {
    enum class Shape { Sine, Hop, Ramp };

    Shape shape = Shape::Sine;
    float rest = 0;
    float amount = 0;
    float times = 1;  ///< cycles in the clip
    float lag = 0;    ///< cycles

    float At(float phase) const;
};

using Motion = std::variant<Wave, KeyedMotion>;

}  // namespace Engine
