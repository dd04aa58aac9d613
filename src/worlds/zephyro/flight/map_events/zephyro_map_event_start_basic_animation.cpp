/*
 * Introduces a mission by holding the plane still, sending the camera to a view between mission
 * and plane, and playing the character's jump. The plane is then let in at double speed, and the
 * camera's place and size follow its remaining distance rather than a clock. Sweep runs this as a
 * routine across frames and steers camera and plane through shared runtime values. It puts the
 * plane's speed back to 1 before it reports the finish.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_start_basic_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kFarShare = 0.33f;  // of the way from the mission to the plane
constexpr float kSweepMoveSmoothTime = 0.75f;
constexpr float kSweepSizeSmoothTime = 0.5f;
constexpr float kCameraArrived = 1.5f;  // units
constexpr float kMaxCameraWaitSeconds = 5;
constexpr float kDrawInMultiplier = 2;
constexpr float kDrawInSeconds = 0.2f;
constexpr float kArrivedShare = 0.05f;  // of the sweep's distance
constexpr float kOutlineAlpha = 0.66f;
constexpr float kOutlineTurn = 50;

}  // namespace

void ZephyroMapEventStartBasicAnimation::Describe(Type<ZephyroMapEventStartBasicAnimation>& type) {
    using Self = ZephyroMapEventStartBasicAnimation;
    type.Base<ZephyroMapEventAnimation>();
    type.Field("useAsyncAnimation", &Self::useAsyncAnimation);
    type.Field("startAnimationCameraPosition", &Self::startAnimationCameraPosition);
    type.Field("customPlayerFocusAnimationPosition", &Self::customPlayerFocusAnimationPosition);
    type.Field("outlineObjectSound", &Self::outlineObjectSound);
    type.Field("camMoveSmoothTime", &Self::camMoveSmoothTime);
    type.Field("camPlayerFocusTargetSize", &Self::camPlayerFocusTargetSize);
    type.Field("startAnimationDelay", &Self::startAnimationDelay);
    type.Field("playerJumpDelay", &Self::playerJumpDelay);
    type.Field("stopPlayerAtStartAnim", &Self::stopPlayerAtStartAnim);
    type.Operation("OnMainCharacterFinished", &Self::OnMainCharacterFinished);
    type.Operation("TweenVoid", &Self::TweenVoid);
}
ENGINE_REGISTER(ZephyroMapEventStartBasicAnimation);

void ZephyroMapEventStartBasicAnimation::PlayInternal(Finished onFinished) {
    m_isPlaying = true;
    StartRoutine(Sweep(onFinished));
}

Routine ZephyroMapEventStartBasicAnimation::Sweep(Finished onFinished) {
    const auto& event = *MapEvent;
    const auto launcher = event.Launcher();
    if (!launcher || !launcher->CameraModules || !launcher->PlayerModules) {
        onFinished();
        co_return;
    }
    const auto& camera = *launcher->CameraModules;
    const auto& plane = *launcher->PlayerModules;
    const auto positioner = event.camCurrentPosition;
    const auto planeAt = [&plane] {
        return plane.CurrentWorldPosition ? plane.CurrentWorldPosition->value() : Vec3(0);
    };
    // Divisor for x, so it must not be zero. A plane 30 units from the target with a distance of
    // 40 gives x = 0.75, and x falls towards 0 as it arrives.
    const float d = launcher->xDistanceToPlaceCamera;
    const Vec3 target = launcher->positionToGo ? launcher->positionToGo->Position() : event.GetTransform().Position();
    const float farSize = launcher->camStartAnimationSize;
    const float eventSize = event.duringGameplayEventCamTargetSize;
    const Vec3 eventView = event.duringEventCamPosition->Position();
    // With the event view at x = 100 and the plane at 0, the far view lies at 67. It is worked out
    // once, before the plane is stopped, and stays fixed for the sweep.
    const Vec3 farView = Lerp(eventView, planeAt(), kFarShare);
    float x = std::abs(planeAt().x - target.x) / d;

    // Target, size and smoothing are set before following is switched off, so the camera already
    // has somewhere to go when it leaves the plane.
    positioner->SetPosition(farView);
    if (camera.CustomTargetPosition) camera.CustomTargetPosition->Set(positioner->Position());
    if (camera.TargetSize) camera.TargetSize->SetRuntimeValue(farSize);
    if (camera.SmoothMovementTime) camera.SmoothMovementTime->SetRuntimeValue(kSweepMoveSmoothTime);
    if (camera.SmoothSizeTime) camera.SmoothSizeTime->SetRuntimeValue(kSweepSizeSmoothTime);
    SetFlag(camera.IsFollowingPlayer, false);
    // Holds the plane until the tween below lets it go. An exit added between here and the end
    // would have to restore the speed.
    if (plane.SpeedMultiplier) plane.SpeedMultiplier->SetRuntimeValue(0);

    // A camera that cannot get there holds the plane no longer than this.
    const float giveUp = Time::Now() + kMaxCameraWaitSeconds;
    const auto cameraAt = [&camera] {
        return camera.CurrentWorldPosition ? camera.CurrentWorldPosition->value() : Vec3(0);
    };
    // Compared in two dimensions, so the camera's depth does not count as distance.
    while (Distance(Vec2(cameraAt()), Vec2(positioner->Position())) > kCameraArrived && Time::Now() < giveUp)
        co_await NextFrame();

    // Not awaited: the jump runs from 0.4 to 1.4 seconds, and the plane is released at 1.2,
    // shortly before it ends.
    PlayJumpSequence(1, 0.2f);
    co_await Seconds(1.2f);
    if (plane.SpeedMultiplier) {
        const auto speed = plane.SpeedMultiplier;
        // The callback keeps its own copy of speed, because it runs on later frames, after this
        // block has ended.
        Tweens::Between(this, speed->value(), kDrawInMultiplier, kDrawInSeconds, [speed](float value) {
            speed->SetRuntimeValue(value);
        }).Easing(Ease::InSine);
    }
    while (x > kArrivedShare) {
        x = std::abs(planeAt().x - target.x) / d;
        // From a far size of 20 to an event size of 10, x = 0.25 gives 20 + 0.75 * -10 = 12.5.
        // Above x = 1 the size goes on growing while the position is held at the far view; the max
        // below stops it from falling under the event size.
        const float size = farSize + (1 - x) * (eventSize - farSize);
        positioner->SetPosition(eventView + (farView - eventView) * std::clamp(x, 0.f, 1.f));
        if (camera.CustomTargetPosition) camera.CustomTargetPosition->Set(positioner->Position());
        if (camera.TargetSize) camera.TargetSize->SetRuntimeValue(std::max(size, eventSize));
        co_await NextFrame();
    }
    co_await Seconds(0.4f);
    TweenTool();
    co_await Seconds(0.6f);
    if (plane.SpeedMultiplier) plane.SpeedMultiplier->SetRuntimeValue(1);
    // Cleared before the callback, so code run by onFinished finds the animation no longer
    // playing.
    m_isPlaying = false;
    onFinished();
}

// Starts the sequence and returns it without waiting. With a duration of 1 and a delay of 0.2, the
// outline appears at 0.2 seconds, the jump starts at 0.4 and the outline fades from 2.2. A missing
// outline or jump is left out.
Sequence ZephyroMapEventStartBasicAnimation::PlayJumpSequence(float jumpDuration, float startDelay) {
    const auto outline = MapEvent->outlinerRenderer;
    if (outline) {
        outline->color.a = 0;
        outline->Owner().SetActive(true);
    }
    PlayCharacterSound(&CarCharacterAnimation::eventStartedSound, jumpDuration * 0.5f);
    Sequence sequence = Tweens::NewSequence(this).Wait(startDelay);
    sequence.Call(this, [this] {
        jumpSound.Play();
        jumpSound.Play(0.5f);
    });
    if (const Tween jump = JumpCharacter(2, jumpDuration)) sequence.Insert(2 * startDelay, jump);
    if (outline) {
        const Vec3 scale = outline->GetTransform().LocalScale();
        sequence.Insert(startDelay, Tweens::Fade(outline, kOutlineAlpha, 0.2f).Easing(Ease::InOutSine))
            .Insert(startDelay, Tweens::RotateBy(outline, kOutlineTurn, 3))
            .Insert(startDelay, Tweens::Scale(outline, scale * 1.25f, 1.5f).Easing(Ease::OutElastic, 0.75f))
            .Insert(jumpDuration + startDelay + 1, Tweens::Fade(outline, 0, 0.2f).Easing(Ease::InOutSine));
        outlineObjectSound.Play(startDelay);
    }
    return sequence;
}

// Picks the first focus available: the custom position, then the player's current one, then the
// camera's own place, which leaves it where it is.
void ZephyroMapEventStartBasicAnimation::OnMainCharacterFinished() {
    const Vec3 focus = customPlayerFocusAnimationPosition ? customPlayerFocusAnimationPosition->Position()
                       : MapEvent->Modules && MapEvent->Modules->CurrentPlayerPosition
                           ? MapEvent->Modules->CurrentPlayerPosition->value()
                           : MapEvent->camCurrentPosition->Position();
    MapEvent->camCurrentPosition->SetPosition(focus);
    MapEvent->camCurrentTargetSize = camPlayerFocusTargetSize;
    TweenVoid();
}

}  // namespace ZEPHYRO
