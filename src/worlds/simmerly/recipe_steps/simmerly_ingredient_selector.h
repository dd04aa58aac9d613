/*
 * Pairs an ingredient's touch area and push feedback with the recipe steps it brings. It neither
 * runs those steps nor marks itself finished: both are left to the code that uses it.
 */
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

namespace SIMMERLY {

/// An ingredient that the child may pick, and the steps that it brings into the recipe.
class SimmerlyIngredientSelector : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyIngredientSelector>& type);

    const std::vector<Engine::Ref<SimmerlyStateStepBaseBehaviour>>& Steps() const { return steps; }
    bool IsFinished() const { return m_isFinished; }
    void SetIsFinished(bool finished) { m_isFinished = finished; }
    bool Contains(Engine::Vec3 point) const;

    void OnClicked();
    Engine::Tween DOPushScaleFeedbackDown();
    Engine::Tween DOPushScaleFeedbackUp();
    void ResetScale();

    std::vector<Engine::Ref<SimmerlyStateStepBaseBehaviour>> steps;
    Engine::Ref<Engine::Collider> col2D;  ///< its own by default
    // What shrinks under a push; left empty, Start takes the selector's own transform.
    Engine::Ref<Engine::Transform> FeedbackTransform;
    SoundString sound;
    // Works only together with referenceToAssign: with either one missing, a click assigns
    // nothing.
    bool assignToTransformRef = false;
    Engine::AssetRef<QY::Modular::TransformRefVariable> referenceToAssign;
    Engine::Event<> onClickedEvent;

private:
    void Start() override;

    // The rest scale, read once in Start.
    Engine::Vec3 m_startScaleFeedback{1};
    bool m_isFinished = false;
};

}  // namespace SIMMERLY
