/*
 * Runs the badge as a small state machine kept in a few flags: growing or pulsing in the middle,
 * travelling to the corner, resting there, and coming back. The steps are tweens whose start and
 * completion callbacks change the flags, swap the two colliders and raise the game events, so
 * control passes from tween to tween, while Update merely times the wobble. A tap is read by those
 * flags: in the middle it sends the badge away, in the corner it calls the badge back. Arriving in
 * the corner sets gameHasStarted, and taps outside the middle are ignored until then.
 */
#include "worlds/peekwood/loupe.h"

#include "engine/input/gestures.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/gesture_utility.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {
constexpr float kIconPopSeconds = 0.5f;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleQuarterSeconds = 0.115f;

Vec3 ScaleOf(Vec2 scale) { return {scale, 1}; }
}  // namespace

// The icon and the two colliders are marked Required here; the events and positions the flow
// depends on are tested together in ReferencesAreSet instead.
void LoupePKW::Describe(Type<LoupePKW>& type) {
    type.Field("startLoupeEvent", &LoupePKW::startLoupeEvent);
    type.Field("loupeIsSetEvent", &LoupePKW::loupeIsSetEvent);
    type.Field("loupeBeginAnimationEvent", &LoupePKW::loupeBeginAnimationEvent);
    type.Field("loupeEndAnimationEvent", &LoupePKW::loupeEndAnimationEvent);
    type.Field("loupeIsEndingAnimationEvent", &LoupePKW::loupeIsEndingAnimationEvent);
    type.Field("displayFirstSearchEvent", &LoupePKW::displayFirstSearchEvent);
    type.Field("gameHasStarted", &LoupePKW::gameHasStarted);
    type.Field("loupeIsAnimating", &LoupePKW::loupeIsAnimating);
    type.Field("centerPosition", &LoupePKW::centerPosition);
    type.Field("rightTopCornerPosition", &LoupePKW::rightTopCornerPosition);
    type.Field("icon", &LoupePKW::icon).Required();
    type.Field("smallCollider", &LoupePKW::smallCollider).Required();
    type.Field("fullScreenCollider", &LoupePKW::fullScreenCollider).Required();
    type.Field("timeToTweenRotation", &LoupePKW::timeToTweenRotation);
    type.Field("startScale", &LoupePKW::startScale);
    type.Field("startEase", &LoupePKW::startEase);
    type.Field("startScaleDuration", &LoupePKW::startScaleDuration);
    type.Field("endScale", &LoupePKW::endScale);
    type.Field("endEase", &LoupePKW::endEase);
    type.Field("endScaleDuration", &LoupePKW::endScaleDuration);
    type.Field("goToTopDuration", &LoupePKW::goToTopDuration);
    type.Field("goToCenterDuration", &LoupePKW::goToCenterDuration);
    type.Field("scaleToZeroDuration", &LoupePKW::scaleToZeroDuration);
    type.Field("enableScale", &LoupePKW::enableScale);
    type.Field("bumpScale", &LoupePKW::bumpScale);
    type.Field("bumpDuration", &LoupePKW::bumpDuration);
    type.Operation("LaunchBeginAnimation", &LoupePKW::LaunchBeginAnimation);
    type.Operation("AnimateIconAndAddGestureDetection", &LoupePKW::AnimateIconAndAddGestureDetection);
    type.Operation("ChangeSearchModel", &LoupePKW::ChangeSearchModel);
    type.Operation("EndBeginAnimation", &LoupePKW::EndBeginAnimation);
    type.Operation("DisplayZoomedLoupeToUser", &LoupePKW::DisplayZoomedLoupeToUser);
    type.Operation("ScaleToZero", &LoupePKW::ScaleToZero);
}
ENGINE_REGISTER(LoupePKW);

// loupeIsEndingAnimationEvent and loupeIsAnimating are left out because they are optional: each
// use of them tests for null first. Whatever is listed here is used without a test.
bool LoupePKW::ReferencesAreSet() const {
    return loupeIsSetEvent && loupeBeginAnimationEvent && loupeEndAnimationEvent && centerPosition &&
           rightTopCornerPosition && gameHasStarted && displayFirstSearchEvent && startLoupeEvent;
}

void LoupePKW::Wake() {
    // Returning here means that no tap recognizer is added and startLoupeEvent is not raised, so
    // the later callbacks can rely on the references.
    if (!ReferencesAreSet()) return Logger::LogToGameEvent("Please assign all game events to loop template!");
    // Begins at nothing so that DOStartScale has something to grow from. Z stays 1, as in ScaleOf.
    if (enableScale) GetTransform().SetLocalScale(Vec3(0, 0, 1));
    AddGestureDetection();
    StartTask(StartWhenVisible());
}

Task<> LoupePKW::StartWhenVisible() {
    // The scene's listeners start listening once it has woken.
    co_await NextFrame{};
    // Without a scenes manager there is no fade to wait for, so the wait ends at once.
    co_await Until([] {
        const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance();
        return !scenes || !scenes->IsFadingOut();
    });
    startLoupeEvent->Raise();
}

void LoupePKW::AddGestureDetection() {
    const Ref<TapGesture> tap = Gestures::Add<TapGesture>({this, &LoupePKW::OnTap});
    tap->BindTo(Owner());
}

void LoupePKW::Update() {
    // The timer stands still while the badge is travelling or in the middle, since only the small
    // resting badge should wobble.
    if (m_isAnimating || m_isPlacedToCenter) return;
    m_rotateTweenTimer += Time::Delta();
    if (m_rotateTweenTimer > timeToTweenRotation) {
        Wobble();
        m_rotateTweenTimer = 0;
    }
}

// Swings through -10, 10, -10 and 0 degrees. The two middle swings cover 20 degrees instead of 10
// and get twice the time, which keeps the pace even: 0.115 + 0.23 + 0.23 + 0.115 = 0.69 seconds in
// all.
void LoupePKW::Wobble() {
    const auto turn = [this](float degrees, float seconds) {
        return Tweens::Rotate(this, Vec3(0, 0, degrees), seconds).Easing(Ease::InOutSine);
    };
    Tweens::NewSequence(this)
        .Append(turn(-kWobbleDegrees, kWobbleQuarterSeconds))
        .Append(turn(kWobbleDegrees, 2 * kWobbleQuarterSeconds))
        .Append(turn(-kWobbleDegrees, 2 * kWobbleQuarterSeconds))
        .Append(turn(0, kWobbleQuarterSeconds));
}

Tween LoupePKW::DOStartScale() {
    return Tweens::Scale(this, ScaleOf(startScale), startScaleDuration).Easing(startEase);
}

void LoupePKW::DOEndScaleVoid() { Tweens::Scale(this, ScaleOf(endScale), endScaleDuration).Easing(endEase); }

Tween LoupePKW::DOGoToTop() { return Tweens::Move(this, Vec2(rightTopCornerPosition->Position()), goToTopDuration); }

Tween LoupePKW::DOGoToCenter() { return Tweens::Move(this, Vec2(centerPosition->Position()), goToCenterDuration); }

// One half of the pulse. On completion it starts DOInverseBump, which starts DOBump again, so the
// pulse goes on until the running half is killed. Each half stores its successor in
// m_bumpAnimation, so that handle has to be kept current for a kill to reach the pulse. With the
// default bumpDuration of 0.5 a full beat takes 1 second.
Tween LoupePKW::DOBump(Vec2 targetScale, float duration) {
    return Tweens::Scale(this, ScaleOf(targetScale), duration).OnComplete(this, [this, duration] {
        m_bumpAnimation = DOInverseBump(startScale, duration);
    });
}

Tween LoupePKW::DOInverseBump(Vec2 targetScale, float duration) {
    return Tweens::Scale(this, ScaleOf(targetScale), duration).OnComplete(this, [this, duration] {
        m_bumpAnimation = DOBump(bumpScale, duration);
    });
}

void LoupePKW::StartPulse() { m_bumpAnimation = DOBump(bumpScale, bumpDuration); }

// The opening: the badge grows where it stands, without a move. m_isAnimating stays true after the
// growth and is cleared on arrival in the corner, which keeps DisplayZoomedLoupeToUser from
// starting a second trip meanwhile.
void LoupePKW::LaunchBeginAnimation() {
    DOStartScale().OnStart(this, [this] { m_isAnimating = true; }).OnComplete(this, [this] {
        smallCollider->SetEnabled(false);
        fullScreenCollider->SetEnabled(true);
        m_isPlacedToCenter = true;
        StartPulse();
        displayFirstSearchEvent->Raise();
    });
}

// Pops in the last child of the icon. The callback runs after the pop; with no children it is
// dropped and the method returns at once.
void LoupePKW::DOModelScaleFromZeroToOneVoid(std::function<void()> onComplete) {
    m_showingNextModel = true;
    const int count = icon->GetTransform().ChildCount();
    if (count == 0) {
        m_showingNextModel = false;
        return;
    }
    const Ref<Transform> newest = icon->GetTransform().Child(count - 1);
    // The authored scale has to be read before it is zeroed, as it is the tween's target. Zeroing
    // comes before activation so that the model does not show at full size first.
    const Vec3 scale = newest->LocalScale();
    newest->SetLocalScale(0);
    newest->Owner().SetActive(true);
    Tweens::Scale(newest, scale, kIconPopSeconds).OnComplete(this, [this, done = std::move(onComplete)] {
        m_showingNextModel = false;
        if (done) done();
    });
}

void LoupePKW::AnimateIconAndAddGestureDetection() {
    DOModelScaleFromZeroToOneVoid([this] { AddGestureDetection(); });
}

void LoupePKW::OnTap(TapGesture& gesture) {
    if (gesture.State() != GestureState::Ended) return;
    // In the middle a tap anywhere counts, so there is no hit test. It is ignored while the badge
    // is already leaving or while the next model is still being shown.
    if (m_isPlacedToCenter) {
        if (!m_isMovingToTop && !m_showingNextModel) SendToCorner();
        return;
    }
    if (!gameHasStarted->value() || m_isAnimating) return;
    // In the corner the tap must land on the badge itself, which is recognized by its object's
    // name.
    for (const PointerHit& hit : QY::Functions::GestureUtility::GetTouchedObjects(gesture)) {
        if (hit.object && hit.object->Name() == Owner().Name()) return LaunchTouchAnimation(nullptr);
    }
}

void LoupePKW::SendToCorner() {
    // Set before the tween exists, so a second tap cannot start a second trip.
    m_isMovingToTop = true;
    if (loupeIsEndingAnimationEvent) loupeIsEndingAnimationEvent->Raise();
    DOGoToTop()
        .OnStart(this, [this] { DOEndScaleVoid(); })
        .OnUpdate(this,
                  [this] {
                      // The pulse and DOEndScaleVoid both drive the scale, so the pulse has to
                      // stop for the shrink to hold. Repeating this on each update also catches a
                      // half that began after the move did.
                      m_bumpAnimation.Kill();
                      m_bumpAnimation = {};
                  })
        .OnComplete(this, [this] {
            smallCollider->SetEnabled(true);
            fullScreenCollider->SetEnabled(false);
            m_isMovingToTop = false;
            m_isAnimating = false;
            m_isPlacedToCenter = false;
            // True on the first trip only. The variable is set before the event goes out, so
            // listeners that read it find the game started.
            if (!gameHasStarted->value()) {
                gameHasStarted->SetTrue();
                loupeIsSetEvent->Raise();
            }
            if (loupeIsAnimating) loupeIsAnimating->SetFalse();
            loupeEndAnimationEvent->Raise();
        });
}

void LoupePKW::LaunchTouchAnimation(std::function<void()> onCenterCallback) {
    m_rotateTweenTimer = 0;
    // Set here rather than in OnStart, so that a tap arriving before the tween starts is already
    // turned away.
    m_isAnimating = true;
    DOGoToCenter()
        .OnStart(this,
                 [this] {
                     DOStartScale();
                     m_isPlacedToCenter = false;
                     if (loupeIsAnimating) loupeIsAnimating->SetTrue();
                     loupeBeginAnimationEvent->Raise();
                 })
        .OnComplete(this, [this, callback = std::move(onCenterCallback)] {
            ArriveInTheMiddle();
            if (callback) callback();
        });
}

void LoupePKW::ArriveInTheMiddle() {
    smallCollider->SetEnabled(false);
    fullScreenCollider->SetEnabled(true);
    m_isPlacedToCenter = true;
    StartPulse();
}

void LoupePKW::DisplayZoomedLoupeToUser() {
    if (!m_isAnimating) LaunchTouchAnimation(nullptr);
}

// Replaces the found model by the next one. It needs at least two children: the first is the one
// found and the last is the one to show. With default times the swap takes 0.6 seconds of travel,
// 0.5 of shrinking and 0.5 of growing, 1.6 in all.
void LoupePKW::ChangeSearchModel() {
    if (icon->GetTransform().ChildCount() <= 1) return;
    // Blocks taps from sending the badge away between its arrival and the end of the new model's
    // pop, which clears the flag.
    m_showingNextModel = true;
    LaunchTouchAnimation([this] {
        const Ref<Transform> found = icon->GetTransform().Child(0);
        Tweens::Scale(found, 0.f, kIconPopSeconds).OnComplete(this, [this, found] {
            Destroy(found->Owner());
            DOModelScaleFromZeroToOneVoid(nullptr);
            StartPulse();
        });
    });
}

void LoupePKW::EndBeginAnimation() {
    DOEndScaleVoid();
    DOGoToTop().OnComplete(this, [this] {
        loupeIsSetEvent->Raise();
        gameHasStarted->SetTrue();
        m_isAnimating = false;
    });
}

void LoupePKW::ScaleToZero() { Tweens::Scale(this, Vec3(0, 0, 1), scaleToZeroDuration).Easing(endEase); }

}  // namespace PEEKWOOD
