/*
 * Lets a child pick up an item, drag it and drop it. OnPress follows the gesture: the start lifts
 * the item and counts it as moving, each move places it under the finger, and the end asks
 * TestDrop, then calls OnDropSucceeded or sends the item home through ReturnAfterFailedDrop.
 * Rules() settles where kinds of item differ. The items share two bump events and a count of
 * moving items, and the bump that invites a touch starts on all of them only while that count is
 * 0. Start must have stored m_startScale first, since lifting and returning scale from it.
 */
#include "worlds/cognara/core/cognara_draggable_item.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "worlds/cognara/core/base_level_controller.h"

using namespace Engine;

namespace Cognara {
namespace {

struct Shared {
    Event<> launchBump, endBump;
    int m_movingItemCount = 0;
};

Shared& Items() { return State<Shared>(); }

constexpr char kBalloons[] = "Balloons";
constexpr float kBumpEndSeconds = 0.15f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kInFrontOfSiblings = 0.1f;  // units towards the camera
constexpr float kQuickReturnUnits = 1;
constexpr float kReturnSeconds = 0.5f, kScaleBackSeconds = 0.1f, kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 20;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
// The reward dance.
constexpr float kHopPower = 0.15f, kHopSeconds = 2, kLeanSeconds = 0.3f, kWiggleSeconds = 0.7f, kUntwistSeconds = 0.5f;
// An even number of wiggles ends on the side where it began, turned by kWiggleDegrees, which is
// why the dance needs an untwist.
constexpr int kHops = 3, kWiggles = 6;
constexpr float kWiggleDegrees = 45;

}  // namespace

void CognaraDraggableItem::Describe(Type<CognaraDraggableItem>& type) {
    using Self = CognaraDraggableItem;
    type.Field("onUserTouchEvent", &Self::onUserTouchEvent);
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("disableTutorial", &Self::disableTutorial);
    type.Field("bumpTargetScale", &Self::bumpTargetScale);
    type.Field("bumpDuration", &Self::bumpDuration);
    type.Field("waitTime", &Self::waitTime);
    type.Field("BringToFront", &Self::BringToFront);
    type.Field("DragEnded", &Self::DragEnded);
    type.Operation("LaunchBumpAnimation", &Self::LaunchBumpAnimation);
    type.Operation("EndBumpAnimation", &Self::EndBumpAnimation);
}
ENGINE_REGISTER(CognaraDraggableItem);

Event<>& CognaraDraggableItem::LaunchBumpAnimationOnAllEvent() { return Items().launchBump; }
Event<>& CognaraDraggableItem::EndBumpAnimationOnAllEvent() { return Items().endBump; }
int CognaraDraggableItem::MovingItemCount() { return Items().m_movingItemCount; }
void CognaraDraggableItem::ResetMovingItemCount() { Items().m_movingItemCount = 0; }
void CognaraDraggableItem::AddMovingItem() { ++Items().m_movingItemCount; }
void CognaraDraggableItem::RemoveMovingItem() {
    // A late call can follow ResetMovingItemCount. Without the floor the count would drop to -1,
    // the next item picked up would bring it to 0, and the bump would start during that drag.
    Items().m_movingItemCount = std::max(0, Items().m_movingItemCount - 1);
}

// Silent while an item is held or on its way. EndBumpAnimationOnAll has no such test, so the bump
// can be stopped at any time.
void CognaraDraggableItem::LaunchBumpAnimationOnAll() {
    if (Items().m_movingItemCount == 0) Items().launchBump.Invoke();
}

void CognaraDraggableItem::EndBumpAnimationOnAll() { Items().endBump.Invoke(); }

void CognaraDraggableItem::Start() {
    // Stored before OnStart and before a bump can change the scale, as it is the size that items
    // go back to.
    m_startScale = GetTransform().LocalScale();
    OnStart();
}

void CognaraDraggableItem::OnEnable() {
    // An item that stays out of the shared events can still be bumped by a direct call.
    if (!JoinsBumpEvents()) return;
    Items().launchBump.Add(this, &CognaraDraggableItem::LaunchBumpAnimation);
    Items().endBump.Add(this, &CognaraDraggableItem::EndBumpAnimation);
}

void CognaraDraggableItem::OnDisable() { RemoveListeners(); }

void CognaraDraggableItem::RemoveListeners() {
    Items().launchBump.Remove(this, &CognaraDraggableItem::LaunchBumpAnimation);
    Items().endBump.Remove(this, &CognaraDraggableItem::EndBumpAnimation);
}

// The test is on the object's name and minds capitals. "Balloons_3" passes both tests, "Balloon_3"
// only IsBalloonLike.
bool CognaraDraggableItem::IsBalloon() const { return Name().find(kBalloons) != std::string::npos; }
bool CognaraDraggableItem::IsBalloonLike() const { return Name().find("Balloon") != std::string::npos; }

void CognaraDraggableItem::LaunchBumpAnimation() {
    if (!ActiveInHierarchy()) return;
    // The bump loops for ever, so the old scaling has to be killed or two tweens would set the
    // scale at once.
    CurrentTween.Kill();
    Bump(bumpTargetScale, bumpDuration);
}

Tween CognaraDraggableItem::Bump(Vec3 targetScale, float duration) {
    CurrentTween =
        Tweens::Scale(GetTransform(), targetScale, duration).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    return CurrentTween;
}

void CognaraDraggableItem::EndBumpAnimation() {
    if (!ActiveInHierarchy()) return;
    CurrentTween.Kill();
    // Starts from whatever size the bump had reached.
    CurrentTween = Tweens::Scale(GetTransform(), m_startScale, kBumpEndSeconds);
}

// Finds the depth at which a dragged item passes in front of its siblings and leaves it in
// m_lowestZ. A smaller z is nearer: with siblings at 0 and -0.2 the item goes to -0.3. Without a
// parent or camera the value stays empty, and FingerPoint falls back to panZ.
void CognaraDraggableItem::GetLowestZPosition() {
    if (IsBalloon()) return;
    m_lowestZ.reset();
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<Camera> camera = Camera::Main();
    if (!parent || !camera) return;
    Ref<Transform> frontmost;
    for (const Ref<Transform>& sibling : parent->Children()) {
        if (!sibling->ActiveInHierarchy()) continue;
        if (!frontmost || sibling->Position().z < frontmost->Position().z) frontmost = sibling;
    }
    if (!frontmost) return;
    const Vec3 inFront = frontmost->Position() - Vec3(0, 0, kInFrontOfSiblings);
    // Stored as distance from the camera and not as world z, because ScreenToWorld takes it in
    // that form.
    m_lowestZ = camera->WorldToScreen(inFront).z;
}

// Makes all children of `targetParent` dance at once. Each hops for 2 seconds, leans until 2.3,
// then wiggles 6 times 0.7 seconds, until 6.5. Without a parent the sequence comes back empty, so
// the caller can still use it.
Sequence CognaraDraggableItem::PlayRewardTweenOnAllItems(Ref<Transform> targetParent) {
    Sequence dance = Tweens::NewSequence(this);
    if (!targetParent) return dance;
    std::vector<std::pair<Ref<Transform>, Vec3>> restingAngles;
    for (const Ref<Transform>& child : targetParent->Children()) {
        // Noted before the dance turns the child, so it can be set upright as it was.
        restingAngles.emplace_back(child, child->LocalEulerAngles());
        Sequence own = Tweens::NewSequence(child);
        own.Append(Tweens::Jump(child, child->Position(), kHopPower, kHops, kHopSeconds).Easing(Ease::OutSine));
        own.Insert(kHopSeconds, Tweens::Rotate(child, Vec3(0, 0, -kWiggleDegrees), kLeanSeconds));
        own.Insert(kHopSeconds + kLeanSeconds, Tweens::Rotate(child, Vec3(0, 0, kWiggleDegrees), kWiggleSeconds)
                                                   .Easing(Ease::InOutQuad)
                                                   .Loops(kWiggles, Loop::Yoyo));
        dance.Join(own);
    }
    // The untwist starts after the sequence has completed, so whatever the caller chains to the
    // dance overlaps these 0.5 seconds. A child may be gone by then, hence the test.
    dance.OnComplete(this, [restingAngles] {
        for (const auto& [child, angles] : restingAngles) {
            if (child) Tweens::RotateLocal(child, angles, kUntwistSeconds);
        }
    });
    return dance;
}

// The drag.

void CognaraDraggableItem::MakeRecognizer(float minimumDuration) {
    // Removes the earlier recognizer first, so that one item doesn't answer the same press twice.
    RemoveRecognizer();
    LongPressGesture = Gestures::Add<Engine::LongPressGesture>({this, &CognaraDraggableItem::OnPress});
    LongPressGesture->minimumDuration = minimumDuration;
    LongPressGesture->exclusive = true;
    LongPressGesture->BindTo(*this);
}

void CognaraDraggableItem::RemoveRecognizer() {
    Gestures::Remove(LongPressGesture);
    LongPressGesture = {};
}

Vec3 CognaraDraggableItem::FingerPoint(Vec2 screen) const {
    const Ref<Camera> camera = Camera::Main();
    // Uses the depth in front of the siblings if GetLowestZPosition found one, otherwise the
    // item's own depth at the press. Without a camera it gives the item's present place, so the
    // item stays put.
    return camera ? camera->ScreenToWorld(Vec3(screen, m_lowestZ.value_or(panZ))) : GetTransform().Position();
}

// Leaves depth out, since a drag can change it without the child seeing the item move away.
float CognaraDraggableItem::Distance2D(Vec3 a, Vec3 b) { return glm::length(Vec2(a) - Vec2(b)); }

float CognaraDraggableItem::RandomTurn() { return Random::Chance(0.5f) ? 360.f : -360.f; }

void CognaraDraggableItem::ForceOggSounds() const {
    BaseLevelController* level = Controller();
    if (!level) return;
    level->unscaleSound.SetForceToOgg(true);
    level->jumpSound.SetForceToOgg(true);
    level->rewardSound.SetForceToOgg(true);
}

void CognaraDraggableItem::PlayFailSound() const {
    if (BaseLevelController* level = Controller()) level->failSound.Play();
}

void CognaraDraggableItem::OnPress(Engine::LongPressGesture& press) {
    if (!AcceptsTouches()) return;
    const DragRules rules = Rules();
    switch (press.State()) {
        case GestureState::Began: {
            // Without a resting place a failed drop would have nowhere to send the item, so the
            // press is turned down.
            if (!m_restingPlaceSet) return press.Reset();
            Raise(onUserTouchEvent);
            AddMovingItem();
            if (GetTransform().Parent()) {
                // Ends the bump on every listening item, or just on this item and its siblings. An
                // item without a parent ends none.
                if (!rules.endsOnlySiblingsBump) {
                    EndBumpAnimationOnAll();
                } else {
                    for (const Ref<Transform>& sibling : GetTransform().Parent()->Children()) {
                        if (const auto item = sibling->GetComponent<CognaraDraggableItem>()) item->EndBumpAnimation();
                    }
                }
            }
            // A return still under way would pull the item from under the finger.
            if (rules.holdsReturn) m_goBackTween.Kill();
            OnBegan();
            CurrentTween = Tweens::Scale(GetTransform(), m_startScale * rules.dragScale, kLiftSeconds);
            const Ref<Camera> camera = Camera::Main();
            panZ = camera ? camera->WorldToScreen(GetTransform().Position()).z : 0;
            // The gap between item and finger, added again at each move so that the item doesn't
            // jump to the finger. An item at x 2 touched at x 1.5 keeps 0.5.
            panOffset = camera ? GetTransform().Position() - camera->ScreenToWorld(Vec3(press.Focus(), panZ)) : Vec3(0);
            // Marks a press that was accepted. The later states test it, so a press turned down
            // above can neither move nor drop the item.
            m_dragBegun = true;
            // Lifts it over sprites of nearby order; the end of the drag puts startSortOrder back.
            if (spriteRenderer && BringToFront) spriteRenderer->order = startSortOrder + 100;
            if (BaseLevelController* level = Controller()) {
                level->scaleSound.SetForceToOgg(true);
                level->scaleSound.PlayImmediate();
            }
            return;
        }
        case GestureState::Executing:
            if (!m_dragBegun) return;
            Raise(onUserTouchEvent);
            m_gestureScreenPoint = press.Focus();
            m_gestureWorldPoint = FingerPoint(m_gestureScreenPoint) + panOffset;
            GetTransform().SetPosition(m_gestureWorldPoint);
            return;
        case GestureState::Ended:
            if (!m_dragBegun) return;
            BeforeDropTest();
            if (TestDrop()) {
                // Taken away before OnDropSucceeded, so a placed item can't be picked up again,
                // while a recognizer made in that call survives. The moving count isn't lowered on
                // this path, so the shared bump stays quiet until RemoveMovingItem is called.
                if (!rules.keepsRecognizer) RemoveRecognizer();
                OnDropSucceeded();
            } else {
                ReturnAfterFailedDrop();
            }
            // Cleared before OnDragEnded and the DragEnded event, so their listeners find the drag
            // over.
            m_dragBegun = false;
            if (spriteRenderer && BringToFront) spriteRenderer->order = startSortOrder;
            OnDragEnded();
            DragEnded.Invoke();
            return;
        default:
            return;
    }
}

void CognaraDraggableItem::ReturnAfterFailedDrop() {
    using FailSound = DragRules::FailSound;
    const DragRules rules = Rules();
    // Comes first: LaunchBumpAnimationOnAll below does nothing while this item still counts as
    // moving.
    RemoveMovingItem();
    const Vec3 home = RestingPlace();
    Transform& self = GetTransform();
    // More than 1 unit away, the item glides home; at 1 or less it snaps back, as after a mere
    // tap. The distance is taken from QuickReturnReference(), which need not be the resting place.
    if (Distance2D(self.Position(), QuickReturnReference()) > kQuickReturnUnits) {
        // Moves, scales back, then shakes: 0.5, 0.1 and 0.5 seconds, so 1.1 pass before the
        // tutorial and the bump return. The fail sound has one moment in the rules, so at most one
        // of the tests below attaches it.
        Sequence back = Tweens::NewSequence(this);
        Tween move = Tweens::Move(self, home, kReturnSeconds).Easing(Ease::InSine);
        if (rules.failSound == FailSound::MoveBackStarts) move.OnStart(this, [this] { PlayFailSound(); });
        if (rules.failSound == FailSound::MoveBackEnds) move.OnComplete(this, [this] { PlayFailSound(); });
        back.Append(move);
        Tween scaleBack = Tweens::Scale(self, m_startScale, kScaleBackSeconds);
        if (rules.failSound == FailSound::ScaleBackStarts) scaleBack.OnStart(this, [this] { PlayFailSound(); });
        if (rules.failSound == FailSound::ScaleBackEnds) scaleBack.OnComplete(this, [this] { PlayFailSound(); });
        back.Append(scaleBack);
        Tween shake = Tweens::ShakeRotation(self, Vec3(0, 0, kShakeDegrees), kShakeSeconds,
                                            {.vibrato = kShakeVibrato, .randomness = kShakeRandomness});
        if (rules.failSound == FailSound::ShakeStarts) shake.OnStart(this, [this] { PlayFailSound(); });
        back.Append(shake);
        back.OnComplete(this, [this] {
            // Asks for the rules again, so it goes by what holds when the return ends and not when
            // it began.
            if (Rules().enableTutorialAfterFail) Raise(enableTutorial);
            LaunchBumpAnimationOnAll();
        });
        // Kept so that the next press can stop it.
        if (rules.holdsReturn) m_goBackTween = back;
        return;
    }
    // The lift takes 0.3 seconds and may still be running after a short tap. It has to be killed
    // before the scale is set below, or it would go on changing it. The rules choose between all
    // tweens of the transform, the current one, or none.
    switch (rules.quickKill) {
        case DragRules::QuickKill::Everything:
            Tweens::Kill(GetTransform());
            break;
        case DragRules::QuickKill::CurrentTween:
            CurrentTween.Kill();
            break;
        case DragRules::QuickKill::Nothing:
            break;
    }
    self.SetPosition(home);
    self.SetLocalScale(m_startScale);
    // The quick return has its own switch for the sound, apart from the moments used in the long
    // one.
    if (rules.failSoundOnQuickReturn) PlayFailSound();
    if (rules.enableTutorialAfterFail) Raise(enableTutorial);
    LaunchBumpAnimationOnAll();
}

}  // namespace Cognara
