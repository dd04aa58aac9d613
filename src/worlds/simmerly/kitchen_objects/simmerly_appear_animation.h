#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_animation_base.h"

namespace SIMMERLY {

/// Brings its target into view when its step begins: from where it was put when the scene woke back to its place.
class SimmerlyAppearAnimation : public SimmerlyAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAppearAnimation>& type);

    /// Once: remembers the place and moves the target out of the way.
    void Initialize();
    Engine::Vec3 StartWorldPosition() {
        Initialize();
        return m_worldTargetPosition;
    }
    Engine::Vec3 StartLocalPosition() {
        Initialize();
        return m_localTargetPosition;
    }
    void PlayAnimation() override;
    float GetTotalTime() override { return countTimeAppearAnimation ? SimmerlyAnimationBase::GetTotalTime() : 0; }
    void ResetPositionsAnimation() override { Initialize(); }
    void CopyFrom(const SimmerlyAnimationBase& other) override;
    void SetParent();

    bool desactivateOnCreated = true;
    bool replayEachTime = false;
    bool moveOutOnCreated = true;
    bool setParentAfterAnim = false;
    Engine::Ref<Engine::Transform> parentAfterAnim;
    bool countTimeAppearAnimation = true;

private:
    void Start() override { Initialize(); }

    Engine::Vec3 m_localTargetPosition{0};
    Engine::Vec3 m_worldTargetPosition{0};
    bool m_initialized = false;
    bool m_played = false;
};

}  // namespace SIMMERLY
