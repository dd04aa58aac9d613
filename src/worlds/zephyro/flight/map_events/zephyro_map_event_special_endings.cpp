/*
 * Plays four kinds of mission ending: objects flying along a curve, a character driving home,
 * balloons given away, and presents opening in turn. What should appear later is prepared
 * beforehand, hidden in OnStart or loaded from OnEventStarted. PlayInternal then starts the camera
 * move, puts the player's hand away, and lays the remaining steps out as delayed tweens and
 * sequences, so it returns long before the ending is over. The end is reported through onFinished,
 * timed from freePlayerTime, and the outline's fade-out is placed against that same time.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_special_endings.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "components/distance/wave_sine_movement.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/curve_path.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kPutAwayDelay = 0.5f;
constexpr float kJumpDelay = 1;
constexpr float kEndSoundDelay = 2;
constexpr float kGoHomeSoundDelay = 1.25f;
constexpr float kWideTurn = 180;
constexpr float kWideTurnSeconds = 6;
constexpr float kShortTurn = 75;
constexpr float kFollowerGrow = 0.2f;
// Has to be at least kFollowerGrow, which also times the shrinking. With 0.5 against 0.2, a
// follower has shrunk to nothing 0.3 seconds before its curve ends.
constexpr float kFollowerShrinkBeforeEnd = 0.5f;
constexpr float kFollowerSpin = 400;
constexpr float kFollowerSpinSeconds = 10;
constexpr float kWheelsTurn = 720;
constexpr float kDoorAfterDrive = 0.2f;
// This wait and the next come before the character moves, so a skeleton with particles puts the
// drive 0.6 seconds after goHomeDelay, and one without particles 0.5 seconds after it.
constexpr float kSecondPathParticles = 0.1f;
constexpr float kSecondPathSkeleton = 0.5f;
constexpr float kRiseDelay = 0.2f;
constexpr float kRiseAngularDrag = 5;
constexpr float kRiseDrag = 1.5f;
// Counts the first draw too, so a slot gets at most 39 redraws.
constexpr int kMostDraws = 40;
constexpr float kPitchStep = 0.1f;
constexpr float kFirstPitch = 1.1f;

// Does nothing when there is no tool controller, so callers need no check of their own.
void PutAwayHand(float delay) {
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->DisableHand(true, delay);
}

}  // namespace

// Along a curve -----------------------------------------------------------------------------------------------------

void ZephyroMapEventEndingFollowBezierAnimation::Describe(Type<ZephyroMapEventEndingFollowBezierAnimation>& type) {
    using Self = ZephyroMapEventEndingFollowBezierAnimation;
    type.Base<ZephyroMapEventEndingSpecial>();
    // Required because PlayInternal hands the curve to the riders without checking it.
    type.Field("curve", &Self::curve).Required();
    type.Field("startDelay", &Self::startDelay);
    type.Field("delaySum", &Self::delaySum);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("followers", &Self::followers);
    type.Field("localEulerAngles", &Self::localEulerAngles);
    type.Field("rotate", &Self::rotate);
}
ENGINE_REGISTER(ZephyroMapEventEndingFollowBezierAnimation);

// Followers stay inactive until PlayInternal switches them on, so they are not seen waiting in the
// mission beforehand.
void ZephyroMapEventEndingFollowBezierAnimation::OnStart() {
    ZephyroMapEventEndingSpecial::OnStart();
    for (const auto& follower : followers)
        if (follower) follower->Owner().SetActive(false);
}

// The finish and the followers run on separate clocks: onFinished comes from the outline's last
// fade or from a plain timer, and a follower still on the curve does not hold it back.
void ZephyroMapEventEndingFollowBezierAnimation::PlayInternal(Finished onFinished) {
    MoveCamera();
    JumpInPlace(kJumpDelay);
    PlayJumpSounds(kJumpDelay);
    PutAwayHand(kPutAwayDelay);
    if (const auto look = PlayerControllerZephyro::Animation()) look->PlayUnequipToolSound();
    PlayCharacterSound(&CarCharacterAnimation::endEventSound, kEndSoundDelay);

    if (const auto outline = Outline()) {
        SetUpOutline(outline);
        Tweens::Fade(outline, outlineHighlightColor.a, kOutlineFade).Delay(kOutlineFade).Easing(Ease::InOutSine);
        Tweens::RotateBy(outline, kWideTurn, kWideTurnSeconds).Easing(Ease::InOutSine);
        // The delay is freePlayerTime minus the fade and the fade takes up the rest, so this ends
        // at freePlayerTime, like the timer used when there is no outline. The max keeps the delay
        // from going negative when freePlayerTime is shorter than the fade; the finish then comes
        // after one full fade.
        Tweens::Fade(outline, 0, kOutlineFade)
            .Delay(std::max(0.f, freePlayerTime - kOutlineFade))
            .Easing(Ease::InOutSine)
            .OnComplete(this, [onFinished] { onFinished(); });
    } else {
        CallAfter(freePlayerTime, [onFinished] { onFinished(); });
    }

    for (size_t i = 0; i < followers.size(); ++i) {
        const auto follower = followers[i];
        if (!follower) continue;
        // With the defaults 1.25, 0.33 and 2.5, the third follower (i = 2) starts at 1.91 seconds,
        // begins to shrink at 1.91 + 2.5 - 0.5 = 3.91 and reaches the end of the curve at 4.41. An
        // empty entry is skipped but keeps its place in the timing, so it leaves a gap.
        const float start = startDelay + float(i) * delaySum;
        // Scaled to zero before it is switched on, so it does not show at full size while it waits
        // for its start time.
        follower->SetLocalScale(0);
        follower->Owner().SetActive(true);
        const auto rider = follower->Owner().AddComponent<FollowBezierCurveBasic>();
        // The curve has to be set before SetPosition(0) can put the follower at its beginning;
        // DOFollow later takes the position from 0 to 1.
        rider->bezier = curve;
        rider->rotateAlongCurve = false;
        rider->SetPosition(0);
        follower->SetLocalEulerAngles(localEulerAngles);
        // The spin starts now, not at the follower's own start, so a later follower comes into
        // view already partly turned.
        if (rotate) Tweens::RotateBy(follower, localEulerAngles + Vec3(0, 0, kFollowerSpin), kFollowerSpinSeconds);
        // Insert places these by time from the start of the sequence, so growing and flying begin
        // together and the shrinking overlaps the end of the flight. The flight ends last, and its
        // end completes the sequence.
        Tweens::NewSequence(follower)
            .Insert(start, Tweens::Scale(follower, 1, kFollowerGrow).Easing(Ease::InSine))
            .Insert(start, FollowBezierCurveBasicTweenExtention::DOFollow(rider, 1.f, tweenTime).Easing(Ease::OutCirc))
            .Insert(start + tweenTime - kFollowerShrinkBeforeEnd, Tweens::Scale(follower, 0, kFollowerGrow))
            .OnComplete(this, [follower] {
                // Checked again because this runs seconds after the capture, and the follower may
                // be gone by then.
                if (follower) Destroy(follower->Owner());
            });
    }
}

// Going home --------------------------------------------------------------------------------------------------------

void ZephyroMapEventEndingGoHomeAnimation::Describe(Type<ZephyroMapEventEndingGoHomeAnimation>& type) {
    using Self = ZephyroMapEventEndingGoHomeAnimation;
    type.Base<ZephyroMapEventEndingSpecial>();
    type.Field("showOutline", &Self::showOutline);
    type.Field("useCustomOutliner", &Self::useCustomOutliner);
    type.Field("customOutliner", &Self::customOutliner);
    type.Field("closeDoorSound", &Self::closeDoorSound);
    type.Field("goHomePath", &Self::goHomePath);
    type.Field("goHomeTime", &Self::goHomeTime);
    type.Field("goHomeDelay", &Self::goHomeDelay);
    type.Field("inverseCharacterAtAnimationStart", &Self::inverseCharacterAtAnimationStart);
    type.Field("scaleDownAtEnd", &Self::scaleDownAtEnd);
    type.Field("scaleDownAtEndTime", &Self::scaleDownAtEndTime);
    type.Field("scaleDownTargetScaleMultiplier", &Self::scaleDownTargetScaleMultiplier);
    type.Field("useSecondaryPathAfterMain", &Self::useSecondaryPathAfterMain);
    type.Field("secondaryObjectToMove", &Self::secondaryObjectToMove);
    type.Field("secondaryPath", &Self::secondaryPath);
    type.Field("addWaveSineMovement", &Self::addWaveSineMovement);
    type.Field("secondaryPathTime", &Self::secondaryPathTime);
    type.Field("secondaryPathDelay", &Self::secondaryPathDelay);
    type.Field("secondaryPathStartedSound", &Self::secondaryPathStartedSound);
    type.Field("isSkeletonThatAppears", &Self::isSkeletonThatAppears);
    type.Field("skeletonSecondPath", &Self::skeletonSecondPath);
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("secondPathStartParticles", &Self::secondPathStartParticles);
    type.Field("secondPathTransformsToHide", &Self::secondPathTransformsToHide);
}
ENGINE_REGISTER(ZephyroMapEventEndingGoHomeAnimation);

// The skeleton is hidden only when it is meant to appear later; otherwise it keeps its state from
// the scene. The custom outliner is hidden even if useCustomOutliner is off.
void ZephyroMapEventEndingGoHomeAnimation::OnStart() {
    ZephyroMapEventEndingSpecial::OnStart();
    if (isSkeletonThatAppears && skeletonSecondPath) skeletonSecondPath->Owner().SetActive(false);
    if (customOutliner) customOutliner->Owner().SetActive(false);
}

// Called by the sequence at the moment the drive starts, so the animator is looked up then.
// Without one the path is still followed, just with no turning wheels.
void ZephyroMapEventEndingGoHomeAnimation::AnimateCharacter() {
    const auto car = MapEvent ? MapEvent->CharacterAnimator() : Ref<CarCharacterAnimation>();
    if (!car) return;
    // Flips from the current facing rather than setting a fixed one, so a second call would turn
    // the car back.
    if (inverseCharacterAtAnimationStart) car->SetInverted(!car->inverse);
    car->TweenWheels(goHomeTime, kWheelsTurn, Ease::InOutQuad, goHomeDelay, false);
}

// Builds one sequence in the order the steps happen. Wait, Call and Append add to its end, so
// changing one shifts those after it, while Insert and CallAt count from its start. With the
// default times and no skeleton or second path, the drive ends at 2 seconds, the door sounds at
// 2.2 and the shrinking ends at 2.53, inside the freePlayerTime of 3.
void ZephyroMapEventEndingGoHomeAnimation::PlayInternal(Finished onFinished) {
    MoveCamera();
    PutAwayHand(kPutAwayDelay);
    PlayCharacterSound(&CarCharacterAnimation::endEventSound, kGoHomeSoundDelay);
    // The friend itself, or the place where it would stand when it has not come.
    const auto character = MapEvent->CharacterAnchor();
    Sequence drive = Tweens::NewSequence(this);
    if (goHomePath && character) {
        const auto rider = character->Owner().AddComponent<FollowBezierCurveBasic>();
        rider->bezier = goHomePath;
        rider->rotateAlongCurve = false;
        rider->SetPosition(0);
        drive.Wait(goHomeDelay);
        if (isSkeletonThatAppears && skeletonSecondPath) {
            if (secondPathStartParticles) {
                drive.Call(this, [this] { secondPathStartParticles->Play(); });
                drive.Wait(kSecondPathParticles);
            }
            // The swap is done in one call, so the old objects vanish as the skeleton appears. The
            // animation is chosen before the skeleton is switched on, so it does not show in
            // another one first.
            drive.Call(this, [this] {
                for (const auto& hidden : secondPathTransformsToHide)
                    if (hidden) hidden->Owner().SetActive(false);
                skeletonSecondPath->SetAnimation(0, skeletonAnimation, true);
                skeletonSecondPath->Owner().SetActive(true);
            });
            drive.Wait(kSecondPathSkeleton);
        }
        drive.Call(this, &ZephyroMapEventEndingGoHomeAnimation::AnimateCharacter);
        drive.Append(FollowBezierCurveBasicTweenExtention::DOFollow(rider, 1.f, goHomeTime).Easing(Ease::InOutQuad));
        drive.Wait(kDoorAfterDrive);
        drive.Call(this, [this] { closeDoorSound.Play(); });
        if (scaleDownAtEnd) {
            // Read while the sequence is built; the multiplier applies to this size. A character
            // at scale 2 shrinks to 1 with the default 0.5, not to zero, which is why it is
            // switched off afterwards.
            const Vec3 size = character->LocalScale();
            drive.Append(Tweens::Scale(character, size * scaleDownTargetScaleMultiplier, scaleDownAtEndTime)
                             .Easing(Ease::InSine));
            drive.Call(this, [character] {
                if (character) character->Owner().SetActive(false);
            });
        }
        if (useSecondaryPathAfterMain && secondaryObjectToMove && secondaryPath) {
            // The second rider is set up now, so its object sits at the start of its path from the
            // beginning of the ending, not from the moment the delay has passed.
            const auto second = secondaryObjectToMove->Owner().AddComponent<FollowBezierCurveBasic>();
            second->bezier = secondaryPath;
            second->rotateAlongCurve = false;
            second->SetPosition(0);
            drive.Wait(secondaryPathDelay);
            drive.Call(this, [this, character, rider] {
                secondaryPathStartedSound.Play();
                // In the skeleton variant the character is carried by the second object: it
                // becomes its child, and its own rider loses the first curve so that it has none
                // left to place the character on. With scaleDownAtEnd on, the character has
                // already been switched off by now.
                if (!isSkeletonThatAppears || !character) return;
                character->SetParent(secondaryObjectToMove);
                if (rider) rider->bezier = {};
            });
            drive.Append(
                FollowBezierCurveBasicTweenExtention::DOFollow(second, 1.f, secondaryPathTime).Easing(Ease::InOutQuad));
            // The wave goes on the first child, not on the object that follows the path, so the
            // two movements add up instead of both writing one transform. It is added while the
            // sequence is built, before the second path starts.
            if (addWaveSineMovement && secondaryObjectToMove->ChildCount() > 0) {
                const auto wave = secondaryObjectToMove->Child(0)->Owner().AddComponent<WaveSineMovement>();
                wave->move = true;
            }
        }
    } else {
        // Used when the path or the character is missing. The jump gets no delay of its own, since
        // Insert places it, and an empty tween is left out.
        if (const Tween jump = JumpInPlace(0)) drive.Insert(kJumpDelay, jump);
    }

    // A custom outliner that is asked for but not set falls back to the shared one.
    const auto outline = useCustomOutliner && customOutliner ? customOutliner : Outline();
    if (showOutline && outline) {
        SetUpOutline(outline);
        drive.Insert(kOutlineFade,
                     Tweens::Fade(outline, outlineHighlightColor.a, kOutlineFade).Easing(Ease::InOutSine));
        drive.Insert(0, Tweens::RotateBy(outline, kShortTurn, freePlayerTime).Easing(Ease::InOutSine));
        drive.Insert(std::max(0.f, freePlayerTime - kOutlineFade),
                     Tweens::Fade(outline, 0, kOutlineFade).Easing(Ease::InOutSine));
        // Added to the end, so the finish also waits for the drive and second path laid out above.
        // Without an outline, CallAt fixes it at freePlayerTime whatever is still moving.
        drive.Call(this, [onFinished] { onFinished(); });
    } else {
        drive.CallAt(freePlayerTime, this, [onFinished] { onFinished(); });
    }
}

// Balloons ----------------------------------------------------------------------------------------------------------

void ZephyroMapEventEndingGiveBalloons::Describe(Type<ZephyroMapEventEndingGiveBalloons>& type) {
    using Self = ZephyroMapEventEndingGiveBalloons;
    type.Base<ZephyroMapEventEndingSpecial>();
    type.Field("useCharacterPosition", &Self::useCharacterPosition);
    type.Field("balloonsToMove", &Self::balloonsToMove);
    type.Field("lineRends", &Self::lineRends);
    type.Field("goingUpSound", &Self::goingUpSound);
    type.Field("moveUp", &Self::moveUp);
    type.Field("upMoveSum", &Self::upMoveSum);
    type.Field("upMoveSpeed", &Self::upMoveSpeed);
    type.Field("ipadExtraRatio", &Self::ipadExtraRatio);
}
ENGINE_REGISTER(ZephyroMapEventEndingGiveBalloons);

// With moveUp and a character, the character rises with the balloons and is destroyed at the top;
// otherwise the balloons move under this object. The rise has its own tween, so onFinished does
// not wait for it.
void ZephyroMapEventEndingGiveBalloons::PlayInternal(Finished onFinished) {
    MoveCamera();
    if (const auto look = PlayerControllerZephyro::Animation()) look->PlayUnequipToolSound();
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) {
        arm->StopTool();
        arm->SelectOpenHand();
        arm->DisableHand(true, 0);
    }
    const auto character = MapEvent->CharacterAnchor();
    if (moveUp && character) {
        goingUpSound.Play();
        PlayCharacterSound(&CarCharacterAnimation::goodFeedbackSound, kEndSoundDelay);
        for (const auto& balloon : balloonsToMove) {
            if (!balloon) continue;
            balloon->SetParent(character);
            balloon->SetLocalPosition(Vec3(0));
        }
        // Detached so that the former parent's movement no longer affects the rise. The body is
        // made kinematic so that the tween moves it, not gravity or other forces.
        character->SetParent({});
        const auto body = character->Owner().AddComponent<RigidBody>();
        body->SetKinematic(true);
        // The defaults give 30 / 1 = 30 seconds. A speed of zero or less gives a duration of 0
        // instead of a division by zero.
        const float rise = upMoveSpeed > 0 ? upMoveSum / upMoveSpeed : 0;
        const auto strings = lineRends;
        Tweens::MoveY(character, character->Position().y + upMoveSum, rise)
            .Easing(Ease::Linear)
            .Delay(kRiseDelay)
            .OnStart(this,
                     [strings] {
                         // Runs once the 0.2 second delay is over. The higher drag damps the
                         // bodies under the lines as they are pulled up; until then they keep
                         // their own values.
                         for (const auto& line : strings) {
                             if (!line) continue;
                             for (const auto& child : line->GetTransform().Children()) {
                                 for (const auto& bead : child->Owner().GetComponentsInChildren<RigidBody>()) {
                                     bead->SetAngularDrag(kRiseAngularDrag);
                                     bead->SetDrag(kRiseDrag);
                                 }
                             }
                         }
                     })
            .OnComplete(this, [character, strings] {
                // The lines are destroyed by themselves, since nothing here makes them children of
                // the character.
                for (const auto& line : strings)
                    if (line) Destroy(line->Owner());
                if (character) Destroy(character->Owner());
            });
    } else {
        for (const auto& line : lineRends)
            if (line) line->sortingLayer = SortingLayer::Foreground;
        for (const auto& balloon : balloonsToMove)
            if (balloon) balloon->SetParent(GetTransform());
    }

    // Replaces a position set in advance; without a character that one stays in use.
    if (useCharacterPosition && character) endingCustomOutlinePosition = character;
    Sequence show = Tweens::NewSequence(this);
    if (const auto outline = Outline()) {
        if (endingCustomOutlinePosition) {
            outline->GetTransform().SetParent(endingCustomOutlinePosition);
            outline->GetTransform().SetLocalPosition(Vec3(0));
            outline->GetTransform().SetLocalScale(1);
            outline->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
        } else {
            outline->GetTransform().SetLocalScale(m_startOutlinerLocalScale);
        }
        // Alpha is set to zero before the outline is switched on, so the fade-in starts from
        // nothing.
        outline->color = Color(outlineHighlightColor.r, outlineHighlightColor.g, outlineHighlightColor.b, 0);
        outline->Owner().SetActive(true);
        Tweens::RotateBy(outline, kWideTurn, kWideTurnSeconds).Easing(Ease::InOutSine);
        // These parts follow one another, so with a fade of 0.5 and a freePlayerTime of 3 they
        // take 0.5 + 2.5 + 0.5 = 3.5 seconds. Without an outline the wait is freePlayerTime alone.
        show.Append(Tweens::Fade(outline, outlineHighlightColor.a, kOutlineFade))
            .Wait(std::max(0.f, freePlayerTime - kOutlineFade))
            .Append(Tweens::Fade(outline, 0, kOutlineFade));
    } else {
        show.Wait(freePlayerTime);
    }
    // No jump with moveUp, as it would move the character against the rise.
    if (const Tween jump = moveUp ? Tween() : JumpInPlace(0)) show.Insert(kJumpDelay, jump);
    show.Call(this, [this, onFinished] {
        onFinished();
        if (moveUp) return;
        // Takes back the Foreground layer given above. The earlier layer is not remembered, so a
        // line ends on Default whatever it had before.
        for (const auto& line : lineRends)
            if (line) line->sortingLayer = SortingLayer::Default;
    });
}

// Presents ----------------------------------------------------------------------------------------------------------

void ZephyroMapEventEndingOpenPresents::Present::Describe(Type<Present>& type) {
    // The other two members are not described here because LoadPresents fills them at run time.
    type.Field("centerPositioner", &Present::centerPositioner).Required();
    type.Field("objectsToDesactivate", &Present::objectsToDesactivate);
}

void ZephyroMapEventEndingOpenPresents::Describe(Type<ZephyroMapEventEndingOpenPresents>& type) {
    using Self = ZephyroMapEventEndingOpenPresents;
    type.Base<ZephyroMapEventEndingSpecial>();
    type.Field("showOutline", &Self::showOutline);
    type.Field("characterJumpDelay", &Self::characterJumpDelay);
    // This and the path are required because LoadPresents reads both without a check.
    type.Field("presentAddresses", &Self::presentAddresses).Required();
    type.Field("presentAddressablesPath", &Self::presentAddressablesPath).Required();
    type.Field("openPresentParticles", &Self::openPresentParticles);
    type.Field("presentsInOrder", &Self::presentsInOrder);
    type.Field("openPresentsStartDelay", &Self::openPresentsStartDelay);
    type.Field("timeToOpenNext", &Self::timeToOpenNext);
    type.Field("onPresentOpenedSounds", &Self::onPresentOpenedSounds);
}
ENGINE_REGISTER(ZephyroMapEventEndingOpenPresents);

// Draws again while the pick is already taken. With 3 slots and 2 addresses, the third slot finds
// both taken, uses up its 40 draws and keeps a repeat; without that limit the loop would not end.
// A count of zero or less gives an empty list, so nothing is loaded.
std::vector<int> ZephyroMapEventEndingOpenPresents::DrawPresents(int slots, int count) {
    std::vector<int> drawn;
    if (count <= 0) return drawn;
    for (int slot = 0; slot < slots; ++slot) {
        int pick = Random::Range(0, count);
        for (int draw = 1; draw < kMostDraws && std::ranges::find(drawn, pick) != drawn.end(); ++draw)
            pick = Random::Range(0, count);
        drawn.push_back(pick);
    }
    return drawn;
}

void ZephyroMapEventEndingOpenPresents::OnEventStarted() { StartRoutine("presents", LoadPresents()); }

Routine ZephyroMapEventEndingOpenPresents::LoadPresents() {
    const auto draws = DrawPresents(int(presentsInOrder.size()), presentAddresses->Length());
    size_t next = 0;
    for (const int draw : draws) {
        const auto load = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(
            presentAddressablesPath->text() + presentAddresses->GetString(draw));
        co_await load;
        // The index moves on only after a successful load, so failures leave empty slots at the
        // end. If the second of three loads fails, the third fills slot 1 and slot 2 stays empty.
        if (load.Succeeded() && next < presentsInOrder.size()) {
            auto& present = presentsInOrder[next++];
            present.presentSceneObject = Instantiate(load.Result(), {.parent = present.centerPositioner});
            present.presentSceneObject->GetTransform().SetLocalScale(1);
            present.presentSceneObject->GetTransform().SetLocalPosition(Vec3(0));
            present.animation = present.presentSceneObject->GetComponentInChildren<TweenPlayer>();
            present.presentSceneObject->SetActive(false);
        }
        // The load is kept for one more frame after the instance is made, then released here by
        // hand, whether it succeeded or not.
        co_await NextFrame();
        QY::AddressablesManager::ReleaseOperation(load);
    }
}

// Clearing the reference as well makes a later OpenNextPresent skip the object.
void ZephyroMapEventEndingOpenPresents::OnEndedUpdating() {
    for (auto& present : presentsInOrder) {
        if (present.presentSceneObject) Destroy(present.presentSceneObject);
        present.presentSceneObject = {};
    }
}

// Opens the present at m_currentIndex and moves on, so the order of calls decides which one opens.
// A slot without a loaded object still gets its sound, particles and hidden objects. Calls past
// the last present do nothing.
void ZephyroMapEventEndingOpenPresents::OpenNextPresent() {
    if (m_currentIndex >= int(presentsInOrder.size())) return;
    auto& present = presentsInOrder[size_t(m_currentIndex)];
    if (!onPresentOpenedSounds.empty()) {
        const auto sound = Random::Pick(onPresentOpenedSounds).Play();
        // The sound gets lower from one present to the next: 1.1, 1.0, 0.9.
        if (sound) sound->SetPitch(kFirstPitch - kPitchStep * float(m_currentIndex));
    }
    if (openPresentParticles) {
        openPresentParticles->GetTransform().SetPosition(present.centerPositioner->Position());
        openPresentParticles->Play();
    }
    for (const auto& hidden : present.objectsToDesactivate)
        if (hidden) hidden->SetActive(false);
    if (present.presentSceneObject) {
        present.presentSceneObject->SetActive(true);
        if (present.animation) present.animation->Play();
    }
    ++m_currentIndex;
}

// The index goes back to 0 before the calls are queued, since they carry no index themselves. With
// the defaults, three presents open at 0.5, 1.3 and 2.1 seconds and the last wait ends at 2.9,
// just inside the freePlayerTime of 3.
void ZephyroMapEventEndingOpenPresents::PlayInternal(Finished onFinished) {
    m_currentIndex = 0;
    MoveCamera();
    PutAwayHand(kPutAwayDelay);
    PlayCharacterSound(&CarCharacterAnimation::endEventSound, kEndSoundDelay);
    Sequence opening = Tweens::NewSequence(this).Wait(openPresentsStartDelay);
    for (size_t i = 0; i < presentsInOrder.size(); ++i)
        opening.Call(this, &ZephyroMapEventEndingOpenPresents::OpenNextPresent).Wait(timeToOpenNext);
    if (const Tween jump = JumpInPlace(0)) opening.Insert(characterJumpDelay, jump);
    PlayJumpSounds(0);
    const auto outline = Outline();
    if (showOutline && outline) {
        SetUpOutline(outline);
        opening.Insert(kOutlineFade,
                       Tweens::Fade(outline, outlineHighlightColor.a, kOutlineFade).Easing(Ease::InOutSine));
        opening.Insert(0, Tweens::RotateBy(outline, kShortTurn, freePlayerTime).Easing(Ease::InOutSine));
        opening.Insert(std::max(0.f, freePlayerTime - kOutlineFade),
                       Tweens::Fade(outline, 0, kOutlineFade).Easing(Ease::InOutSine));
        // Queued after the presents, so a fourth one, whose wait ends at 3.7 seconds, delays the
        // finish. The branch below reports at freePlayerTime however many there are.
        opening.Call(this, [onFinished] { onFinished(); });
    } else {
        opening.CallAt(freePlayerTime, this, [onFinished] { onFinished(); });
    }
}

}  // namespace ZEPHYRO
