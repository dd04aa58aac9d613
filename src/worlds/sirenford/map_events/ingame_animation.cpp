/*
 * Plays the timed animations around a map event: characters that hop, and a thought bubble that
 * pops up. PlayAsync finishes when the time set in the fields has passed, not when the tweens,
 * sounds or particles are done, so those durations have to be matched by hand. Jumpers is shared
 * by both kinds of animation and starts its hops without waiting for them. The bubble's Start must
 * run before its first play, because it stores the scales that the pop grows to.
 */
#include "worlds/sirenford/map_events/ingame_animation.h"

#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/camera_rig_utility.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace {

constexpr float kStagger = 0.15f;            // seconds between two characters' hops
constexpr float kParticlesInterval = 0.45f;  // seconds
constexpr float kThoughtSway = 10;           // degrees
constexpr float kThoughtSwaySeconds = 0.75f;

}  // namespace

void Jumpers::Describe(Type<Jumpers>& type) {
    type.Field("jump", &Jumpers::jump);
    type.Field("jumpers", &Jumpers::jumpers);
    type.Field("numberOfJumps", &Jumpers::numberOfJumps);
    type.Field("jumpForce", &Jumpers::jumpForce);
    type.Field("jumpsUnitTime", &Jumpers::jumpsUnitTime);
    type.Field("delayBetweenJumps", &Jumpers::delayBetweenJumps);
}

// Builds one sequence per character, each starting 0.15 s after the one before. Empty entries are
// skipped and take no place in the stagger: with a truck, an empty entry and a passer-by, the
// delays are 0 and 0.15 s. The effect belongs to entry 0, so if that one is empty no other
// character takes it over.
void Jumpers::Play(Lifetime owner, const std::function<void(Sequence&)>& first) const {
    if (!jump) return;
    int counted = 0;
    for (size_t index = 0; index < jumpers.size(); ++index) {
        const Ref<Transform> jumper = jumpers[index] ? jumpers[index]->Transform() : nullptr;
        if (!jumper) continue;
        Sequence hops = Tweens::NewSequence(owner);
        hops.Delay(kStagger * static_cast<float>(counted++));
        for (int hop = 0; hop < numberOfJumps; ++hop) {
            if (index == 0 && first) first(hops);
            // A leap that could not be built is left out, but its pause still counts.
            const Sequence leap = TweenQYExtensions::DOJumpSequence(jumper, jumpsUnitTime, jumpForce);
            if (leap) hops.Append(leap);
            hops.Wait(delayBetweenJumps);
        }
        // A kinematic body is not pushed by gravity or collisions, so physics does not fight the
        // tween while the character hops. It is handed back to physics when the sequence
        // completes. Both callbacks check the body again because it may be gone by the time they
        // run.
        if (const Ref<RigidBody> body = jumper->GetComponent<RigidBody>()) {
            hops.OnStart(owner, [body] {
                if (body) body->SetKinematic(true);
            });
            hops.OnComplete(owner, [body] {
                if (body) body->SetKinematic(false);
            });
        }
    }
}

void BasicJumpAnimationSirenford::Describe(Type<BasicJumpAnimationSirenford>& type) {
    using Self = BasicJumpAnimationSirenford;
    type.Field("animationTime", &Self::animationTime);
    type.Field("animationStartDelay", &Self::animationStartDelay);
    type.Field("animationCam", &Self::animationCam);
    type.Field("jumping", &Self::jumping);
    type.Field("doExtraGameEvent", &Self::doExtraGameEvent);
    type.Field("extraGameEvent", &Self::extraGameEvent);
    type.Field("extraGameEventDelay", &Self::extraGameEventDelay);
    type.Field("playParticles", &Self::playParticles);
    type.Field("particles", &Self::particles);
    type.Field("npcParticlesPosition", &Self::npcParticlesPosition);
    type.Field("onStartAnimationSound", &Self::onStartAnimationSound);
    type.Field("playerActionSfx", &Self::playerActionSfx);
    type.Field("npcActionSfx", &Self::npcActionSfx);
    type.Field("playerSfxDelay", &Self::playerSfxDelay);
    type.Field("npcSfxDelay", &Self::npcSfxDelay);
    type.Field("delayBetweenPartsAndJump", &Self::delayBetweenPartsAndJump);
    type.Operation("PlayParticles", &Self::PlayParticles);
}
ENGINE_REGISTER(BasicJumpAnimationSirenford);

// Lasts animationStartDelay plus animationTime, with the wait for the extra signal taken out of
// the latter. With times of 0.5 and 3 and a signal delay of 1, it waits 0.5, then 1, raises the
// signal, then waits 2: 3.5 s in all. A signal delay of 4 leaves nothing to wait for afterwards,
// and the whole takes 4.5 s.
Task<> BasicJumpAnimationSirenford::PlayInternalAsync() {
    if (animationCam) CameraRigUtility::MoveToTopAndSetActive(animationCam);
    if (animationStartDelay > 0) co_await Seconds(animationStartDelay);
    onStartAnimationSound.Play();
    playerActionSfx.Play(playerSfxDelay);
    npcActionSfx.Play(npcSfxDelay);
    if (jumping.jump) {
        const bool effect = playParticles && particles;
        // Each hop of the first character then begins with a burst of particles and a short pause
        // before the leap.
        jumping.Play(this, [this, effect](Sequence& hops) {
            if (!effect) return;
            hops.Call(this, [this] { PlayParticles(); }).Wait(delayBetweenPartsAndJump);
        });
    } else if (playParticles) {
        // Without hops to hang the bursts on, they run on their own timer, and the animation does
        // not wait for them.
        StartTask(PlayParticlesThrice());
    }
    float done = 0;
    if (doExtraGameEvent && extraGameEvent) {
        done = extraGameEventDelay;
        co_await Seconds(done);
        extraGameEvent->Raise();
    }
    if (animationTime - done > 0) co_await Seconds(animationTime - done);
}

// Moves the particles to the given place before playing, so they follow a character that has moved
// since the last burst. With no place set they play where they are.
void BasicJumpAnimationSirenford::PlayParticles() {
    if (!particles) return;
    const Ref<Transform> place = npcParticlesPosition ? npcParticlesPosition->Transform() : nullptr;
    if (place) {
        particles->GetTransform().SetPosition(place->Position());
        particles->GetTransform().SetRotation(place->Rotation());
    }
    particles->Play();
}

// The bursts come at 0, 0.45 and 0.9 s.
Routine BasicJumpAnimationSirenford::PlayParticlesThrice() {
    PlayParticles();
    co_await Seconds(kParticlesInterval);
    PlayParticles();
    co_await Seconds(kParticlesInterval);
    PlayParticles();
}

namespace Sirenford {

void BubbleStartGameEventAnimationSirenford::Describe(Type<BubbleStartGameEventAnimationSirenford>& type) {
    using Self = BubbleStartGameEventAnimationSirenford;
    type.Field("animationDelay", &Self::animationDelay);
    type.Field("bubblePopTime", &Self::bubblePopTime);
    type.Field("thoughtPopTime", &Self::thoughtPopTime);
    type.Field("waitTimeAfterAnim", &Self::waitTimeAfterAnim);
    type.Field("autoClose", &Self::autoClose);
    type.Field("waitBeforeClose", &Self::waitBeforeClose);
    type.Field("bubbleClosingTime", &Self::bubbleClosingTime);
    type.Field("bubble", &Self::bubble);
    type.Field("thought", &Self::thought);
    type.Field("animationCam", &Self::animationCam);
    type.Field("jumping", &Self::jumping);
    type.Field("playerActionSfx", &Self::playerActionSfx);
    type.Field("npcActionSfx", &Self::npcActionSfx);
    type.Field("playerSfxDelay", &Self::playerSfxDelay);
    type.Field("npcSfxDelay", &Self::npcSfxDelay);
    type.Operation("InvokeCloseAsync", &Self::InvokeCloseAsync);
}
ENGINE_REGISTER(BubbleStartGameEventAnimationSirenford);

// Hides both parts by scale after saving the scale they were laid out with; the pop has no other
// record of the size to grow back to.
void BubbleStartGameEventAnimationSirenford::Start() {
    if (bubble) {
        m_bubbleUpScale = bubble->LocalScale();
        bubble->SetLocalScale(0);
    }
    if (thought) {
        m_thoughtUpScale = thought->LocalScale();
        thought->SetLocalScale(0);
    }
}

// With the default times this takes 1 + 0.9 + 0.7 + 1 = 3.6 s, and 5.3 s when autoClose adds its 1
// s wait and 0.7 s of closing.
Task<> BubbleStartGameEventAnimationSirenford::PlayInternalAsync() {
    if (animationCam) CameraRigUtility::MoveToTopAndSetActive(animationCam);
    if (playerActionSfx.IsValid()) playerActionSfx.Play(playerSfxDelay);
    if (npcActionSfx.IsValid()) npcActionSfx.Play(npcSfxDelay);
    // Starting at -10 degrees makes the endless tween to +10 and back swing evenly around upright.
    if (thought) thought->SetLocalEulerAngles({0, 0, -kThoughtSway});
    co_await Seconds(animationDelay);
    // Both parts are needed: with one missing, the other stays at the zero scale that Start gave
    // it.
    if (bubble && thought) {
        Tweens::RotateLocal(thought, kThoughtSway, kThoughtSwaySeconds)
            .Easing(Ease::InOutSine)
            .Loops(kForever, Loop::Yoyo);
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(bubble, m_bubbleUpScale, bubblePopTime))
            .Append(Tweens::Scale(thought, m_thoughtUpScale, thoughtPopTime));
    }
    jumping.Play(this);
    // Counts from the moment the pop starts, since neither the tweens nor the hops above are
    // awaited. The same time passes when there is no bubble to show.
    co_await Seconds(bubblePopTime + thoughtPopTime + waitTimeAfterAnim);
    if (autoClose) co_await Close();
}

// Reached from autoClose or from InvokeCloseAsync. It scales the bubble alone, and its two waits
// run even when the bubble is gone.
Task<> BubbleStartGameEventAnimationSirenford::Close() {
    co_await Seconds(waitBeforeClose);
    if (bubble) Tweens::Scale(bubble, 0.f, bubbleClosingTime);
    co_await Seconds(bubbleClosingTime);
}

}  // namespace Sirenford

ENGINE_REGISTER(BasicEndGameEventAnimationSirenford);
