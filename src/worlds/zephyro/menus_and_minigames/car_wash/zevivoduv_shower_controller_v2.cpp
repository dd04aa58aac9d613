/*
 * Runs the rinsing stage: a held finger turns on the water and its sound, the head is steered
 * towards it, and falling drops are tested against the roller's visible bubbles. The touch
 * callbacks record the finger and switch the rain, FixedUpdate rinses and moves the head, and
 * LateUpdate stretches the arm to where the head ended up. canUseTool gates the work: a reset
 * clears it and the end of the slide-in sets it. The bubbles belong to the roller, which is
 * reached through the controller found at the root of the hierarchy.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_shower_controller_v2.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_manager.h"
#include "worlds/common/car_wash.h"
#include "worlds/common/rain_maker.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_minigame_controller_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_object_to_clean_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_rollcleaner_v2.h"

using namespace Engine;

namespace {

using Shower = ZevivoduvShowerControllerV2;

constexpr float kComeDownSeconds = 0.75f;
constexpr float kGoUpSeconds = 1.5f;
constexpr float kSoundGlideSeconds = 0.5f;
// Counted in physics steps: tick goes 1, 2, 3, and the third step rinses and sets it back to 0, so
// the comparison of drops with bubbles costs a third of what it would on each step.
constexpr int kStepsBetweenRinses = 3;
constexpr float kFirstReactionAtMost = 0.7f;  // seconds already counted at the touch
constexpr float kReactionSeconds = 0.5f;
constexpr int kSoundChance = 20;  // percent
constexpr int kHappyChance = 40;
constexpr float kMostSoundDelay = 0.1f;
constexpr float kHeadTurn = 90;  // degrees: the head hangs down from the arm

}  // namespace

void Shower::Describe(Type<Shower>& type) {
    type.Field("startPoint", &Shower::startPoint).Required();
    type.Field("showerMover", &Shower::showerMover).Required();
    type.Field("minXBasePos", &Shower::minXBasePos);
    type.Field("maxXBasePos", &Shower::maxXBasePos);
    type.Field("headSprite", &Shower::headSprite).Required();
    type.Field("lastChain", &Shower::lastChain);
    type.Field("rainMaker", &Shower::rainMaker).Required();
    type.Field("outsideYPosition", &Shower::outsideYPosition);
    type.Field("autoMaxDistance", &Shower::autoMaxDistance);
    type.Field("showerMoveSpeed", &Shower::showerMoveSpeed);
    type.Field("maxDistance", &Shower::maxDistance);
    type.Field("autoCleanMaxParticles", &Shower::autoCleanMaxParticles);
    type.Field("tweenMultiply", &Shower::tweenMultiply);
    type.Field("tweenTime", &Shower::tweenTime);
    type.Field("canUseTool", &Shower::canUseTool);
    type.Field("controller", &Shower::controller);
    type.Field("m_movingTool", &Shower::m_movingTool);
}
ENGINE_REGISTER(Shower);

// The layout must be read before the reset at the end lifts the shower to outsideYPosition:
// m_startPos is the place TweenToStartPosition later brings it back to.
void Shower::Wake() {
    m_rb2D = showerMover->GetComponent<RigidBody>();
    // Measured in three dimensions because MoveHead limits the reach in 3D too, while m_armReach
    // below is flat, like the length StretchArm compares it with.
    if (autoMaxDistance) maxDistance = Distance(startPoint->Position(), showerMover->Position());
    m_startPos = GetTransform().Position();
    m_headStartingScale = headSprite->GetTransform().LocalScale();
    m_armReach = Distance(Vec2(startPoint->Position()), Vec2(showerMover->Position()));
    if (lastChain) m_armScale = lastChain->LocalScale().y;
    ResetToInitialState();
}

// The controller on the root replaces whatever the scene had put in the field. The loop is started
// here once and afterwards tuned up or down; the reset in Wake had no clip to tune yet, hence the
// call after it.
void Shower::Start() {
    controller = GetTransform().Root().GetComponent<ZevivoduvMinigameControllerV2>();
    if (controller && !controller->showerSound.empty()) {
        m_showerClip = QY::SoundManager::PlayLoopSound(controller->showerSound, 0, 1, kSoundGlideSeconds, true);
        Common::CarWash::TuneShowerSound(m_showerClip, false);
    }
}

void Shower::OnDestroy() { RemoveTouchListener(); }

// Serves both the first setup and the end of EndTool's rise. It leaves the raining flag alone,
// because the next FixedUpdate finds canUseTool false and stops the water itself.
void Shower::ResetToInitialState() {
    Transform& shower = GetTransform();
    shower.SetPositionY(outsideYPosition);
    canUseTool = false;
    m_isFirstTouch = true;
    showerMover->SetRotation(Quat(1, 0, 0, 0));
    showerMover->SetLocalPositionX(0);
    Common::CarWash::TuneShowerSound(m_showerClip, false);
}

void Shower::TweenToStartPosition() {
    // canUseTool turns true on completion, so for the 0.75 seconds of the slide a held finger is
    // turned away in OnTouchUpdated.
    Tweens::Move(GetTransform(), m_startPos, kComeDownSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &Shower::SetCanUseToolTrue);
    // A pulse that invites the first touch: with the default factor of 1.1 a scale of 1 swings
    // between 1 and 1.1 until OnTouchBegan kills it.
    Tweens::Scale(headSprite->GetTransform(), headSprite->GetTransform().LocalScale() * tweenMultiply, tweenTime)
        .Easing(Ease::InOutSine)
        .PingPong();
}

// The listener goes first so that no new touch arrives during the rise, and the reset waits until
// the rise is over, or the shower would jump to its outside place.
void Shower::EndTool() {
    RemoveTouchListener();
    canUseTool = false;
    Tweens::MoveY(GetTransform(), outsideYPosition, kGoUpSeconds)
        .Easing(Ease::InSine)
        .OnComplete(this, &Shower::ResetToInitialState);
}

void Shower::AddTouchListener() {
    // The exchange gives the former flag, so repeated calls register this listener once, and
    // RemoveTouchListener undoes it once.
    if (std::exchange(m_touchListenerAdded, true)) return;
    QY::TouchManager::AddTouchListener(this);
}

void Shower::RemoveTouchListener() {
    if (!std::exchange(m_touchListenerAdded, false)) return;
    QY::TouchManager::RemoveTouchListener(this);
}

float Shower::SoundTargetVolume() const { return m_showerClip ? m_showerClip->GetTargetVolume() : 0; }

bool Shower::AllowInteraction(Vec3 touchPos) { return ZevivoduvRollcleanerV2::AllowInteraction(touchPos); }

bool Shower::Ignores() const {
    const auto scenes = QY::ScenesManager::Instance();
    return !scenes || scenes->IsFading();
}

void Shower::SetRaining(bool raining) {
    // The same flag lets FixedUpdate move the head, so the head follows the finger just while the
    // water is on.
    m_movingTool = raining;
    if (rainMaker) rainMaker->animate = raining;
}

void Shower::OnTouchBegan(Vec3 /*worldPos*/) {
    if (Ignores()) return;
    // A random head start varies the first reaction: starting at 0.6 it is already past the 0.5
    // second mark, while starting at 0.2 it needs another 0.3 seconds of holding.
    m_timerAnimation = Random::Range(0.f, kFirstReactionAtMost);
    if (std::exchange(m_isFirstTouch, false)) {
        // The endless pulse has to be killed before the scale is restored, or it would write over
        // it again.
        Tweens::Kill(headSprite->GetTransform());
        headSprite->GetTransform().SetLocalScale(m_headStartingScale);
    }
    SetRaining(true);
    Common::CarWash::TuneShowerSound(m_showerClip, true);
}

void Shower::OnTouchUpdated(Vec3 worldPos) {
    if (Ignores()) return;
    if (!canUseTool) {
        // A finger that came down while the shower slid in turned its sound on: it must not run on without water.
        SetRaining(false);
        Common::CarWash::TuneShowerSound(m_showerClip, false);
        // Ending the touch here does not come back as OnTouchEnded, which is why water and sound
        // are switched off by hand above.
        if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
        return;
    }
    m_timerAnimation += Time::Delta();
    // The timer goes back to 0 only when there is an object to react, so without one it keeps
    // running and the reaction comes as soon as one is set.
    if (m_timerAnimation > kReactionSeconds && controller && controller->currentCleaningObject) {
        controller->currentCleaningObject->PlayGoodFeedbackSound(kSoundChance, Random::Range(0.f, kMostSoundDelay));
        controller->currentCleaningObject->PlayHappyAnimation(kHappyChance, 0);
        m_timerAnimation = 0;
    }
    m_touchPos = worldPos;
}

void Shower::OnTouchEnded(Vec3 /*worldPos*/, float /*velocityXScreen*/, float /*velocityYScreen*/) {
    if (Ignores()) return;
    SetRaining(false);
    Common::CarWash::TuneShowerSound(m_showerClip, false);
    if (!controller || !controller->rollCleanerController) return;
    ZevivoduvRollcleanerV2& roller = *controller->rollCleanerController;
    // With the default limit, 5 visible bubbles or fewer when the finger lifts switch the roller's
    // bubbles to cleaning themselves; 6 do not. The roller counts 1000 while it has no list, which
    // keeps this from starting too early.
    if (roller.GetVisibleBubblesCount() > autoCleanMaxParticles) return;
    for (const Ref<ZevivoduvBubbleSpawnedV2>& bubble : roller.allBubbles) bubble->SetAutoClean(true);
}

void Shower::FixedUpdate() {
    if (!canUseTool) {
        SetRaining(false);
    } else if (++tick >= kStepsBetweenRinses) {
        tick = 0;
        RinseBubbles();
    }
    if (m_movingTool) MoveHead();
}

void Shower::LateUpdate() { StretchArm(); }

void Shower::StretchArm() const {
    // The reach as laid out is a divisor below, so an arm of no length is left as it is.
    if (!lastChain || m_armReach <= 0) return;
    const Vec2 anchor = startPoint->Position();
    const Vec2 towards = Vec2(showerMover->Position()) - anchor;
    lastChain->SetPosition({anchor, lastChain->Position().z});
    // A head straight below the anchor gives an angle of -90 degrees, and the added 90 makes it 0:
    // the arm hangs unrotated.
    lastChain->SetEulerAngles({0, 0, std::atan2(towards.y, towards.x) * kRadiansToDegrees + kHeadTurn});
    const Vec3 scale = lastChain->LocalScale();
    // The length follows the distance in proportion: laid out 4 units long with a scale of 1, it
    // gets 1.5 when the head is 6 units away.
    lastChain->SetLocalScale({scale.x, m_armScale * glm::length(towards) / m_armReach, scale.z});
}

void Shower::RinseBubbles() {
    if (!controller || !controller->rollCleanerController || !rainMaker) return;
    const std::vector<Ref<Transform>>& drops = rainMaker->DropTransforms();
    const ZevivoduvRollcleanerV2& roller = *controller->rollCleanerController;
    // Counting down keeps the indices still to be visited valid should marking a bubble take it
    // out of the visible list.
    for (int i = roller.GetVisibleBubblesCount(); i-- > 0;) {
        const Ref<ZevivoduvBubbleSpawnedV2> bubble = roller.GetVisibleBubbleAt(i);
        if (bubble && !bubble->Cleaning() && bubble->CheckRainCollisionByDistance(drops)) bubble->SetCleaning(true);
    }
}

void Shower::MoveHead() {
    using Common::CarWash::ShowerHead;
    const ShowerHead steering{.reach = maxDistance, .speed = showerMoveSpeed, .reachIn3D = true};
    const Vec3 anchor = startPoint->Position();
    const Vec3 head = showerMover->Position();
    const Vec3 step = steering.Step(head, steering.Target(anchor, Vec2(m_touchPos)));
    // The step is worked out in 3D but the body moves in the plane, so z is dropped. The rotation
    // below is taken from the anchor to the finger, so the head can still turn when it has no step
    // to make.
    if (step != Vec3(0)) m_rb2D->MovePosition(Vec2(head) + Vec2(step));
    m_rb2D->MoveRotation(ShowerHead::Turn(Vec2(anchor), Vec2(m_touchPos)));
}
