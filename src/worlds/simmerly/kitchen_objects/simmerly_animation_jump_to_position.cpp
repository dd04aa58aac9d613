/*
 * Moves the object to its target in a single arc, optionally spinning it, and calls
 * CallOnAnimationFinished at the end of the sequence.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_animation_jump_to_position.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kSpinShare = 0.5f;  ///< of the hop's time that the spin takes
constexpr float kSpinDegrees = 360;

}  // namespace

void SimmerlyAnimationJumpToPosition::Describe(Type<SimmerlyAnimationJumpToPosition>& type) {
    using Self = SimmerlyAnimationJumpToPosition;
    type.Base<SimmerlyObjectAnimationBase>();
    type.Field("targetPosition", &Self::targetPosition);
    type.Field("duration", &Self::duration);
    type.Field("jumpForce", &Self::jumpForce);
    type.Field("do360Rotation", &Self::do360Rotation);
}
ENGINE_REGISTER(SimmerlyAnimationJumpToPosition);

void SimmerlyAnimationJumpToPosition::PlayAnimation() {
    // Without a target it still reports the end, so that whatever waits for the hop can go on.
    if (!targetPosition) {
        Log::Error("target position is null ({})", Path());
        return CallOnAnimationFinished();
    }
    Sequence hop =
        Tweens::NewSequence(this).Append(Tweens::Jump(this, targetPosition->Position(), jumpForce, 1, duration));
    if (do360Rotation) {
        // Placed at 0, the spin runs along with the hop. At a duration of 1.2 it takes 0.6 s, so
        // it is over before landing and does not hold back the finish call.
        hop.Insert(0,
                   Tweens::RotateByWorld(this, Vec3(0, 0, kSpinDegrees), duration * kSpinShare).Easing(Ease::InSine));
    }
    hop.Call(this, &SimmerlyAnimationJumpToPosition::CallOnAnimationFinished);
}

}  // namespace SIMMERLY
