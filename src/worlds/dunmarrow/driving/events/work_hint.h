#pragma once

#include "engine/scene/behaviour.h"

class TutorialControllerBase;

namespace DM {

class CarEventTrigger;

/// Runs the hint hand on its object while its step of the work is waiting for the child.
class WorkHint : public Engine::Behaviour {
public:
    enum class Step {
        Begin,    ///< at the work site above it, with an empty tool
        Deliver,  ///< there, with a full one
        Bore,     ///< under the ground
    };

    static void Describe(Engine::Type<WorkHint>& type);

    Step step = Step::Begin;

private:
    void Start() override;
    void Update() override;
    bool IsWaiting() const;

    Engine::Ref<CarEventTrigger> m_site;
    Engine::Ref<TutorialControllerBase> m_hand;
};

}  // namespace DM
