#include "worlds/dunmarrow/driving/vehicle/digging_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/render/trail_renderer.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kStartDelay = 0.0845f;
constexpr char kHideTunnel[] = "HideTunnel";
constexpr float kTunnelLingerSeconds = 3;

}  // namespace

void DiggingController::Describe(Type<DiggingController>& type) { type.Field("car", &DiggingController::car); }
ENGINE_REGISTER(DiggingController);

void DiggingController::Start() {
    rend = GetComponent<TrailRenderer>();
    bc = GetComponent<BoxCollider>();
    bc->SetTrigger(true);
    CallAfter(kStartDelay, [this] { LateStart(); });
}

void DiggingController::LateStart() {
    if (rend) rend->SetEnabled(false);
    if (!car) car = Managers::DataDunmarrow::GetCar();
    initialized = true;
}

// Not only on entering: a vehicle that fell into the soil starts to dig once it has landed there.
void DiggingController::OnTriggerStay(Collider& other) {
    if (!initialized || other.Layer() != Constants::Layers::DiggingCarLayer) return;
    m_zone = other;
    if (!std::exchange(m_inSoil, true)) ShowTunnel();
    if (car && car->groundedAfterDigging) car->OnDiggingEnter();
}

// Not by the trigger's exit, which also comes when the vehicle turns round and its box has no width for a moment.
void DiggingController::FixedUpdate() {
    if (!m_inSoil || (car && car->IsChangingScale())) return;
    if (!m_zone || !m_zone->ActiveAndEnabled() || !bc->Touches(*m_zone)) LeaveZone();
}

void DiggingController::ShowTunnel() {
    if (!rend) return;
    CancelCalls(kHideTunnel);
    rend->SetEnabled(true);
    rend->emitting = true;
}

void DiggingController::LeaveZone() {
    m_inSoil = false;
    if (rend) {
        rend->emitting = false;
        CallAfter(kHideTunnel, rend->time + kTunnelLingerSeconds, [this] { rend->SetEnabled(false); });
    }
    if (!car || !car->isDigging) return;
    car->OnDiggingExit();
    const bool leftForwards = m_zone && GetTransform().Position().x > m_zone->GetTransform().Position().x;
    if (car->isPNJ && leftForwards) bc->SetEnabled(false);
}

}  // namespace DM
