/*
 * Drives the hand pictures that hint at gestures: one slides between two points with a trail,
 * another taps at points drawn from a list. Both are hidden by the shared Wake and set going by
 * Init, which clears earlier motion and leads on to LoopTuto. The sliding hand keeps its motion in
 * sequence, while the tapping hand runs separate tweens and a wait routine, which StopLoop ends
 * together. The tapping hand uses up its list, so a caller fills that first and asks for a further
 * point through NextPosition.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/hints/minigames_tuto.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace starvane_MinigamesTuto {

void MinigamesTuto::Describe(Type<MinigamesTuto>& type) {
    using Self = MinigamesTuto;
    type.Field("spriteRenderer", &Self::spriteRenderer).Required();
    type.Field("trail", &Self::trail);
    type.Field("extraPosition", &Self::extraPosition);
    type.Field("fingersSprite", &Self::fingersSprite);
    type.Operation("Remove", &Self::Remove);
}
ENGINE_REGISTER(MinigamesTuto);

void MinigamesTuto::Wake() {
    HideRenderer();
    SetTrailEmitting(false);
}

// With four pictures, choices is 3 and the draw falls among the first three. An empty list leaves
// the renderer's own sprite in place.
void MinigamesTuto::Start() {
    if (fingersSprite.empty()) return;
    // The last picture is only drawn when it is the only one.
    const size_t choices = fingersSprite.size() == 1 ? 1 : fingersSprite.size() - 1;
    spriteRenderer->SetSprite(fingersSprite[Random::Index(choices)]);
}

void MinigamesTuto::HideRenderer() {
    if (spriteRenderer) spriteRenderer->SetAlpha(0);
}

void MinigamesTuto::SetTrailEmitting(bool emitting) {
    if (trail) trail->emitting = emitting;
}

// The loop and any fade on the renderer are killed first, since they would write the same alpha as
// the closing fade. HideRenderer is virtual, so a subclass's own way of hiding runs at the end.
void MinigamesTuto::Remove() {
    sequence.Kill();
    SetTrailEmitting(false);
    Tweens::Kill(spriteRenderer);
    Tweens::Fade(spriteRenderer, 0, kRemoveSeconds).OnComplete(this, [this] { HideRenderer(); });
}

void MinigamesClassicDragTuto::Describe(Type<MinigamesClassicDragTuto>& type) {
    using Self = MinigamesClassicDragTuto;
    type.Base<MinigamesTuto>();
    type.Field("timeToFadeIn", &Self::timeToFadeIn);
    type.Field("timeToFadeOut", &Self::timeToFadeOut);
    type.Field("timeToMove", &Self::timeToMove);
    type.Field("_timeBeforeReappear", &Self::_timeBeforeReappear);
}
ENGINE_REGISTER(MinigamesClassicDragTuto);

// Old motion is killed before the hand is placed, or it would pull the hand away again. LoopTuto
// reads pos2 and pos1 while building its tweens, so both are set before it is called.
void MinigamesClassicDragTuto::Init(Vec3 from, Vec3 to) {
    sequence.Kill();
    Tweens::Kill(spriteRenderer);
    pos1 = from + extraPosition;
    pos2 = to + extraPosition;
    GetTransform().SetPosition(from);
    LoopTuto();
}

void MinigamesClassicDragTuto::LoopTuto() {
    sequence.Kill();
    // With the default times, fade-in and slide share 0 to 1 s, the fade-out runs from 1 to 2 s,
    // and the return to pos1 from 2 to 2.1 s. The trail is off from the end of the slide until the
    // hand is back, so the return leaves no streak.
    sequence =
        Tweens::NewSequence(this)
            .Append(Tweens::Fade(spriteRenderer, 1, timeToFadeIn).OnStart(this, [this] { SetTrailEmitting(true); }))
            .Join(Tweens::Move(this, pos2, timeToMove).OnComplete(this, [this] { SetTrailEmitting(false); }))
            .Insert(timeToMove, Tweens::Fade(spriteRenderer, 0, timeToFadeOut))
            .Append(Tweens::Move(this, pos1, kBackToStartSeconds).OnComplete(this, [this] { SetTrailEmitting(true); }));
    sequence.Loops(kForever);
}

void MinigameConstellationsTuto::Describe(Type<MinigameConstellationsTuto>& type) {
    type.Base<MinigamesClassicDragTuto>();
}
ENGINE_REGISTER(MinigameConstellationsTuto);

void MinigamesMultitouchPosition::Describe(Type<MinigamesMultitouchPosition>& type) {
    using Self = MinigamesMultitouchPosition;
    type.Base<MinigamesTuto>();
    type.Field("timeToFadeIn", &Self::timeToFadeIn);
    type.Field("timeToScale", &Self::timeToScale);
    type.Field("maxScale", &Self::maxScale);
    type.Field("localPositionToMoveWhileLooping", &Self::localPositionToMoveWhileLooping);
    type.Field("maxAppear", &Self::maxAppear);
    type.Field("donutParticle", &Self::donutParticle);
    type.Field("minPercentOnScreenToRotate", &Self::minPercentOnScreenToRotate);
    type.Field("angleToRotate", &Self::angleToRotate);
    type.Field("_timeBetweenTuto", &Self::_timeBetweenTuto);
    type.Field("currentCountAppear", &Self::currentCountAppear);
    type.Operation("NextPosition", &Self::NextPosition);
}
ENGINE_REGISTER(MinigamesMultitouchPosition);

void MinigamesMultitouchPosition::OnDestroy() { m_wait.Stop(); }

void MinigamesMultitouchPosition::SetRingPlaying(bool playing) {
    if (!donutParticle) return;
    playing ? donutParticle->Play() : donutParticle->Stop();
}

// timeToFadeIn serves for fading out as well. With the defaults and a time of 5, the hand fades
// for 1 s, waits 5 s and travels 0.7 s unseen before it taps again.
void MinigamesMultitouchPosition::NextPosition(float time) {
    Tweens::Kill(spriteRenderer);
    Tweens::Fade(spriteRenderer, 0, timeToFadeIn).OnComplete(this, [this, time] { ResetLoop(time); });
    SetRingPlaying(false);
}

// StopLoop cancels an earlier wait before m_wait is overwritten, so two waits cannot both end in
// Init.
void MinigamesMultitouchPosition::ResetLoop(float timeToReset) {
    StopLoop();
    m_wait = StartRoutine(WaitBeforeRespawn(timeToReset));
}

Routine MinigamesMultitouchPosition::WaitBeforeRespawn(float timeToWait) {
    co_await Seconds(timeToWait);
    Init();
}

void MinigamesMultitouchPosition::Remove() {
    StopLoop();
    MinigamesTuto::Remove();
}

// Tapping may have been cut off halfway, so scale and picture offset are put back. LoopTuto
// measures its movement from the picture's current offset, and without this the hand would drift
// from point to point.
void MinigamesMultitouchPosition::Init() {
    StopLoop();
    GetTransform().SetLocalScale(Vec3(1));
    spriteRenderer->GetTransform().SetLocalPosition(Vec3(0));
    ChangePosition();
}

// The count goes up even when the list is empty, in which case the hand stays where it is and no
// tapping starts. A chosen point is erased, so it does not come up again until the list is
// refilled.
void MinigamesMultitouchPosition::ChangePosition() {
    ++currentCountAppear;
    if (positions.empty()) return;
    // The last point is kept for when it is the only one left.
    const size_t index = positions.size() == 1 ? 0 : Random::Index(positions.size() - 1);
    const Vec3 point = positions[index];
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
    Tweens::Move(this, point, kMoveSeconds).OnComplete(this, [this] { LoopTuto(); });
    // A point at height 0.05 of the view is under the default limit of 0.1 and tilts the hand; one
    // at 0.4 sets it upright again.
    const bool nearTheBottom = GetPositionOnViewport(point).y < minPercentOnScreenToRotate;
    GetTransform().SetLocalEulerAngles(Vec3(0, 0, nearTheBottom ? angleToRotate : 0));
}

// Scale and picture movement share timeToScale, so they stay in step and a full tap lasts twice
// that time.
void MinigamesMultitouchPosition::LoopTuto() {
    SetRingPlaying(true);
    Tweens::Fade(spriteRenderer, 1, timeToFadeIn);
    Tweens::Scale(this, maxScale, timeToScale).PingPong();
    Transform& hand = spriteRenderer->GetTransform();
    Tweens::MoveLocal(hand, hand.LocalPosition() - localPositionToMoveWhileLooping, timeToScale).PingPong();
}

// Tapping goes on during the fade and stops once the hand is invisible. The base Wake and the end
// of Remove arrive here too.
void MinigamesMultitouchPosition::HideRenderer() {
    Tweens::Kill(spriteRenderer);
    Tweens::Fade(spriteRenderer, 0, timeToFadeIn).OnComplete(this, [this] { StopLoop(); });
    SetRingPlaying(false);
}

// Travel and scaling run on this object's transform, the tapping movement on the picture's. Fades
// belong to the renderer itself, and callers kill those separately.
void MinigamesMultitouchPosition::StopLoop() {
    m_wait.Stop();
    Tweens::Kill(GetTransform());
    Tweens::Kill(spriteRenderer->GetTransform());
}

// Without a camera the point counts as the middle of the view, which is above the default limit
// for tilting.
Vec3 MinigamesMultitouchPosition::GetPositionOnViewport(Vec3 posToCheck) const {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    return camera ? camera->WorldToViewport(posToCheck) : Vec3(0.5f);
}

}  // namespace starvane_MinigamesTuto
