/*
 * Takes an animal of the map through one reaction and back to rest, refusing a second start until
 * the first has finished. PlayAnimation closes the gate m_allowed and starts the Animation
 * routine, which runs the timed part; its last tween calls OnScaleDownFinished, whose own tween
 * calls OnAnimationFinished to open the gate again. OnEndedUpdating cuts this chain wherever it
 * stands and restores the rest state directly. The subclasses supply, through ShowFrame, how
 * picture 0 (at rest) and picture 1 (sinking) are shown.
 */
#include "worlds/zephyro/flight/ambient/zephyro_animal_cloud_event.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/vector_frame_animator.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kPulse = 0.75f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kSwayX = 1;
constexpr float kSwayAngle = 15;
constexpr float kSwaySeconds = 2;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void ParachutingAnimal::Describe(Type<ParachutingAnimal>& type) {
    using Self = ParachutingAnimal;
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("graphicsParent", &Self::graphicsParent).Required();
    type.Field("parachute", &Self::parachute).Required();
    type.Field("particles", &Self::particles).Required();
    type.Field("showParachuteDelay", &Self::showParachuteDelay);
    type.Field("parachuteShowTweenTime", &Self::parachuteShowTweenTime);
    type.Field("localYTargetPosition", &Self::localYTargetPosition);
    type.Field("fallTime", &Self::fallTime);
    type.Field("framesToSwitchSprite", &Self::framesToSwitchSprite);
    type.Operation("PlayAnimation", &Self::PlayAnimation);
}

void ParachutingAnimal::OnStart() {
    m_col2D = GetComponent<Collider>();
    // The sequence later scales the parachute up to 1 from its current size, so it has to start at
    // 0 to be seen opening.
    parachute->SetLocalScale(0);
    parachute->Owner().SetActive(false);
    particles->Owner().SetActive(false);
}

void ParachutingAnimal::PlayAnimation() {
    if (!m_allowed) return;
    m_allowed = false;
    m_routine = StartRoutine(Animation());
}

Routine ParachutingAnimal::Animation() {
    m_allowed = false;
    // The collider is optional; when there is one, it stays off until OnAnimationFinished.
    if (m_col2D) m_col2D->SetEnabled(false);
    particles->Owner().SetActive(true);
    particles->Play();
    parachute->Owner().SetActive(true);
    Tweens::Scale(graphicsParent, graphicsParent->LocalScale() * kPulse, kPulseSeconds)
        .Easing(Ease::InOutSine)
        .Loops(2, Loop::Yoyo);

    // With the defaults this lasts 0.5 + 0.5 + 10 = 11 seconds: wait, open, sink to local Y -15.
    // The handle is kept so that OnEndedUpdating can stop it midway.
    m_sequence = Tweens::NewSequence(this)
                     .Wait(showParachuteDelay)
                     .Append(Tweens::Scale(parachute, 1, parachuteShowTweenTime).Easing(Ease::OutBack, 1))
                     .Append(Tweens::MoveLocalY(graphicsParent, localYTargetPosition, fallTime));
    // The two sways have no end of their own; they run beside the fall until the tweens of
    // graphicsParent are killed.
    Tweens::MoveLocalX(graphicsParent, kSwayX, kSwaySeconds).Easing(Ease::InOutSine).PingPong();
    Tweens::RotateLocal(graphicsParent, kSwayAngle, kSwaySeconds).Easing(Ease::InOutSine).PingPong();

    for (int frame = 0; frame <= framesToSwitchSprite; ++frame) co_await NextFrame();
    ShowFrame(1);
    // Waits out the rest of the sequence. The loop above counts from 0 through
    // framesToSwitchSprite, so the default 5 has already used 6 frames, and 6 steps come off the
    // 11 seconds.
    co_await Seconds(fallTime + parachuteShowTweenTime + showParachuteDelay - (framesToSwitchSprite + 1) * Time::kStep);
    m_sequence.Kill();
    co_await NextFrame();
    particles->Owner().SetActive(false);
    Tweens::Scale(graphicsParent, 0, kShrinkSeconds)
        .Easing(Ease::InSine)
        .OnComplete(this, &ParachutingAnimal::OnScaleDownFinished);
}

void ParachutingAnimal::OnScaleDownFinished() {
    // The sways must end before the position and angles are zeroed, or their next step would write
    // over both.
    Tweens::Kill(graphicsParent);
    graphicsParent->SetLocalEulerAngles(Vec3(0));
    graphicsParent->SetLocalPosition(Vec3(0));
    parachute->Owner().SetActive(false);
    parachute->SetLocalScale(0);
    ShowFrame(0);
    Tweens::Scale(graphicsParent, 1, kShrinkSeconds)
        .Easing(Ease::OutSine)
        .OnComplete(this, &ParachutingAnimal::OnAnimationFinished);
}

void ParachutingAnimal::OnAnimationFinished() {
    m_allowed = true;
    if (m_col2D) m_col2D->SetEnabled(true);
}

void ParachutingAnimal::OnEndedUpdating() {
    // The routine stops first, since it could otherwise go on to start new tweens after the kills
    // below.
    m_routine.Stop();
    m_sequence.Kill();
    Tweens::Kill(graphicsParent);
    Tweens::Kill(parachute);
    graphicsParent->SetLocalPosition(Vec3(0));
    graphicsParent->SetLocalEulerAngles(Vec3(0));
    graphicsParent->SetLocalScale(1);
    parachute->SetLocalScale(0);
    parachute->Owner().SetActive(false);
    ShowFrame(0);
    OnAnimationFinished();
}

void ZephyroAnimalCloudEvent::Describe(Type<ZephyroAnimalCloudEvent>& type) {
    type.Base<ParachutingAnimal>();
    type.Field("frameAnimator", &ZephyroAnimalCloudEvent::frameAnimator).Required();
}
ENGINE_REGISTER(ZephyroAnimalCloudEvent);

void ZephyroAnimalCloudEvent::ShowFrame(int index) { frameAnimator->SetFrameIndex(float(index)); }

void AnimalConstellationEvent::Describe(Type<AnimalConstellationEvent>& type) {
    type.Base<ParachutingAnimal>();
    type.Field("frameContainers", &AnimalConstellationEvent::frameContainers);
    type.Operation("SetCurrentFrame", &AnimalConstellationEvent::SetCurrentFrame);
    type.Check([](const AnimalConstellationEvent& self, Checker& checker) {
        // The reaction asks for pictures 0 and 1. With a single one, index 1 would match nothing
        // and SetCurrentFrame would hide the whole animal.
        if (self.frameContainers.size() < 2) checker.Fail("a constellation needs two pictures");
    });
}
ENGINE_REGISTER(AnimalConstellationEvent);

void AnimalConstellationEvent::OnStart() {
    ParachutingAnimal::OnStart();
    SetCurrentFrame(0);
}

void AnimalConstellationEvent::SetCurrentFrame(int index) {
    for (size_t i = 0; i < frameContainers.size(); ++i)
        if (frameContainers[i]) frameContainers[i]->SetActive(int(i) == index);
}

}  // namespace ZEPHYRO
