#pragma once

#include "engine/physics/box_collider.h"
#include "engine/skeleton/skeleton_animation.h"

namespace PEEKWOOD {

/// An animal that dashes to a point, in a puff of dust, and strolls back.
class RunAway : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RunAway>& type);

    void Execute();
    bool ReferencesAreValid() const { return m_referencesAreValid; }
    bool IsAnimating() const { return m_isAnimating; }

    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<Engine::SkeletonAnimation> animation;
    Engine::Ref<Engine::Transform> targetPoint;
    Engine::Ref<Engine::SceneObject> fx;
    std::string actionAnimation;
    std::string walkAnimation;
    std::string idleAnimation;
    Engine::Vec3 fxScale{0};
    bool returnToStartPosition = true;
    float runAwaySpeed = 4;         ///< units a second
    float returnToStartSpeed = 10;  ///< seconds for the way back, whatever its length

private:
    void Wake() override;
    Engine::Routine Run();
    void Finish();

    bool m_referencesAreValid = false;
    Engine::Vec3 m_startPosition{0};
    bool m_isAnimating = false;
};

}  // namespace PEEKWOOD
