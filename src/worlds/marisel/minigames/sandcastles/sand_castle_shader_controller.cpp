/*
 * Hands a clip height to its own renderer and to the secondary ones through one shader property. A
 * change made to yCastleAmount from outside reaches them in the next Update, while SetYPosition,
 * which the tween in AnimateCastle calls at every step, writes at once.
 */
#include "worlds/marisel/minigames/sandcastles/sand_castle_shader_controller.h"

#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace {

const PropertyId kYClip("_YClip");

}  // namespace

void SandCastleShaderController::Describe(Type<SandCastleShaderController>& type) {
    using Self = SandCastleShaderController;
    type.Field("secondaryRenderers", &Self::secondaryRenderers);
    type.Field("yCastleAmount", &Self::yCastleAmount);
    type.Field("startHidden", &Self::startHidden);
}
ENGINE_REGISTER(SandCastleShaderController);

void SandCastleShaderController::Start() { rend = GetComponent<Renderer>(); }

void SandCastleShaderController::Update() {
    // lastYCastle starts at -1, outside the range of 0 to 1, so the first frame writes even a
    // height of 0.
    if (yCastleAmount == lastYCastle) return;
    if (!rend) {
        Log::Error("No sprite renderer found for sandcastle ({})", Path());
        return;
    }
    UpdateYPosition();
    lastYCastle = yCastleAmount;
}

void SandCastleShaderController::UpdateYPosition() {
    if (rend) rend->properties.SetFloat(kYClip, yCastleAmount);
    for (const auto& other : secondaryRenderers) {
        if (other) other->properties.SetFloat(kYClip, yCastleAmount);
    }
}

void SandCastleShaderController::SetYPosition(float y) {
    yCastleAmount = y;
    UpdateYPosition();
}

// The height grows evenly: with a time of 2 seconds it stands at 0.5 one second after the delay.
void SandCastleShaderController::AnimateCastle(float time, float delay, std::function<void()> onComplete) {
    QY::Trace("Debug", "ANIMATING");
    QY::Trace("Debug", "delay: {}", delay);
    QY::Tween::Launch(
        Tweens::Between(this, 0.f, 1.f, time, [this](float y) { SetYPosition(y); }).Easing(Ease::Linear).Delay(delay),
        {this, [onComplete = std::move(onComplete)] {
             if (onComplete) onComplete();
         }});
}
