/*
 * Starts a tween on a tap and ignores further taps until it is done. Each class keeps the handle
 * of its last tween for that test, and returns true even for a tap that it ignores.
 */
#include "components/tweens/tap_reactions.h"

#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

using namespace Engine;

ENGINE_REGISTER(PlayTweenAnimationOnTouch);

bool PlayTweenAnimationOnTouch::OnTapOnObject(Vec3) {
    if (!m_run.IsDone()) return true;
    const Ref<TweenPlayer> player = GetComponent<TweenPlayer>();
    // Set ahead of Play, so that they hold for this run.
    player->autoPlay = player->kept = false;
    player->Play();
    m_run = player->GetTween();
    return true;
}

void PlayFastAnimationOnClicked::Describe(Type<PlayFastAnimationOnClicked>& type) {
    type.Field("animationType", &PlayFastAnimationOnClicked::animationType);
    type.Field("time", &PlayFastAnimationOnClicked::time);
}
ENGINE_REGISTER(PlayFastAnimationOnClicked);

bool PlayFastAnimationOnClicked::OnTapOnObject(Vec3) {
    // The turn is relative, and 360 degrees bring the object back to the rotation it began with.
    if (m_spin.IsDone()) m_spin = Tweens::RotateByWorld(this, kForward * 360.f, time).Easing(Ease::InOutSine);
    return true;
}
