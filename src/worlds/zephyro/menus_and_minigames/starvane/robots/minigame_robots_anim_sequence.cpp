/*
 * Builds one reusable tween sequence that carries a transform through a list of key poses, and
 * plays, delays or rewinds it. Wake puts the transform on the first pose, chains the others behind
 * it and records the resulting start values, which Reset later returns to. The sequence is built
 * once and kept, so Play restarts it instead of building anew. If there is nothing to animate, the
 * component destroys itself and sequence stays empty, which Play checks for.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_anim_sequence.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void MinigameRobotsAnimUnit::Describe(Type<MinigameRobotsAnimUnit>& type) {
    using Self = MinigameRobotsAnimUnit;
    type.Field("targetTransform", &Self::targetTransform).Required();
    type.Field("delay", &Self::delay);
    type.Field("duration", &Self::duration);
    type.Field("joinInstead", &Self::joinInstead);
    type.Field("applyPosition", &Self::applyPosition);
    type.Field("positionEase", &Self::positionEase);
    type.Field("applyRotation", &Self::applyRotation);
    type.Field("rotationEase", &Self::rotationEase);
    type.Field("applyScale", &Self::applyScale);
    type.Field("scaleEase", &Self::scaleEase);
}

void MinigameRobotsAnimSequence::Describe(Type<MinigameRobotsAnimSequence>& type) {
    using Self = MinigameRobotsAnimSequence;
    type.Field("moveable", &Self::moveable).Required();
    type.Field("animUnits", &Self::animUnits);
    type.Field("startOnAwake", &Self::startOnAwake);
    type.Field("endToStart", &Self::endToStart);
    type.Field("enableLoops", &Self::enableLoops);
    type.Field("loopCount", &Self::loopCount);
    type.Field("loopType", &Self::loopType);
    type.Operation("Play", [](Self& self) { self.Play(); });
    type.Operation("Reset", [](Self& self, float duration) { self.Reset(duration); });
}
ENGINE_REGISTER(MinigameRobotsAnimSequence);

void MinigameRobotsAnimSequence::Wake() {
    if (animUnits.empty()) {
        Log::Warning("No animation transform sequence found for {}", Owner().Name());
        return Destroy(this);
    }
    CreateSequence();
    if (!sequence) return;
    // Recorded after CreateSequence has applied the first pose, so for the channels that pose
    // sets, Reset returns there and not to the placement in the scene.
    startPosition = moveable->LocalPosition();
    startRotation = moveable->LocalRotation();
    startScale = moveable->LocalScale();
    if (startOnAwake) sequence.Loops(enableLoops ? LoopsOf(loopCount) : 1, loopType).Play();
}

void MinigameRobotsAnimSequence::OnDestroy() { sequence.Kill(); }

// Needs at least one unit, which Wake has checked. The sequence starts out paused because Wake or
// Play decides when it runs.
void MinigameRobotsAnimSequence::CreateSequence() {
    sequence = Tweens::NewSequence(this);
    sequence.Kept();
    sequence.Pause();
    const MinigameRobotsAnimUnit& first = animUnits.front();
    const Transform& firstPose = *first.targetTransform;
    if (first.applyPosition) moveable->SetLocalPosition(firstPose.LocalPosition());
    if (first.applyRotation) moveable->SetLocalRotation(firstPose.LocalRotation());
    if (first.applyScale) moveable->SetLocalScale(firstPose.LocalScale());

    float addTime = 0;
    // Unit 0 was applied directly above, so its delay and duration matter only for the closing
    // move back to it.
    for (size_t i = 1; i < animUnits.size(); ++i) AddToSequence(animUnits[i], addTime);
    if (endToStart) AddToSequence(first, addTime);
    // This happens with a single pose and endToStart off, or when no unit applies anything.
    // Clearing the handle tells Wake and Play that there is nothing to run.
    if (sequence.Duration() == 0) {
        sequence.Kill();
        sequence = {};
        Destroy(this);
    }
}

// From addTime 0, an appended unit with delay 0.5 and duration 1 runs from 0.5 to 1.5 and leaves
// addTime at 1.5. A joined unit with delay 0.2 then starts at 1.7 and leaves addTime alone. A unit
// that applies nothing adds no time, not even its delay.
void MinigameRobotsAnimSequence::AddToSequence(const MinigameRobotsAnimUnit& animUnit, float& addTime) {
    if (!animUnit.applyPosition && !animUnit.applyRotation && !animUnit.applyScale) return;
    // The pose's local values become local values of moveable, so the two coincide in the world
    // only if their parents do. They are read while building; moving the pose later does not
    // change the sequence.
    const Transform& pose = *animUnit.targetTransform;
    float at = addTime + animUnit.delay;
    if (!animUnit.joinInstead) {
        sequence.Wait(animUnit.delay);
        addTime += animUnit.delay;
        at = addTime;
    }
    if (animUnit.applyPosition) {
        sequence.Insert(
            at, Tweens::MoveLocal(moveable, pose.LocalPosition(), animUnit.duration).Easing(animUnit.positionEase));
    }
    if (animUnit.applyRotation) {
        sequence.Insert(
            at,
            Tweens::RotateLocal(moveable, pose.LocalEulerAngles(), animUnit.duration).Easing(animUnit.rotationEase));
    }
    if (animUnit.applyScale) {
        sequence.Insert(at, Tweens::Scale(moveable, pose.LocalScale(), animUnit.duration).Easing(animUnit.scaleEase));
    }
    if (!animUnit.joinInstead) addTime = sequence.Duration();
}

Sequence MinigameRobotsAnimSequence::Play(float delay, bool overrideLoops, int customLoops, Loop customLoopType) {
    if (!sequence) return sequence;
    if (overrideLoops) {
        sequence.Loops(LoopsOf(customLoops), customLoopType);
    } else {
        sequence.Loops(LoopsOf(loopCount), loopType);
    }
    sequence.Restart();
    // The restart above has already rewound the sequence, so it waits at its beginning. The delay
    // sits in a sequence of its own and is therefore not repeated with each loop.
    if (delay > 0) {
        sequence.Pause();
        Tweens::NewSequence(this).Wait(delay).Call(this, [this] { sequence.Restart(); });
    }
    return sequence;
}

// The poses are paused first, as they would write to the same transform, but not killed, so that
// Play can restart them.
Sequence MinigameRobotsAnimSequence::Reset(float duration) {
    if (sequence) sequence.Pause();
    return Tweens::NewSequence(this)
        .Append(Tweens::MoveLocal(moveable, startPosition, duration))
        .Join(Tweens::RotateLocal(moveable, ToEuler(startRotation), duration))
        .Join(Tweens::Scale(moveable, startScale, duration));
}
