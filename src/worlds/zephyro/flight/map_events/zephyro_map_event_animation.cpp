/*
 * Runs the shared part of a mission's start or ending around the PlayInternal of a subclass. Start
 * looks for the mission among the parents and hides the extra object; Play then sets the camera's
 * smoothing, grows that object back, hands the finish callback to PlayInternal and raises the
 * cinematic bands. The mission, its modules and its launcher may each be absent, and the steps
 * that need them are then skipped.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_animation.h"

#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kLeastSmoothTime = 0.5f;
constexpr float kJumpPower = 1;

}  // namespace

void ZephyroMapEventAnimation::Describe(Type<ZephyroMapEventAnimation>& type) {
    using Self = ZephyroMapEventAnimation;
    type.Field("MapEvent", &Self::MapEvent);
    type.Field("camSmoothTime", &Self::camSmoothTime);
    type.Field("camSizeSmoothTime", &Self::camSizeSmoothTime);
    type.Field("camAnimationTargetSize", &Self::camAnimationTargetSize);
    type.Field("animationExtraTransform", &Self::animationExtraTransform);
    type.Field("extraTransformAnimationTime", &Self::extraTransformAnimationTime);
    type.Field("extraTransformAnimationDelay", &Self::extraTransformAnimationDelay);
    type.Field("jumpSound", &Self::jumpSound);
}
ENGINE_REGISTER(ZephyroMapEventAnimation);

void ZephyroMapEventAnimation::Start() {
    // A mission assigned beforehand is kept; the search only fills an empty reference.
    if (!MapEvent) MapEvent = GetComponentInParent<ZephyroMapMainEventBase>();
    if (animationExtraTransform) {
        // The scale must be read before it is set to zero, since Play grows the object back to
        // this stored value.
        m_transformExtraStartScale = animationExtraTransform->LocalScale();
        animationExtraTransform->SetLocalScale(0);
    }
    // Comes last so that an override of OnStart can already use MapEvent.
    OnStart();
}

void ZephyroMapEventAnimation::Play(Finished onFinished) {
    if (MapEvent && MapEvent->Modules) {
        const auto& modules = *MapEvent->Modules;
        if (modules.CameraSmoothTime)
            modules.CameraSmoothTime->SetRuntimeValue(std::max(camSmoothTime, kLeastSmoothTime));
        if (modules.CameraSmoothSizeTime)
            modules.CameraSmoothSizeTime->SetRuntimeValue(std::max(camSizeSmoothTime, kLeastSmoothTime));
    }
    if (animationExtraTransform) {
        Tweens::Scale(animationExtraTransform, m_transformExtraStartScale, extraTransformAnimationTime)
            .Easing(Ease::OutSine)
            .Delay(extraTransformAnimationDelay);
    }
    // The callback passes to the subclass, which owes the one call. The default PlayInternal makes
    // it at once, before the bands are raised below.
    PlayInternal(onFinished);
    if (MapEvent && MapEvent->Launcher()) Raise(MapEvent->Launcher()->showCinematicBands);
}

void ZephyroMapEventAnimation::Stop() {
    // Pending work can sit in routines, delayed calls or tweens, so each of the three is ended.
    StopAllRoutines();
    CancelCalls();
    Tweens::Kill(this);
}

Tween ZephyroMapEventAnimation::TweenTool() {
    if (!MapEvent) return {};
    using Tool = ZephyroMapMainEventBase::EventTool;
    using Head = ZephyroKinematicToolController::ToolType;
    // A controller that is missing gives an empty Tween, as do a missing mission and a tool
    // without a case below.
    const auto arm = PlayerControllerZephyro::KinematicTool();
    const auto equip = [&arm](Head head) { return arm ? arm->DOEnableToolAnimation(head) : Tween(); };
    const auto rope = PlayerControllerZephyro::RopeTool();
    const auto letDown = [&rope](bool vacuum) { return rope ? rope->DOEnableToolAnimation(vacuum) : Tween(); };
    switch (MapEvent->tool) {
        case Tool::KHand:
            return equip(Head::Hand);
        case Tool::KHammer:
            return equip(Head::Hammer);
        case Tool::KDrill:
            return equip(Head::Drill);
        case Tool::KPunch:
            return equip(Head::Punch);
        case Tool::GGun:
            if (const auto gun = PlayerControllerZephyro::GunTool()) return gun->DOEnableToolAnimation();
            return {};
        case Tool::RVacuum:
            // The rope tool tells its two heads apart by one flag: true for the vacuum, false for
            // the magnet.
            return letDown(true);
        case Tool::RMagnet:
            return letDown(false);
        default:
            return {};
    }
}

void ZephyroMapEventAnimation::PlayCharacterSound(SoundString CarCharacterAnimation::* sound, float delay) const {
    // A mission whose character has not loaded goes on without its voice.
    if (MapEvent && MapEvent->CharacterAnimator()) ((*MapEvent->CharacterAnimator()).*sound).Play(delay);
}

Tween ZephyroMapEventAnimation::JumpCharacter(int jumps, float seconds) const {
    if (!MapEvent || !MapEvent->mainCharacterTransform) return {};
    const auto character = MapEvent->mainCharacterTransform;
    // The target is the character's present local position, so it lands where it took off.
    return Tweens::JumpLocal(character, character->LocalPosition(), kJumpPower, jumps, seconds);
}

}  // namespace ZEPHYRO
