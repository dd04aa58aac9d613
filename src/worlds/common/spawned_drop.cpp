/*
 * Moves one drop each frame and, on every third frame, tests whether it has left the screen and
 * hands it back to its maker.
 */
#include "worlds/common/spawned_drop.h"

#include "engine/physics/collider.h"
#include "framework/input/screen_info.h"
#include "worlds/common/rain_maker.h"

using namespace Engine;
namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace DM {
namespace {

constexpr int kFramesBetweenLooks = 3;

}  // namespace

void SpawnedDrop::Describe(Type<SpawnedDrop>& type) {
    type.Field("speed", &SpawnedDrop::speed);
    type.Field("gravityForce", &SpawnedDrop::gravityForce);
}
ENGINE_REGISTER(SpawnedDrop);

void SpawnedDrop::Start() {
    m_col = GetComponent<Collider>();
    ScreenInfo::Calculate();
}

void SpawnedDrop::Update() {
    m_time += Time::Delta();
    Vec3 step = -GetTransform().Up() * speed * Time::Delta();
    // Only the vertical part grows with time: at speed 2, untilted, half a second gives 2 * 0.5 *
    // 9.8 = 9.8 units a second.
    step.y *= m_time * gravityForce;
    GetTransform().Translate(step);

    m_tick = (m_tick + 1) % kFramesBetweenLooks;
    if (m_tick != 0 || !rainMaker || ScreenInfo::IsInsideScreen(*m_col, false)) return;
    // The pool uses this drop again, and Release does not reset the fall time.
    m_time = 0;
    rainMaker->ResetDrop(*this);
}

}  // namespace DM
