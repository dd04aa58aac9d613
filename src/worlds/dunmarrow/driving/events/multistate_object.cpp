/*
 * Breaks an object state by state under the car's tool. A contact with an allowed tool goes
 * through BeginContact and, if it passes the test in Touched, on to Impact; with the chrono,
 * lasting contact counts too. Both ways lead to IncrementeState, which moves on to the next state
 * or, after the last, begins the end. Update finds the car, follows the tool and re-arms the next
 * blow, and once `destroying` is set it limits how long the end may take. FinalDestroy then does
 * its work once, and Remove takes the object away, later if there is debris to clear.
 */
#include "worlds/dunmarrow/driving/events/multistate_object.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/npc/pnj_move_trigger.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/zones/hexley_trigger_behaviour.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kStartDelay = 0.27f;
constexpr float kSampleSeconds = 0.05f;
constexpr float kRearmDistance = 1;
constexpr float kDrillRunOnSeconds = 0.5f;

constexpr float kBumpSeconds = 0.1f;
constexpr float kKickSeconds = 0.03f;
constexpr float kFeebleKick = 2;  // degrees; less than this is tripled
constexpr float kCarShakeDegrees = -3;
constexpr float kCarSettleSeconds = 0.3f;

constexpr float kShrinkSeconds = 0.4f;
constexpr float kLastShakeSeconds = 0.05f;
constexpr int kLastShakes = 8;
constexpr float kLongestEndSeconds = 2;
constexpr float kDebrisSeconds = 5;

// The list is checked first because the sound that comes back is used at once to set its volume.
void PlayOneOf(const std::vector<SoundString>& sounds, float volume) {
    if (!sounds.empty()) QY::SoundManager::PlayRandomSound(sounds)->SetVolume(volume);
}

void EndZone(Ref<HexleyTriggerBehaviour> zone) {
    if (zone) zone->Finish();
}

void Hide(Ref<SceneObject> object) {
    if (const auto renderer = object ? object->GetComponent<Renderer>() : nullptr) renderer->SetEnabled(false);
}

Tween Swing(Tween tween, int roundTrips) { return tween.Easing(Ease::InOutCirc).PingPong(roundTrips); }

}  // namespace

void MultistateObject::Describe(Type<MultistateObject>& type) {
    type.Field("spriteToAnimate", &MultistateObject::spriteToAnimate);
    type.Field("backOfRock", &MultistateObject::backOfRock);
    type.Field("spritesArray", &MultistateObject::spritesArray);
    type.Field("currentState", &MultistateObject::currentState);
    type.Field("isChangingSprite", &MultistateObject::isChangingSprite);
    type.Field("isEvent", &MultistateObject::isEvent);
    type.Field("breakingMask", &MultistateObject::breakingMask);
    type.Field("isIncrementingWithChrono", &MultistateObject::isIncrementingWithChrono);
    type.Field("chronoMax", &MultistateObject::chronoMax);
    type.Field("useVelocityToBreak", &MultistateObject::useVelocityToBreak);
    type.Field("minDistanceTravelledToBreak", &MultistateObject::minDistanceTravelledToBreak);
    type.Field("lastPositionsLength", &MultistateObject::lastPositionsLength);
    type.Field("useLocalDistanceToBreak", &MultistateObject::useLocalDistanceToBreak);
    type.Field("toolDistToBreak", &MultistateObject::toolDistToBreak);
    type.Field("shakeHexleyWhileTouchingRocks", &MultistateObject::shakeHexleyWhileTouchingRocks);
    type.Field("stopToolAnim", &MultistateObject::stopToolAnim);
    type.Field("shakeRockWhenItBreaks", &MultistateObject::shakeRockWhenItBreaks);
    type.Field("colShakeRandomRange", &MultistateObject::colShakeRandomRange);
    type.Field("shakeMultiplyValue", &MultistateObject::shakeMultiplyValue);
    type.Field("touchParticles", &MultistateObject::touchParticles);
    type.Field("onImpactSounds", &MultistateObject::onImpactSounds);
    type.Field("volume", &MultistateObject::volume);
    type.Field("animateDestroy", &MultistateObject::animateDestroy);
    type.Field("shakeRockWhenItExplodes", &MultistateObject::shakeRockWhenItExplodes);
    type.Field("destroyShakeRandomRange", &MultistateObject::destroyShakeRandomRange);
    type.Field("explodeScaleFactor", &MultistateObject::explodeScaleFactor);
    type.Field("destroyParticles", &MultistateObject::destroyParticles);
    type.Field("destroyParticlesPosition", &MultistateObject::destroyParticlesPosition);
    type.Field("onFinalExplosionSounds", &MultistateObject::onFinalExplosionSounds);
    type.Field("destroyEventObject", &MultistateObject::destroyEventObject);
    type.Field("triggerToKill", &MultistateObject::triggerToKill);
    type.Field("triggerToKill2", &MultistateObject::triggerToKill2);
    type.Field("triggerPNJMovementOnEnded", &MultistateObject::triggerPNJMovementOnEnded);
    type.Field("triggerCloudLogObject", &MultistateObject::triggerCloudLogObject);
    type.Field("objectName", &MultistateObject::objectName);
    type.Operation("StopShaking", &MultistateObject::StopShaking);
}
ENGINE_REGISTER(MultistateObject);

void MultistateObject::Start() {
    if (!spriteToAnimate) spriteToAnimate = Owner();
    spriteRend = spriteToAnimate->GetComponent<SpriteRenderer>();
    startScale = spriteToAnimate->GetTransform().LocalScale();
    trigEvent = GetComponentInParent<CarEventTrigger>();
    chronoCurrent = chronoMax;
    StartRoutine(TempStart());
}

Routine MultistateObject::TempStart() {
    co_await Seconds(kStartDelay);
    if (!useVelocityToBreak) lastPositions.assign(std::max(lastPositionsLength, 0), 0);
    ShowState();
    toolDist = toolDistToBreak + 0.1f;  // so that the first blow counts
    init = true;
}

// Tried again until both are found, as the tool may turn up later than the car. The result speaks
// only for the car, so breakingTool has to be tested separately. Starting lastImpactPos at the
// tool makes it travel more than a unit before Update arms a blow.
bool MultistateObject::FindCar() {
    if (!carScript) carScript = Managers::DataDunmarrow::GetCar();
    if (carScript && carScript->toolTransform && !breakingTool) {
        breakingTool = carScript->toolTransform;
        lastImpactPos = breakingTool->Position();
    }
    return static_cast<bool>(carScript);
}

void MultistateObject::Update() {
    if (!init || !FindCar()) return;
    if (destroying) {
        // The last shake normally brings the end. This limit also serves objects with no animated
        // end or no shake, for which nothing else calls FinalDestroy.
        timer += Time::Delta();
        if (timer <= kLongestEndSeconds) return;
        PutToolAway();
        return FinalDestroy();
    }
    // toolDist is the furthest the tool has been since it was last set to 0 on contact, so the
    // mark goes once the tool has drawn back far enough for another blow.
    if (trigEvent && toolDist > toolDistToBreak) trigEvent->rockTouched = false;
    if (!breakingTool || !trigEvent || carScript->currentEvent != trigEvent) return;
    // After a blow lastImpactPos is the object's own position, so the tool has to get more than a
    // unit away from there before another contact counts.
    if (Distance(breakingTool->Position(), lastImpactPos) > kRearmDistance) autorizeImpact = true;
    timer += Time::Delta();
    if (trigEvent->eventEnabled && timer > kSampleSeconds) SampleTool();
}

void MultistateObject::SampleTool() {
    timer = 0;
    const Vec2 tool = breakingTool->Position();
    // The greatest distance is kept, not the present one, because at the moment of contact the
    // tool is close again.
    toolDist = std::max(toolDist, Distance(tool, Vec2(spriteRend->WorldBounds().center)));
    if (lastPositions.empty()) return;
    lastPositions[currIndex] = tool.x;
    currIndex = (currIndex + 1) % lastPositions.size();
}

// Each step between neighbouring samples is rounded to whole units before it is added, so steps of
// less than half a unit count for nothing. For samples 0, 1.4, 3 and 3.2 the steps give 1, 2 and
// 0, and 3 * 100 / 4 makes 75.
float MultistateObject::GetToolDistanceFromLastFrames() const {
    if (lastPositions.empty()) return 0;
    int units = 0;
    for (size_t i = 1; i < lastPositions.size(); ++i)
        units += static_cast<int>(Round(std::abs(lastPositions[i] - lastPositions[i - 1])));
    const int measure = units * 100 / static_cast<int>(lastPositions.size());
    return static_cast<float>(measure);
}

bool MultistateObject::IsAuthorisedTool(const Collider& other) const {
    return autorizeImpact && !endDisable && breakingMask.Contains(other.Layer());
}

void MultistateObject::OnCollisionEnter(const Collision& collision) {
    if (BeginContact(collision.other, Vec3(collision.point, 0)) && trigEvent) trigEvent->rockTouched = true;
}

void MultistateObject::OnTriggerEnter(Collider& other) { BeginContact(other, other.GetTransform().Position()); }

// Returns true for a contact with an allowed tool even when nothing breaks. With neither velocity
// nor distance in use, it leaves the breaking to the chrono in the Stay methods.
bool MultistateObject::BeginContact(Collider& other, Vec3 point) {
    if (!IsAuthorisedTool(other)) return false;
    if (!FindCar()) {
        Log::Error("car not found");
        return false;
    }
    SetDrillRunning(true);
    if (shakeHexleyWhileTouchingRocks && !std::exchange(firstCollisionDone, true) &&
        &other.GetTransform().Root() == &carScript->GetTransform()) {
        StartShaking();
    }
    colPosition = point;
    if (!useVelocityToBreak && !useLocalDistanceToBreak) return true;

    toolDistMoyenne = GetToolDistanceFromLastFrames();
    // The test has to come before toolDist is set to 0. Going by distance with toolDistToBreak 3,
    // a tool that had been 3.5 away breaks a state; one that then drew back only to 2 does not,
    // and has to draw back afresh.
    if (Touched()) Impact();
    toolDist = 0;
    return true;
}

bool MultistateObject::Touched() const {
    if (useVelocityToBreak) return toolDistMoyenne > minDistanceTravelledToBreak;
    return !useLocalDistanceToBreak || toolDist > toolDistToBreak;
}

void MultistateObject::OnCollisionStay(const Collision& collision) {
    if (CountContactTime(collision.other)) IncrementeState();
}

void MultistateObject::OnTriggerStay(Collider& other) {
    if (!CountContactTime(other)) return;
    const auto car = other.GetTransform().Root().GetComponent<WheelJointCarMovement>();
    // A trigger gives no contact point, so the particles appear a unit to the right of the car's
    // tool, or at the other collider if no such tool is found.
    colPosition =
        car && car->toolTransform ? car->toolTransform->Position() + Vec3(1, 0, 0) : other.GetTransform().Position();
    IncrementeState();
}

// Contact time adds up over separate touches, as chronoCurrent is not refilled when the tool
// leaves. With chronoMax 0.5, a state goes after just over half a second of contact in all. The
// car is required because IncrementeState uses it unchecked.
bool MultistateObject::CountContactTime(const Collider& other) {
    if (!isIncrementingWithChrono || !IsAuthorisedTool(other) || !carScript) return false;
    chronoCurrent -= Time::Delta();
    if (chronoCurrent >= 0) return false;
    chronoCurrent = chronoMax;
    return true;
}

void MultistateObject::OnCollisionExit(const Collision& collision) {
    if (!IsAuthorisedTool(collision.other)) return;
    SetDrillRunning(true);
    if (Touched()) hasBeenTouched = false;
}

void MultistateObject::OnTriggerExit(Collider& other) {
    if (stopToolAnim && IsAuthorisedTool(other)) CallAfter(kDrillRunOnSeconds, [this] { StopToolAnim(); });
}

void MultistateObject::Impact() {
    IncrementeState();
    lastImpactPos = GetTransform().Position();
    autorizeImpact = false;
    hasBeenTouched = true;
}

void MultistateObject::IncrementeState() {
    PlayOneOf(onImpactSounds, volume);
    if (touchParticles) particles.push_back(Instantiate(touchParticles, {.position = colPosition}));
    // With three sprites and a start at 0, the first two blows lead to states 1 and 2, and the
    // third makes it 3 and begins the end. The length of spritesArray decides this even when
    // isChangingSprite is off; with an empty one the first blow is the last.
    if (++currentState < std::ssize(spritesArray)) {
        ShowState();
        if (shakeRockWhenItBreaks) Jolt();
        return;
    }
    destroying = endDisable = true;
    if (isEvent && carScript->currentEvent) carScript->currentEvent->isFinished = true;
    if (shakeHexleyWhileTouchingRocks) StopShaking();
    if (animateDestroy) StartDestroy();
}

void MultistateObject::ShowState() {
    if (isChangingSprite && currentState < std::ssize(spritesArray)) spriteRend->sprite = spritesArray[currentState];
}

void MultistateObject::Jolt() {
    float kick = Random::Range(colShakeRandomRange.x, colShakeRandomRange.y);
    // The sign is kept: 1.5 degrees becomes 4.5, and -1 becomes -3.
    if (std::abs(kick) < kFeebleKick) kick *= 3;
    // A jolt that is cut short by the next must not leave it swollen or leaning.
    spriteToAnimate->GetTransform().SetLocalScale(startScale);
    QY::Tween::Launch(Swing(Tweens::Scale(spriteToAnimate, startScale * shakeMultiplyValue, kBumpSeconds), 2));
    QY::Tween::Launch(Swing(Tweens::Rotate(spriteToAnimate, GetTransform().EulerAngles().z + kick, kKickSeconds), 4));
}

void MultistateObject::StartShaking() {
    hexleyTween = QY::Tween::Launch(
        Swing(Tweens::RotateLocal(carScript->skeletonTransform, kCarShakeDegrees, kKickSeconds), kForever));
}

void MultistateObject::StopShaking() {
    if (!carScript) return;
    // The endless swing can be stopped at any angle, so the skeleton is set straight afterwards.
    // The flag is released only after 0.3 seconds; until then a new contact does not start the
    // shaking again.
    hexleyTween.Kill();
    carScript->skeletonTransform->SetLocalRotation(kNoRotation);
    CallAfter(kCarSettleSeconds, [this] { firstCollisionDone = false; });
}

void MultistateObject::SetDrillRunning(bool running) {
    // Only the player's car with a tool whose name contains "pin" is affected; for others the call
    // does nothing.
    const bool hasDrill =
        carScript && carScript->isPlayer && breakingTool && breakingTool->Name().find("pin") != std::string::npos;
    if (hasDrill) carScript->SetForeuseToolAnimation(running);
}

void MultistateObject::StartDestroy() {
    if (const auto skeleton = GetComponentInChildren<SkeletonAnimation>()) skeleton->SetEnabled(false);
    Destroy(GetComponent<Collider>());
    PutToolAway();
    if (!shakeRockWhenItExplodes) return;
    const float lean =
        GetTransform().EulerAngles().z + Random::Range(destroyShakeRandomRange.x, destroyShakeRandomRange.y);
    QY::Tween::Launch(
        Tweens::Scale(spriteToAnimate, startScale * explodeScaleFactor, kShrinkSeconds).Easing(Ease::InOutCirc));
    // Given to the launch, the callback would also run at once for a jolt that is still going.
    QY::Tween::Launch(Swing(Tweens::Rotate(spriteToAnimate, lean, kLastShakeSeconds), kLastShakes))
        .Then(this, &MultistateObject::FinalDestroy);
}

void MultistateObject::PutToolAway() {
    if (isEvent && carScript->currentEvent) carScript->currentEvent->ToolInitiateStop();
}

void MultistateObject::FinalDestroy() {
    // The last shake and the time limit in Update can both call this; whichever comes first clears
    // `destroying`, and the other then does nothing.
    if (!std::exchange(destroying, false)) return;
    if (triggerCloudLogObject) Managers::GaManagerDunmarrow::LogSelectedObject("road", objectName);
    if (!carScript->isDigging) StopToolAnim();
    if (triggerToKill) EndZone(triggerToKill->GetComponent<HexleyTriggerBehaviour>());
    EndZone(triggerToKill2);
    if (triggerPNJMovementOnEnded) triggerPNJMovementOnEnded->TriggerMove();

    if (destroyParticles) {
        const Transform& place = destroyParticlesPosition ? *destroyParticlesPosition : GetTransform();
        particles.push_back(Instantiate(destroyParticles, {.position = WithZ(place.Position(), -1)}));
    }
    PlayOneOf(onFinalExplosionSounds, volume);
    // The list also holds the particles of earlier blows. If it is empty the object goes at once;
    // otherwise it is only hidden, and lives on for five seconds to destroy them itself.
    if (particles.empty()) return Remove();
    Hide(spriteToAnimate);
    Hide(backOfRock);
    CallAfter(kDebrisSeconds, [this] { DestroyParticles(); });
}

void MultistateObject::DestroyParticles() {
    for (const Ref<SceneObject>& debris : std::exchange(particles, {})) Destroy(debris);
    Remove();
}

void MultistateObject::Remove() {
    if (!trigEvent || !destroyEventObject) return Destroy(Owner());
    // The pending stop has to run before the trigger's object is destroyed, since the call is made
    // on that trigger.
    trigEvent->RunPendingStop();
    Destroy(trigEvent->Owner());
}

}  // namespace DM
