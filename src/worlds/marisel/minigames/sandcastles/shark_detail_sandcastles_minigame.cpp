/*
 * Raises the shark on a tap, plays its peek and lowers it again. m_moving is set by the tap and
 * cleared only when the way down has ended, so taps in between start nothing.
 */
#include "worlds/marisel/minigames/sandcastles/shark_detail_sandcastles_minigame.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kMoveSeconds = 0.5f;

}  // namespace

void SharkDetailSandcastlesMinigame::Describe(Type<SharkDetailSandcastlesMinigame>& type) {
    using Self = SharkDetailSandcastlesMinigame;
    type.Field("animationTime", &Self::animationTime);
    type.Field("hideAfterTime", &Self::hideAfterTime);
    type.Field("upPosition", &Self::upPosition);
    type.Field("skeleton", &Self::skeleton);
    type.Field("peekAnimation", &Self::peekAnimation);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Check([](const Self& self, Checker& checker) {
        if (!self.skeleton || self.peekAnimation.empty()) return;
        self.skeleton->CheckAnimation(checker, self.peekAnimation);
        self.skeleton->CheckAnimation(checker, self.idleAnimation);
    });
}
ENGINE_REGISTER(SharkDetailSandcastlesMinigame);

bool SharkDetailSandcastlesMinigame::OnTapOnObject(Vec3 /*worldPos*/) {
    if (m_moving) return true;
    m_moving = true;
    // The target is a local position, not an offset, and MoveDown goes to the local origin, so
    // that is where the shark has to rest.
    QY::Tween::LaunchMoveLocal(this, Vec3(0, upPosition, 0), kMoveSeconds).Easing(Ease::InOutSine);
    if (skeleton && !peekAnimation.empty()) {
        skeleton->SetAnimation(0, peekAnimation, false);
        skeleton->AddAnimation(0, idleAnimation, true);
    }
    // The wait starts together with the rise: of the default 1 second, 0.5 go into rising and 0.5
    // are spent at the top.
    Tweens::NewSequence(this).Wait(hideAfterTime).Call(this, &SharkDetailSandcastlesMinigame::MoveDown);
    return true;
}

void SharkDetailSandcastlesMinigame::MoveDown() {
    QY::Tween::LaunchMoveLocal(this, Vec3(0), kMoveSeconds, {this, &SharkDetailSandcastlesMinigame::SetNotMoving})
        .Easing(Ease::InOutSine);
}

}  // namespace WX
