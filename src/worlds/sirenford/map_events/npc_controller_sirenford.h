#pragma once

#include <functional>
#include <vector>

#include "framework/modular/game_event.h"
#include "framework/modular/list_variables.h"
#include "framework/utilities/car_physics_controller.h"

namespace Sirenford {

/// A passer-by's vehicle. It waits where it was made until its block's event begins; then it obeys the commands that
/// the event's data sends: follow the truck, drive to a place, turn round, stop, or jump for joy. A command given
/// while another runs, without `immediate`, waits its turn.
class NPCControllerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NPCControllerSirenford>& type);

    void SetModeVoid(bool immediate = true);
    void SetModeFollow(bool immediate = true);
    void SetModeGoTo(bool immediate = true);
    void SetModeGoTo(Engine::Vec3 position);
    void SetModeGoTo(Engine::AssetRef<QY::Modular::Vector3Variable> variable);
    void SetModeFlip(bool immediate = true) { Turn(0, immediate); }
    void SetModeFlipLeft(bool immediate = true) { Turn(-1, immediate); }
    void SetModeFlipRight(bool immediate = true) { Turn(1, immediate); }
    void SetModeEnd(bool immediate = true);
    void TrySetPendingStates(bool forced);
    void DOJumpCarSequence();

    bool IsActive() const;
    bool IsRunningMode() const { return static_cast<bool>(doAction) || m_turning || m_celebrating; }

    Engine::AssetRef<QY::Modular::TransformRefVariable> playerTransform;
    Engine::AssetRef<QY::Modular::GameEvent> OnGoToReached;
    Engine::AssetRef<QY::Modular::GameEvent> OnFlipComplete;
    Engine::AssetRef<QY::Modular::Vector3Variable> targetRef;
    Engine::AssetRef<QY::Modular::TransformListVariable> npcInstances;
    Engine::AssetRef<QY::Modular::BoolListVariable> npcActiveInstances;
    float baseFollowDistance = 5;  ///< world units behind the truck, for each rank
    float baseGoToDistance = 5;
    float smoothTime = 0.2f;  ///< seconds
    float speed = 2000;       ///< the motor's speed for a unit of distance
    float speedMultiplierCap = 2;
    float followTolerance = 0;  ///< world units

private:
    static constexpr float kJumpUnit = 0.18f;  ///< seconds
    static constexpr float kJumpForce = 2;
    static constexpr int kJumps = 3;
    static constexpr float kJumpDelay = 0.2f;

    void Start() override;
    void FixedUpdate() override;

    /// Runs the command now, or queues it for when the present one ends.
    bool Queue(bool immediate, std::function<void()> command);
    void Turn(int side, bool immediate);
    void FollowStep(float dt);
    void GoToStep(float dt);
    /// Where smoothing towards the target would take the passer-by in this step, from where it is.
    Engine::Vec3 GetSmoothtDistance(Engine::Vec3 target, float dt);
    void SetWheelSpeed(float distance, float direction);
    Engine::Routine Celebrate();

    std::vector<std::function<void()>> pendingStates;
    Engine::Ref<QY::Cars::CarPhysicsController> physicsController;
    std::function<void(float)> doAction;
    Engine::Vec3 smoothVelocity{0};
    Engine::Vec3 followOffset{0}, goToOffset{0};
    bool m_turning = false;
    bool m_celebrating = false;
};

}  // namespace Sirenford
