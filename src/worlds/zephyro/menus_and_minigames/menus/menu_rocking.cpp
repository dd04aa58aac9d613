#include "worlds/zephyro/menus_and_minigames/menus/menu_rocking.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kRockAngle = 15;   // degrees from one side to the other
constexpr float kRockSeconds = 2;  // each way

}  // namespace

void StartMenuRocking(Transform& rocked) {
    if (Tweens::IsTweening(rocked)) return;
    rocked.SetLocalEulerAngles({0, 0, -kRockAngle / 2});
    Tweens::RotateByWorld(rocked, {0, 0, kRockAngle}, kRockSeconds).Easing(Ease::InOutSine).PingPong();
}

}  // namespace ZEPHYRO
