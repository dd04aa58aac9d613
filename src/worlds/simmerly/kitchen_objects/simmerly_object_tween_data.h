#pragma once

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "engine/tween/ease.h"

namespace SIMMERLY {

/// How a kitchen object lands on its target, and how it goes back when it is dropped elsewhere.
struct SimmerlyObjectTweenParams {
    static void Describe(Engine::Type<SimmerlyObjectTweenParams>& type);

    Engine::Ease dragCompletedEase = Engine::Ease::Linear;
    float dragCompletedTime = 0.6f;  ///< seconds
    Engine::Ease dragFailedEase = Engine::Ease::InOutCirc;
    float dragFailedTime = 0.6f;
    bool dragFailedDoJump = true;
    float daragFailedJumpForce = 2;
};

/// Shared by many objects.
class SimmerlyObjectTweenData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SimmerlyObjectTweenData>& type);

    const SimmerlyObjectTweenParams& SimmerlyObjectBase() const { return _simmerlyObjectBase; }

    SimmerlyObjectTweenParams _simmerlyObjectBase;
};

/// The squash of dough under the rolling pin.
struct SimmerlyRollable {
    static void Describe(Engine::Type<SimmerlyRollable>& type);

    Engine::Ease rollingEaseEffect = Engine::Ease::OutBack;
    float timeRollingEffect = 0.25f;  ///< seconds
    float rollingScaleEffect = 0.12f;
};

class SimmerlyRollableData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SimmerlyRollableData>& type);

    const SimmerlyRollable& Data() const { return _data; }

    SimmerlyRollable _data;
};

}  // namespace SIMMERLY
