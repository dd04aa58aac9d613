/*
 * Plays a scripted tween on a prop when it is tapped or the player touches it, and moves an eye
 * towards a target. Taps and trigger contacts both lead to Animate, which shuts itself off through
 * animationAllowed until the tween carrying the done callback gives it back. A floating number may
 * be borrowed from the map's pool along the way, on a timetable worked out from the same
 * animationTime. The eye is independent of this: it remembers its resting place in Start and steps
 * from there in every Update.
 */
#include "worlds/marisel/map/scenery/animate_on_player_trigger_entered.h"

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kNumberFade = 0.25f;                      // seconds
constexpr float kNumberRise = 2.5f;                       // local units
// A turn is one pass, while the types that go there and back take about two, so their number stays
// up longer.
constexpr float kRotationLife = 0.9f, kOtherLife = 1.9f;  // of the animation's time

}  // namespace

void AnimateOnPlayerTriggerEntered::Describe(Type<AnimateOnPlayerTriggerEntered>& type) {
    using Self = AnimateOnPlayerTriggerEntered;
    type.Field("animationType", &Self::animationType);
    type.Field("goToAnimate", &Self::goToAnimate);
    type.Field("animationTargetValue", &Self::animationTargetValue);
    type.Field("secondAnimationTargetValue", &Self::secondAnimationTargetValue);
    type.Field("animationTime", &Self::animationTime);
    type.Field("repeatTimes", &Self::repeatTimes);
    type.Field("showNumber", &Self::showNumber);
    type.Field("number", &Self::number);
    type.Field("numberLocalPos", &Self::numberLocalPos);
    type.Field("numberLocalScale", &Self::numberLocalScale);
    type.Field("inheritColor", &Self::inheritColor);
    type.Field("color", &Self::color);
    type.Field("soundToPlay", &Self::soundToPlay);
    type.Field("pitch", &Self::pitch);
    type.Operation("Animate", &Self::Animate);
}
ENGINE_REGISTER(AnimateOnPlayerTriggerEntered);

void AnimateOnPlayerTriggerEntered::Start() {
    allowTouch = true;
    // As a trigger the circle reports contacts through OnTriggerEnter instead of pushing bodies
    // away.
    if (const auto circle = GetComponent<CircleCollider>()) circle->SetTrigger(true);
    if (!goToAnimate) goToAnimate = &Owner();
}

bool AnimateOnPlayerTriggerEntered::OnTapOnObject(Vec3) {
    Animate();
    // The tap is answered with true even when Animate turned it down because a tween is still
    // running.
    return true;
}

void AnimateOnPlayerTriggerEntered::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Constants::Layers::player) Animate();
}

// Shared by the types that honour repeatTimes. A value of 0 gives PingPong(1), 2 gives
// PingPong(3), and -1 never ends.
Tween AnimateOnPlayerTriggerEntered::Ending(Tween tween) const {
    return tween.Easing(Ease::InOutSine).PingPong(repeatTimes == -1 ? kForever : repeatTimes + 1);
}

void AnimateOnPlayerTriggerEntered::Animate() {
    if (!animationAllowed || !goToAnimate) return;
    // Closed before anything starts, so a second tap or touch during the tween can't stack another
    // on top and shift the prop from its place.
    animationAllowed = false;
    if (!soundToPlay.empty()) {
        if (const auto handle = QY::SoundManager::PlaySound(soundToPlay, false, true)) handle->SetPitch(pitch);
    }
    if (showNumber) ShowNumber();
    // Each case hands this to exactly one of its tweens. A new case must do the same, or the prop
    // plays once and never again.
    const Callback<> done{this, &AnimateOnPlayerTriggerEntered::AllowAnimation};
    Transform& moved = goToAnimate->GetTransform();
    const Vec3 own = GetTransform().LocalPosition();
    switch (animationType) {
        case ScriptedAnimationType::Rotation:
            QY::Tween::Launch(
                Tweens::RotateBy(goToAnimate, Vec3(0, 0, animationTargetValue), animationTime).Easing(Ease::InOutSine),
                done);
            break;
        case ScriptedAnimationType::Scale:
            QY::Tween::Launch(
                Ending(Tweens::Scale(goToAnimate, GetTransform().LocalScale() * animationTargetValue, animationTime)),
                done);
            break;
        case ScriptedAnimationType::Jump:
            QY::Tween::Launch(Ending(Tweens::MoveLocalY(goToAnimate, own.y + animationTargetValue, animationTime)),
                              done);
            break;
        case ScriptedAnimationType::RotationAndJump:
            // The turn waits 0.25 and lasts 1.75 of animationTime, so with a time of 1 it ends at
            // 2 seconds, as a single jump up and down does. The jump carries the callback.
            QY::Tween::Launch(Tweens::RotateBy(goToAnimate, Vec3(0, 0, animationTargetValue), 1.75f * animationTime)
                                  .Easing(Ease::InOutSine)
                                  .Delay(0.25f * animationTime));
            QY::Tween::Launch(
                Ending(Tweens::MoveLocalY(goToAnimate, own.y + secondAnimationTargetValue, animationTime)), done);
            break;
        case ScriptedAnimationType::MoveForwardInCircle:
            QY::Tween::Launch(
                Tweens::MoveLocalX(goToAnimate, moved.LocalPosition().x + animationTargetValue, animationTime)
                    .Easing(Ease::InOutSine)
                    .PingPong(1),
                done);
            // Half the distance in half the time: for a target value of 4 and a time of 1, X heads
            // for +4 in 1 second while Y heads for +2 in 0.5.
            QY::Tween::Launch(
                Tweens::MoveLocalY(goToAnimate, moved.LocalPosition().y + animationTargetValue / 2, animationTime / 2)
                    .Easing(Ease::InOutSine)
                    .PingPong(1));
            QY::Tween::Launch(Tweens::RotateBy(goToAnimate, Vec3(0, 0, -360), animationTime).Easing(Ease::InOutSine));
            break;
    }
}

void AnimateOnPlayerTriggerEntered::ShowNumber() {
    const auto pools = MapPoolableObjects::Instance();
    if (!pools) return;
    // The number's own text is the pool's key, so 7 asks for "7". A number the pool can't give is
    // left out and the animation goes on without it.
    go = pools->Get(std::to_string(number));
    if (!go) return;
    Transform& placed = go->GetTransform();
    placed.SetPosition(GetTransform().Position() + Vec3(numberLocalPos, 0));
    placed.SetLocalScale(numberLocalScale);
    // The colour set on the prop is also the fallback when it should inherit one but has no
    // sprite.
    Color tint = color;
    if (inheritColor) {
        if (const auto sprite = GetComponent<SpriteRenderer>()) tint = sprite->color;
    }
    if (const auto text = go->GetComponent<TextRenderer>()) {
        text->sortingLayer = SortingLayer::Effects;
        // Starts clear, whatever alpha the pooled object came back with, so that the fade to 1 can
        // be seen.
        text->color = WithAlpha(tint, 0);
    }
    Tweens::FadeObject(*go, 1, kNumberFade).Easing(Ease::InSine);
    // With animationTime 1 a turn gives a life of 0.9: the rise ends at 0.89, the fade out runs
    // from 0.64 to 0.89, and the release comes at 0.9. Both tweens must end before the release, or
    // they would go on moving an object that someone else may have taken.
    const float life = (animationType == ScriptedAnimationType::Rotation ? kRotationLife : kOtherLife) * animationTime;
    Tweens::MoveLocalY(go, placed.LocalPosition().y + kNumberRise, life - 0.01f);
    Tweens::FadeObject(*go, 0, kNumberFade).Easing(Ease::InSine).Delay(life - 0.26f);
    MapPoolableObjects::ReleaseAfterTime(go, life);
}

void EyeLookAtPlayer::Describe(Type<EyeLookAtPlayer>& type) {
    type.Field("lookAtFinger", &EyeLookAtPlayer::lookAtFinger);
    type.Field("rotationVectorForce", &EyeLookAtPlayer::rotationVectorForce);
    type.Field("speedStep", &EyeLookAtPlayer::speedStep);
    type.Field("minDistanceToUpdate", &EyeLookAtPlayer::minDistanceToUpdate);
}
ENGINE_REGISTER(EyeLookAtPlayer);

void EyeLookAtPlayer::Start() { m_startLocalPos = GetTransform().LocalPosition(); }

void EyeLookAtPlayer::Update() {
    Vec3 target{0};
    if (lookAtFinger) {
        const auto touch = QY::TouchManager::Instance();
        // The last finger position is kept after the touch ends, so the eye goes on looking there.
        // SetLookAtPosition writes the same field, and a long touch overrides it.
        if (touch && touch->IsUsingLongTouch()) m_manualLookAtPos = touch->GetLongTouchPosition();
        target = m_manualLookAtPos;
    } else if (const auto player = Manager::PlayerControllerMarisel::Transform()) {
        target = player->Position();
    }
    Transform& eye = GetTransform();
    const auto parent = eye.Parent();
    // Nearness is measured from the parent, which doesn't shift as the eye moves about; the eye's
    // own position would make the distance change with each step.
    const Vec2 from = parent ? Vec2(parent->Position()) : Vec2(eye.Position());
    if (Distance(Vec2(target), from) < minDistanceToUpdate) {
        // A target this close sends the eye back to rest.
        return eye.SetLocalPosition(MoveTowards(eye.LocalPosition(), m_startLocalPos, speedStep));
    }
    const Vec2 direction = Normalized(Vec2(target) - Vec2(eye.Position()));
    // The eye aims at a point rotationVectorForce away from rest, however far the target is. With
    // a force of 1 and a target 3 right and 4 up, that is 0.6 right and 0.8 up. speedStep then
    // caps each frame's move: at 0.1 a whole unit takes ten frames.
    const Vec2 lookAt = Vec2(m_startLocalPos) + rotationVectorForce * direction;
    eye.SetLocalPosition(MoveTowards(eye.LocalPosition(), Vec3(lookAt, 0), speedStep));
}

}  // namespace WX
