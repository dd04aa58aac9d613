/*
 * Moves the scene's creatures and objects in two ways: steady motion and short reactions. Update
 * drives the wandering flight, the drifting floes and bubbles and the wheels, while a patrol is a
 * chain of tweens in which each finished leg starts the opposite one. The routines are the
 * reactions: they interrupt the steady motion, play their own moves and then hand back. They share
 * the flags isPatroling and isFlying, the current leg in m_currentTweener and the home position
 * taken in Start, so Start has to run before any of them.
 */
#include "worlds/peekwood/movement_script.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {
constexpr float kFlightStep = 0.03f;     ///< units a frame
constexpr float kFlightArrival = 0.01f;  ///< units
constexpr char kEagleName[] = "Eagle Parent";
constexpr Vec2 kEagleHeights{2, 3.51f};
constexpr int kFlightLowestX = -5, kFlightHighestX = 4, kFlightLowestY = -3, kFlightHighestY = 2;
constexpr Vec2 kFloeVelocity{-0.75f, 0};  ///< units a second
constexpr float kFloeLeftEdge = -14, kFloeRightEdge = 14;
constexpr Vec2 kBubbleVelocity{0, 0.26f};
constexpr float kBubbleTop = 7, kBubbleBottom = -5.5f;
constexpr Vec2 kBubbleXRange{-3.5f, 3.6f};
constexpr float kWheelDegreesPerSecond = -360;
constexpr float kRunSpeed = 4;  ///< units a second, to the point when not patrolling
constexpr float kRunBackSeconds = 10;
constexpr float kDefaultRunFxScale = 2.794546f;
constexpr float kFlightSeconds = 5, kFlightRestSeconds = 2;
constexpr float kSwimSeconds = 3, kSwimStartSeconds = 0.5f, kSwimRestSeconds = 2, kSwimEndSeconds = 1.5f;
constexpr float kTurnSeconds = 1;
constexpr float kFleeFlipSeconds = 0.1f;
}  // namespace

void MovementScriptPKW::Describe(Type<MovementScriptPKW>& type) {
    type.Field("localPlaySoundEvent", &MovementScriptPKW::localPlaySoundEvent);
    type.Field("localStopSoundEvent", &MovementScriptPKW::localStopSoundEvent);
    type.Field("patrolPoints", &MovementScriptPKW::patrolPoints);
    type.Field("destinationPoint", &MovementScriptPKW::destinationPoint);
    type.Field("isPatroling", &MovementScriptPKW::isPatroling);
    type.Field("isIceFloating", &MovementScriptPKW::isIceFloating);
    type.Field("isBubbleFloating", &MovementScriptPKW::isBubbleFloating);
    type.Field("isFlying", &MovementScriptPKW::isFlying);
    type.Field("DurationPatrol", &MovementScriptPKW::DurationPatrol);
    type.Field("NextPoint", &MovementScriptPKW::NextPoint);
    type.Field("runFx", &MovementScriptPKW::runFx);
    type.Field("runFxScale", &MovementScriptPKW::runFxScale);
    type.Field("WalkAnimation", &MovementScriptPKW::WalkAnimation);
    type.Field("IdleAnimation", &MovementScriptPKW::IdleAnimation);
    type.Field("ActionAnimation", &MovementScriptPKW::ActionAnimation);
    type.Field("runAwayTimeScale", &MovementScriptPKW::runAwayTimeScale);
    type.Field("timeToTimeScaleUp", &MovementScriptPKW::timeToTimeScaleUp);
    type.Field("timeToTimeScaleDown", &MovementScriptPKW::timeToTimeScaleDown);
    type.Field("isVehicles", &MovementScriptPKW::isVehicles);
    type.Field("Wheels", &MovementScriptPKW::Wheels);
}
ENGINE_REGISTER(MovementScriptPKW);

// Looked up on first use and then kept. An object without the component gives null, so callers
// test the result.
Ref<BoxCollider> MovementScriptPKW::boxCollider2D() {
    if (!m_bc2D) m_bc2D = GetComponent<BoxCollider>();
    return m_bc2D;
}

Ref<RigidBody> MovementScriptPKW::rigidBody2D() {
    if (!m_rb2D) m_rb2D = GetComponent<RigidBody>();
    return m_rb2D;
}

void MovementScriptPKW::Start() {
    const float z = GetTransform().Position().z;
    // Gives the points the object's own depth, so that walking between them does not change its z.
    for (const Ref<Transform>& point : patrolPoints)
        if (point) point->SetPosition({Vec2(point->Position()), z});
    if (!patrolPoints.empty()) FinalPointSelected = patrolPoints[0];
    anim = GetComponentInChildren<SkeletonAnimation>();
    // Needed before the first Update, which flies towards flyPosition straight away.
    if (isFlying) ChooseFlightTarget();
    // Taken before the patrol begins to move the object, as RunAway, FlyAway and SwimAway come
    // back to it.
    startPosition = GetTransform().Position();
    if (isPatroling) {
        // Remembers the configured state, which StopMovement restores after clearing the flags.
        tmpPatroling = true;
        LaunchPatrol();
    }
    if (isFlying) tmpFlying = true;
    // A floe may move only sideways and a bubble only up and down, so the other axis and the
    // rotation are frozen. With both flags set, the floe's rule wins.
    if (const Ref<RigidBody> body = rigidBody2D()) {
        if (isIceFloating)
            body->SetFrozen(Freeze::YAndRotation);
        else if (isBubbleFloating)
            body->SetFrozen(Freeze::XAndRotation);
    }
}

void MovementScriptPKW::Update() {
    if (isFlying) Fly();
    Transform& transform = GetTransform();
    if (isIceFloating) {
        if (const Ref<RigidBody> body = rigidBody2D()) body->SetVelocity(kFloeVelocity);
        // Wraps to the right edge: 28 units at 0.75 a second make a crossing of about 37 seconds.
        if (transform.Position().x < kFloeLeftEdge) transform.SetPositionX(kFloeRightEdge);
    }
    if (isVehicles) RotateWheels();
    if (isBubbleFloating) {
        if (const Ref<RigidBody> body = rigidBody2D()) body->SetVelocity(kBubbleVelocity);
        // Starts again below at a random x, so that bubbles do not rise in the same column each
        // time. The climb from -5.5 to 7 takes about 48 seconds.
        if (transform.Position().y > kBubbleTop) {
            transform.SetPosition({Random::Range(kBubbleXRange), kBubbleBottom, transform.Position().z});
        }
    }
}

void MovementScriptPKW::ChooseFlightTarget() {
    // The integer range leaves out its upper end, hence the + 1: x is a whole number from -5 to 4.
    aimX = static_cast<float>(Random::Range(kFlightLowestX, kFlightHighestX + 1));
    // The object with the eagle's name is kept high, at any height between 2 and 3.51; others get
    // a whole number from -3 to 2.
    aimY = Owner().Name() == kEagleName ? Random::Range(kEagleHeights)
                                        : static_cast<float>(Random::Range(kFlightLowestY, kFlightHighestY + 1));
    flyPosition = {aimX, aimY, GetTransform().Position().z};
}

void MovementScriptPKW::Fly() {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 toTarget = flyPosition - position;
    const float distance = Length(toTarget);
    // The last step lands exactly on the target instead of overshooting it. It also keeps a
    // distance of zero out of the division.
    transform.SetPosition(distance <= kFlightStep ? flyPosition : position + toTarget / distance * kFlightStep);
    // The next target is chosen in the same frame as the arrival, so the flight has no pause.
    if (Distance(Vec2(transform.Position()), Vec2(flyPosition)) < kFlightArrival) ChooseFlightTarget();
}

void MovementScriptPKW::RotateWheels() {
    for (const Ref<Transform>& wheel : Wheels) {
        if (!wheel) continue;
        // A wheel mirrored by a negative x scale gets the opposite sign. In a frame of 0.02
        // seconds a plain wheel turns by -7.2 degrees and a mirrored one by 7.2.
        const float sign = wheel->LocalScale().x < 0 ? -1.f : 1.f;
        wheel->Rotate({0, 0, kWheelDegreesPerSecond * sign * Time::Delta()});
    }
}

// Returns a time, not a speed: 6 units at a speed of 3 give 2 seconds. The speed must not be zero.
float MovementScriptPKW::ComputeSpeed(Vec3 beginPoint, Vec3 finalPoint, float speed) {
    return Distance(beginPoint, finalPoint) / speed;
}

// With no skeleton or an empty name, whatever is playing goes on. PlayOnce follows the same rule.
void MovementScriptPKW::Loop(const std::string& animation) {
    if (anim && !animation.empty()) anim->SetAnimation(0, animation, true);
}

void MovementScriptPKW::PlayOnce(const std::string& animation) {
    if (anim && !animation.empty()) anim->SetAnimation(0, animation, false);
}

void MovementScriptPKW::PlayWalk() {
    if (!anim || WalkAnimation.empty()) return;
    // Each leg calls this on starting, so a walk that is already playing is left alone; setting it
    // again would restart its cycle.
    const Ref<TrackEntry> current = anim->Current(0);
    if (!current || current->Name() != WalkAnimation) anim->SetAnimation(0, WalkAnimation, true);
}

// Turns relative to the present facing, so two calls cancel out. The routines below call it in
// pairs for that reason.
void MovementScriptPKW::AboutTurn() { GetTransform().Rotate({0, 180, 0}); }

void MovementScriptPKW::RaiseLocalStop() {
    if (localStopSoundEvent) localStopSoundEvent->Raise();
}

// One stretch of the patrol. On arrival it sets the facing for the way back and starts the
// opposite leg, so the patrol runs on without end. `forth` is true for the leg towards the first
// point. m_currentTweener is replaced with each leg, so code that must follow a certain leg has to
// copy the handle.
Tween MovementScriptPKW::Leg(Ref<Transform> to, float seconds, Vec3 turnWhenThere, bool forth) {
    m_currentTweener = Tweens::Move(this, to->Position(), seconds)
                           .Easing(Ease::Linear)
                           .OnStart(this, [this] { PlayWalk(); })
                           .OnComplete(this, [this, turnWhenThere, forth] {
                               GetTransform().SetLocalEulerAngles(turnWhenThere);
                               if (forth)
                                   GoBack(static_cast<float>(DurationPatrol));
                               else
                                   GoForth();
                           });
    return m_currentTweener;
}

Tween MovementScriptPKW::LaunchPatrol() {
    if (patrolPoints.size() < 2 || !patrolPoints[0] || !patrolPoints[1]) return {};
    const Vec3 position = GetTransform().Position();
    const float span = Distance(patrolPoints[0]->Position(), patrolPoints[1]->Position());
    // The first leg may start between the points and gets only its share of the time. With points
    // 10 apart, a start 4 from the second and a DurationPatrol of 5, it lasts 2 seconds. Points in
    // the same place give a share of 0 instead of a division by zero.
    const float share = span > 0 ? Distance(position, patrolPoints[1]->Position()) / span : 0;
    const Tween first = GoBack(static_cast<float>(DurationPatrol) * share);
    m_speed = NextPoint ? Distance(position, NextPoint->Position()) / static_cast<float>(DurationPatrol) : 0;
    return first;
}

// Heads for the second point. FinalPointSelected holds the point being left and NextPoint the one
// ahead; Jump reads both to tell the direction.
Tween MovementScriptPKW::GoBack(float newDuration) {
    FinalPointSelected = patrolPoints[0];
    NextPoint = patrolPoints[1];
    return Leg(patrolPoints[1], newDuration, {0, 180, 0}, false);
}

Tween MovementScriptPKW::GoForth() {
    FinalPointSelected = patrolPoints[1];
    NextPoint = patrolPoints[0];
    return Leg(patrolPoints[0], static_cast<float>(DurationPatrol), {0, 0, 0}, true);
}

// A patrolling object dashes along the leg it is on; one that stands still runs to NextPoint and
// back home. The collider is off for the whole run and comes back at the end.
Routine MovementScriptPKW::RunAway() {
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(false);
    const bool wasPatroling = isPatroling;
    isPatroling = false;
    Loop(ActionAnimation);
    if (runFx) {
        const Ref<SceneObject> dust = Instantiate(
            runFx,
            {.parent = GetTransform(), .position = GetTransform().Position(), .rotation = GetTransform().Rotation()});
        dust->GetTransform().SetLocalScale(runFxScale == 0 ? kDefaultRunFxScale : runFxScale);
        // The dust lasts exactly as long as the speeding up.
        Destroy(dust, timeToTimeScaleUp);
    }
    if (wasPatroling) {
        // The dash is a change of the leg's pace; the leg may end in the middle of it, and then so does the run.
        const Tween leg = m_currentTweener;
        const auto pace = [this, leg](float scale, float seconds) {
            return Tweens::To(
                       this, [leg] { return leg.TimeScale(); }, [leg](float value) { leg.SetTimeScale(value); }, scale,
                       seconds)
                .Easing(Ease::Linear);
        };
        // Speeds the leg up to runAwayTimeScale, then eases it back to 1 with the walk animation.
        // Changing the time scale leaves the leg's path and its completion callback intact, so the
        // patrol continues by itself.
        pace(runAwayTimeScale, timeToTimeScaleUp).OnComplete(this, [this, pace] {
            Loop(WalkAnimation);
            pace(1.f, timeToTimeScaleDown);
            RaiseLocalStop();
        });
        // Waits on the copied handle, because by the time this leg is done m_currentTweener may
        // already hold the next one.
        co_await Until([leg] { return leg.IsDone(); });
        isPatroling = wasPatroling;
        if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(true);
        RaiseLocalStop();
        co_return;
    }
    if (NextPoint) {
        const Vec3 to = NextPoint->Position();
        // The time follows from the distance, 8 units taking 2 seconds, whereas the way home takes
        // 10 seconds whatever its length.
        co_await Tweens::Move(this, to, Distance(GetTransform().Position(), to) / kRunSpeed);
    }
    isPatroling = wasPatroling;
    Loop(WalkAnimation);
    AboutTurn();
    co_await Tweens::Move(this, startPosition, kRunBackSeconds);
    Loop(IdleAnimation);
    AboutTurn();
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(true);
    RaiseLocalStop();
}

// With a destination the trip takes 5 seconds out, 2 of rest and 5 back. Without one, the object
// still rests, turns and flies to its start position.
Routine MovementScriptPKW::FlyAway() {
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(false);
    const bool wasPatroling = isPatroling;
    const bool wasFlying = isFlying;
    isPatroling = false;
    // The wander would pull against the flight: it waits until the bird is home.
    isFlying = false;
    Loop(ActionAnimation);
    if (destinationPoint) co_await Tweens::Move(this, destinationPoint->Position(), kFlightSeconds);
    co_await Seconds(kFlightRestSeconds);
    AboutTurn();
    co_await Tweens::Move(this, startPosition, kFlightSeconds);
    PlayOnce(IdleAnimation);
    AboutTurn();
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(true);
    isPatroling = wasPatroling;
    isFlying = wasFlying;
}

// The waits leave room for the action animation around the swim: 0.5 + 3 + 2 + 3 + 1.5 = 10
// seconds with a destination, 7 without.
Routine MovementScriptPKW::SwimAway() {
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(false);
    PlayOnce(ActionAnimation);
    co_await Seconds(kSwimStartSeconds);
    if (destinationPoint) co_await Tweens::Move(this, destinationPoint->Position(), kSwimSeconds);
    co_await Seconds(kSwimRestSeconds);
    AboutTurn();
    co_await Tweens::Move(this, startPosition, kSwimSeconds);
    AboutTurn();
    co_await Seconds(kSwimEndSeconds);
    PlayOnce(IdleAnimation);
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(true);
}

Routine MovementScriptPKW::StopMovement() {
    // A call during the pause ends at once, so the pause is not extended and the tweens are not
    // resumed twice.
    if (isRunning) co_return;
    isPatroling = false;
    isFlying = false;
    isRunning = true;
    Tweens::Pause(GetTransform());
    // Holds for 2 seconds with a skeleton, 1 without.
    co_await Seconds(anim ? 2 : 1);
    if (anim) {
        anim->timeScale = 1;
        Loop(WalkAnimation);
    }
    isRunning = false;
    // Restores what Start recorded, not the values that the flags had when this routine began.
    isPatroling = tmpPatroling;
    isFlying = tmpFlying;
    Tweens::Play(GetTransform());
}

Routine MovementScriptPKW::Jump(Vec3 addedEndValue, float jumpPower) {
    // The flag is cleared by the jump's own completion, so a new jump cannot begin before the last
    // has landed.
    if (m_isJumping) co_return;
    m_isJumping = true;
    const bool wasPatroling = isPatroling;
    isPatroling = false;
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(false);
    // The leg also sets the position and would pull against the jump.
    if (m_currentTweener) m_currentTweener.Pause();
    Loop(IdleAnimation);
    const Vec3 position = GetTransform().Position();
    const bool hasPoints = patrolPoints.size() >= 2 && FinalPointSelected;
    Tween jump;
    // Leaving the first point means heading for the second, and the jump adds the offset; on the
    // way back it subtracts it. From x 1 with an offset of 2 it lands at 3 or at -1. Without two
    // points it jumps on the spot, taking 1 second instead of 0.5.
    if (hasPoints && FinalPointSelected == patrolPoints[0])
        jump = Tweens::Jump(this, position + addedEndValue, jumpPower, 1, 0.5f);
    else if (hasPoints && FinalPointSelected == patrolPoints[1])
        jump = Tweens::Jump(this, position - addedEndValue, jumpPower, 1, 0.5f);
    else
        jump = Tweens::Jump(this, position, jumpPower, 1, 1);
    jump.OnComplete(this, [this] { m_isJumping = false; });
    co_await Seconds(0.4);
    isPatroling = wasPatroling;
    // Together with the wait above this makes 0.5 seconds, the length of a jump during a patrol,
    // so the landing place can be read next.
    co_await Seconds(0.1);
    if (m_currentTweener && NextPoint) {
        // The leg goes on from where the jump landed, at the patrol's own speed.
        const Vec3 from = GetTransform().Position();
        const Vec3 to = NextPoint->Position();
        // The paused leg still aims from its old start, so it is dropped for a new one. The
        // direction and the turn passed on match those of GoForth and GoBack, which keeps the
        // chain alternating.
        m_currentTweener.Kill();
        const bool forth = NextPoint == patrolPoints[0];
        const Vec3 turn = forth ? Vec3(0) : Vec3(0, 180, 0);
        Leg(NextPoint, m_speed > 0 ? Distance(from, to) / m_speed : 0, turn, forth);
    }
    if (const Ref<BoxCollider> box = boxCollider2D()) box->SetEnabled(true);
}

// Turns the whole shoal round and back by mirroring each child, while the tweens of the parent are
// paused.
Routine MovementScriptPKW::ChangeFishDestination() {
    if (m_isFishTweening) co_return;
    isPatroling = false;
    m_isFishTweening = true;
    Tweens::Pause(GetTransform());
    const std::vector<Ref<Transform>> fish = GetTransform().Children();
    for (const Ref<Transform>& child : fish)
        if (const Ref<Animator> animator = child->GetComponent<Animator>()) animator->SetTrigger("FishFlee");
    co_await Seconds(1);
    for (const Ref<Transform>& child : fish) Tweens::ScaleX(child, -child->LocalScale().x, kFleeFlipSeconds);
    // Longer than the 0.1 seconds of a flip on purpose: the second flip negates the scale it
    // reads, so the first must be complete. A scale of 1 goes to -1 and then back to 1.
    co_await Seconds(1);
    Tween last;
    for (const Ref<Transform>& child : fish) last = Tweens::ScaleX(child, -child->LocalScale().x, kFleeFlipSeconds);
    // The flips start together and last equally long, so waiting for the last one covers them all.
    co_await last;
    m_isFishTweening = false;
    Tweens::Play(GetTransform());
    isPatroling = true;
}

// Turns to face the other way over 1 second; Rotateback returns to zero rotation in the same time.
void MovementScriptPKW::RotateOnSelfY() { Tweens::Rotate(this, Vec3(0, 180, 0), kTurnSeconds); }

void MovementScriptPKW::Rotateback() { Tweens::Rotate(this, Vec3(0), kTurnSeconds); }

// A turn to 360 degrees ends where it began, so Beyond360 is needed for the full circle to be
// played. RotateJellyFish does the same in the child's local rotation.
void MovementScriptPKW::RotateStar() {
    if (const Ref<Transform> child = GetTransform().Child(0))
        Tweens::Rotate(child, Vec3(0, 0, 360), kTurnSeconds, Tweens::Turn::Beyond360);
}

void MovementScriptPKW::RotateJellyFish() {
    if (const Ref<Transform> child = GetTransform().Child(0))
        Tweens::RotateLocal(child, Vec3(0, 0, 360), kTurnSeconds, Tweens::Turn::Beyond360);
}

}  // namespace PEEKWOOD
