/*
 * Drives a passer-by's car by holding its present mode as a function that FixedUpdate calls, while
 * commands given without `immediate` wait in a queue. Following, driving, turning and ending ask
 * Queue whether they may start; a drive or a turn that ends calls TrySetPendingStates, which
 * starts the next command. Two shared lists tie the cars together: a car's index in the first sets
 * its distance in the line, and the same index in the second tells whether it may obey. Start has
 * to run before the commands, since it enters the car in the first list and finds its motor.
 */
#include "worlds/sirenford/map_events/npc_controller_sirenford.h"

#include "engine/core/time.h"

using namespace Engine;

namespace Sirenford {

void NPCControllerSirenford::Describe(Type<NPCControllerSirenford>& type) {
    using Self = NPCControllerSirenford;
    type.Field("playerTransform", &Self::playerTransform).Required();
    type.Field("OnGoToReached", &Self::OnGoToReached);
    type.Field("OnFlipComplete", &Self::OnFlipComplete);
    type.Field("targetRef", &Self::targetRef);
    type.Field("npcInstances", &Self::npcInstances).Required();
    type.Field("npcActiveInstances", &Self::npcActiveInstances);
    type.Field("baseFollowDistance", &Self::baseFollowDistance);
    type.Field("baseGoToDistance", &Self::baseGoToDistance);
    type.Field("smoothTime", &Self::smoothTime);
    type.Field("speed", &Self::speed);
    type.Field("speedMultiplierCap", &Self::speedMultiplierCap);
    type.Field("followTolerance", &Self::followTolerance);
    // The forms without a bool use the default, which is immediate. To queue a follow, drive, turn
    // or end command, the data must use the form with a bool and pass false.
    type.Operation("SetModeVoid", [](Self& self) { self.SetModeVoid(); });
    type.Operation("SetModeVoid", [](Self& self, bool immediate) { self.SetModeVoid(immediate); });
    type.Operation("SetModeFollow", [](Self& self) { self.SetModeFollow(); });
    type.Operation("SetModeFollow", [](Self& self, bool immediate) { self.SetModeFollow(immediate); });
    type.Operation("SetModeGoTo", [](Self& self) { self.SetModeGoTo(); });
    type.Operation("SetModeGoTo", [](Self& self, bool immediate) { self.SetModeGoTo(immediate); });
    type.Operation("SetModeFlip", [](Self& self) { self.SetModeFlip(); });
    type.Operation("SetModeFlip", [](Self& self, bool immediate) { self.SetModeFlip(immediate); });
    type.Operation("SetModeFlipLeft", [](Self& self, bool immediate) { self.SetModeFlipLeft(immediate); });
    type.Operation("SetModeFlipRight", [](Self& self, bool immediate) { self.SetModeFlipRight(immediate); });
    type.Operation("SetModeEnd", [](Self& self) { self.SetModeEnd(); });
    type.Operation("SetModeEnd", [](Self& self, bool immediate) { self.SetModeEnd(immediate); });
    type.Operation("TrySetPendingStates", &Self::TrySetPendingStates);
    type.Operation("DOJumpCarSequence", &Self::DOJumpCarSequence);
}
ENGINE_REGISTER(NPCControllerSirenford);

void NPCControllerSirenford::Start() {
    physicsController = GetComponent<QY::Cars::CarPhysicsController>();
    pendingStates.clear();
    // The index is the car's rank, so a car must not be listed twice. With base distances of 5,
    // rank 0 follows at x - 5 from the truck and rank 1 at x - 10, while a drive takes them to the
    // target itself and to x - 5 from it.
    if (npcInstances->GetIndex(GetTransform()) < 0) npcInstances->Add(GetTransform());
    const float rank = static_cast<float>(npcInstances->GetIndex(GetTransform()));
    followOffset = Vec3(-1, 0, 0) * baseFollowDistance * (rank + 1);
    goToOffset = Vec3(-1, 0, 0) * baseGoToDistance * rank;
}

void NPCControllerSirenford::FixedUpdate() {
    if (doAction) doAction(Time::Delta());
}

bool NPCControllerSirenford::IsActive() const {
    if (!npcActiveInstances || !npcInstances) return false;
    const int index = npcInstances->GetIndex(GetTransform());
    // A car that is not in the list (index -1), or whose index has no flag yet, counts as
    // inactive.
    return index >= 0 && index < npcActiveInstances->Count() && npcActiveInstances->RuntimeValue()[index];
}

// True tells the caller to start the mode itself; the command is only stored here, not run. Stored
// commands call back with `immediate` set, so they do not queue themselves again. An inactive car
// drops the command.
bool NPCControllerSirenford::Queue(bool immediate, std::function<void()> command) {
    if (!IsActive()) return false;
    if (IsRunningMode() && !immediate) {
        pendingStates.push_back(std::move(command));
        return false;
    }
    return true;
}

void NPCControllerSirenford::SetModeVoid(bool immediate) {
    // Without `immediate`, a stop asked for during another mode is dropped, not queued.
    if (!IsActive() || (IsRunningMode() && !immediate)) return;
    SetWheelSpeed(0, 1);
    doAction = nullptr;
}

void NPCControllerSirenford::SetModeFollow(bool immediate) {
    // Following has no end of its own, so a command queued behind it waits until something else
    // moves the queue on.
    if (Queue(immediate, [this] { SetModeFollow(true); })) doAction = [this](float dt) { FollowStep(dt); };
}

void NPCControllerSirenford::SetModeGoTo(bool immediate) {
    if (Queue(immediate, [this] { SetModeGoTo(true); })) doAction = [this](float dt) { GoToStep(dt); };
}

void NPCControllerSirenford::SetModeGoTo(Vec3 position) {
    if (!IsActive() || !targetRef) return;
    // GoToStep reads the variable anew at each step, so a change to it during the drive moves the
    // goal.
    targetRef->Set(position);
    SetModeGoTo(true);
}

void NPCControllerSirenford::SetModeGoTo(AssetRef<QY::Modular::Vector3Variable> variable) {
    if (!IsActive()) return;
    targetRef = std::move(variable);
    SetModeGoTo(true);
}

void NPCControllerSirenford::Turn(int side, bool immediate) {
    if (!Queue(immediate, [this, side] { Turn(side, true); })) return;
    SetModeVoid(true);
    if (!physicsController) return;
    const Sequence turn = side == 0 ? physicsController->FlipX() : physicsController->FlipX(static_cast<float>(side));
    const auto turned = [this] {
        // The flag must fall before the queue is tried, or IsRunningMode would still hold the next
        // command back.
        m_turning = false;
        if (OnFlipComplete) OnFlipComplete->Raise();
        TrySetPendingStates(false);
    };
    if (!turn) return turned();  // a car that refuses to turn still lets the queue go on
    m_turning = true;
    turn.Then(this, turned);
}

void NPCControllerSirenford::SetModeEnd(bool immediate) {
    if (!Queue(immediate, [this] { SetModeEnd(true); })) return;
    SetModeVoid(true);
    pendingStates.clear();
    StartTask(Celebrate());
}

Routine NPCControllerSirenford::Celebrate() {
    m_celebrating = true;
    co_await Seconds(kJumpDelay);
    for (int jump = 0; jump < kJumps && physicsController; ++jump) {
        const Sequence hop = physicsController->DOJumpCarSequence(kJumpUnit, kJumpForce);
        if (!hop) break;
        // Waiting for each hop keeps the jumps from overlapping.
        co_await hop;
    }
    m_celebrating = false;
}

void NPCControllerSirenford::DOJumpCarSequence() {
    if (physicsController) physicsController->DOJumpCarSequence(kJumpUnit, kJumpForce);
}

/// The command is taken off the queue before it runs, since it may change the queue.
void NPCControllerSirenford::TrySetPendingStates(bool forced) {
    if (pendingStates.empty() || (IsRunningMode() && !forced)) return SetModeVoid(true);
    // A copy is needed, because erasing the entry destroys the stored function.
    const std::function<void()> next = pendingStates.front();
    pendingStates.erase(pendingStates.begin());
    next();
}

Vec3 NPCControllerSirenford::GetSmoothtDistance(Vec3 target, float dt) {
    const Vec3 at = GetTransform().Position();
    // The result is a step, not a place: nothing is moved here, and the motor has to cover the
    // distance. The smoothing velocity is kept between calls.
    return SmoothDamp(at, target, smoothVelocity, smoothTime, dt) - at;
}

void NPCControllerSirenford::SetWheelSpeed(float distance, float direction) {
    if (!physicsController) return;
    // With a speed of 2000 and a cap of 2, a distance of 0.5 gives 1000, and a distance of 3 gives
    // 4000 instead of 6000. Only the top is capped, so callers pass an absolute distance and give
    // the side by the sign of the direction.
    physicsController->SetTargetSpeed(std::min(speed * distance, speed * speedMultiplierCap), direction >= 0 ? 1 : -1);
}

void NPCControllerSirenford::FollowStep(float dt) {
    const Ref<Transform> truck = playerTransform->Transform();
    if (!truck) return;
    const float dx = GetSmoothtDistance(truck->Position() + followOffset, dt).x;
    // The tolerance is measured against this step's smoothed distance, not against the whole gap
    // to the truck. Within it the wheels stop but the mode stays on.
    SetWheelSpeed(std::abs(dx) > followTolerance ? std::abs(dx) : 0, dx);
}

void NPCControllerSirenford::GoToStep(float dt) {
    if (!targetRef) return;
    const float dx = GetSmoothtDistance(targetRef->value() + goToOffset, dt).x;
    if (std::abs(dx) >= followTolerance) return SetWheelSpeed(std::abs(dx), dx);
    // The stop comes first so that the queue sees no running drive. The event is raised last,
    // because TrySetPendingStates stops the car when nothing is queued and would cancel a command
    // given by a listener.
    SetModeVoid(true);
    TrySetPendingStates(false);
    if (OnGoToReached) OnGoToReached->Raise();
}

}  // namespace Sirenford
