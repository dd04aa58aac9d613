/*
 * Shows the hint hand while the child has something to do, and hides it again. Each frame `Update`
 * compares the answer of `IsWaiting` with the hand's own `updating` flag, and acts only when they
 * differ. The answer comes from the car, and for two of the steps from the work site above this
 * object as well.
 */
#include "worlds/dunmarrow/driving/events/work_hint.h"

#include "components/hints/tutorial_controller_base.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kCrawlingSqrSpeed = 4;

}  // namespace

void WorkHint::Describe(Type<WorkHint>& type) {
    type.Field("step", &WorkHint::step);
    type.Shorthand("step");
}
ENGINE_REGISTER(WorkHint);

void WorkHint::Start() {
    m_site = GetComponentInParent<CarEventTrigger>();
    m_hand = GetComponent<TutorialControllerBase>();
}

void WorkHint::Update() {
    const bool waiting = IsWaiting();
    if (waiting == m_hand->updating) return;
    if (waiting) {
        // The block has been moved into the road since the hand woke.
        const Transform& goal = m_hand->startToPosTransform ? *m_hand->startToPosTransform : GetTransform();
        m_hand->SetFromAndToPositions(GetTransform().Position(), goal.Position());
        m_hand->StartTutorial();
    } else {
        m_hand->StopTutorial();
    }
}

bool WorkHint::IsWaiting() const {
    const Ref<WheelJointCarMovement> car = Managers::DataDunmarrow::GetCar();
    if (!car) return false;
    // The limit is squared: 4 stands for a speed of 2.
    if (step == Step::Bore) return car->isDigging && car->velocitySqrMagnitude < kCrawlingSqrSpeed;
    // A tool that is not full satisfies `Begin` and a full one `Deliver`, so only one of the two
    // can be waiting.
    return car->currentEvent == m_site && m_site->IsWaitingForChild() &&
           m_site->IsToolFull() == (step == Step::Deliver);
}

}  // namespace DM
