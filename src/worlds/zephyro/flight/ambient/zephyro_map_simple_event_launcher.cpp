/*
 * Runs a configured list of small reactions and later undoes what they changed. Launch checks the
 * gates, then hands each record to Run, which acts by eventType and, for changes meant to last a
 * while, sets valuesChanged and asks ResetLater for a timed undo. ResetValues is the counterpart
 * of Run: both switch over the same types, so a new type needs a case in each. The start values
 * that a reset writes back come partly from ReadStartValues, one frame after the start, and partly
 * from the launch itself. ResetEvents and OnEndedUpdating reset the records by force, without
 * waiting for the timers.
 */
#include "worlds/zephyro/flight/ambient/zephyro_map_simple_event_launcher.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/sound/sm_loop_sound.h"
#include "worlds/zephyro/flight/ambient/svg_animator_selec_frame.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/trails_plane_controller.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

using Type_ = ZephyroMapSimpleEventType;

constexpr float kColourTweenStart = 0.01f;  // seconds

// Fades a shared colour variable to a new value. The variable's name serves as the tween's id, so
// two records that point at the same variable replace each other's fade instead of fighting over
// it.
void TweenColour(const AssetRef<QY::Modular::ColorVariable>& variable, Color to, float seconds, float delay,
                 Lifetime owner) {
    QY::Modular::ColorVariable* target = variable.Get();
    // This comes before the immediate path too, because a fade still running would overwrite the
    // colour set there.
    Tweens::Kill(Tweens::Filter(variable->Name()));
    // Both times must be zero to set the colour at once. A launch passes kColourTweenStart as its
    // delay and so goes through a tween even with a colorTweenTime of 0; a reset passes no delay
    // and, with that same 0, takes this path.
    if (seconds <= 0 && delay <= 0) {
        target->SetColor(to);
        return;
    }
    Tweens::To(
        owner, [target] { return target->Color(); }, [target](Color colour) { target->SetColor(colour); }, to, seconds)
        .Easing(Ease::InOutSine)
        .Delay(delay)
        .WithId(variable->Name());
}

// Ramps the playback speed evenly instead of switching it: going from 1 to 3 in 0.5 seconds, the
// skeleton plays at 2 after 0.25.
void TweenTimeScale(Ref<SkeletonAnimation> skeleton, float to, float seconds) {
    SkeletonAnimation* body = skeleton.Get();
    Tweens::Field(skeleton, body->timeScale, to, seconds).Easing(Ease::Linear);
}

}  // namespace

void ZephyroMapSimpleEvent::Describe(Type<ZephyroMapSimpleEvent>& type) {
    using Self = ZephyroMapSimpleEvent;
    type.Field("eventType", &Self::eventType);
    type.Field("tweenAnimation", &Self::tweenAnimation);
    type.Field("particles", &Self::particles);
    type.Field("particlesDelay", &Self::particlesDelay);
    type.Field("stopAndCleanParticlesAfterTime", &Self::stopAndCleanParticlesAfterTime);
    type.Field("timeToStopParticles", &Self::timeToStopParticles);
    type.Field("particlesStopBehaviour", &Self::particlesStopBehaviour);
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("animationName", &Self::animationName);
    type.Field("afterLoopAnimationName", &Self::afterLoopAnimationName);
    type.Field("skeletonAnimationDelay", &Self::skeletonAnimationDelay);
    type.Field("blockAnimationOnceFinished", &Self::blockAnimationOnceFinished);
    type.Field("desactivateOnceFinished", &Self::desactivateOnceFinished);
    type.Field("resetedAnimationName", &Self::resetedAnimationName);
    type.Field("skeletonAnimationTargetSpeed", &Self::skeletonAnimationTargetSpeed);
    type.Field("skeletonAnimationTimeTween", &Self::skeletonAnimationTimeTween);
    type.Field("timeToResetSkeletonSpeed", &Self::timeToResetSkeletonSpeed);
    type.Field("floatValue", &Self::floatValue);
    type.Field("floatTargetValue", &Self::floatTargetValue);
    type.Field("boolVariable", &Self::boolVariable);
    type.Field("boolTargetValue", &Self::boolTargetValue);
    type.Field("colorVar", &Self::colorVar);
    type.Field("colorValue", &Self::colorValue);
    type.Field("colorTweenTime", &Self::colorTweenTime);
    type.Field("resetAfterTime", &Self::resetAfterTime);
    type.Field("moduleVariableTimeToReset", &Self::moduleVariableTimeToReset);
    type.Field("cameraEvent", &Self::cameraEvent);
    type.Field("useDefaultCamShakeParams", &Self::useDefaultCamShakeParams);
    type.Field("cameraShakeParams", &Self::cameraShakeParams);
    type.Field("camShakeDuration", &Self::camShakeDuration);
    type.Field("camShakeStrength", &Self::camShakeStrength);
    type.Field("camShakeVibrato", &Self::camShakeVibrato);
    type.Field("camShakeRandomness", &Self::camShakeRandomness);
    type.Field("cameraCustomPosition", &Self::cameraCustomPosition);
    type.Field("cameraIsFollowingPlayer", &Self::cameraIsFollowingPlayer);
    type.Field("camTargetPosition", &Self::camTargetPosition);
    type.Field("camTimeToResetValues", &Self::camTimeToResetValues);
    type.Field("skeletonSortingLayer", &Self::skeletonSortingLayer);
    type.Field("sortingLayerTimeToResetValues", &Self::sortingLayerTimeToResetValues);
    type.Field("eventToLaunch", &Self::eventToLaunch);
    type.Field("resetEvent", &Self::resetEvent);
    type.Field("useRandomSound", &Self::useRandomSound);
    type.Field("soundName", &Self::soundName);
    type.Field("randomSoundNames", &Self::randomSoundNames);
    type.Field("soundDelay", &Self::soundDelay);
    type.Field("soundVolume", &Self::soundVolume);
    type.Field("soundPitch", &Self::soundPitch);
    type.Field("useSoundProbability", &Self::useSoundProbability);
    type.Field("soundProbability", &Self::soundProbability);
    type.Field("useLoopSound", &Self::useLoopSound);
    type.Field("soundLoopTime", &Self::soundLoopTime);
    type.Field("vector3Variable", &Self::vector3Variable);
    type.Field("vector3TargetValue", &Self::vector3TargetValue);
    type.Field("resetVector3Modular", &Self::resetVector3Modular);
    type.Field("useHatSVGOld", &Self::useHatSVGOld);
    type.Field("hatSVGAsset", &Self::hatSVGAsset);
    type.Field("hatSprite", &Self::hatSprite);
    type.Field("eatParticlesTexture", &Self::eatParticlesTexture);
    type.Field("frameSelector", &Self::frameSelector);
}

// Timed resets pass false, ResetEvents and OnEndedUpdating pass true; the flag matters to the
// tween animation alone. Cases that test valuesChanged do nothing unless a launch has changed the
// value since the last reset, while the others act on each call.
void ZephyroMapSimpleEvent::ResetValues(bool forceReset) {
    switch (eventType) {
        case Type_::PlayTweenAnimation:
            if (forceReset && tweenAnimation) tweenAnimation->Kill();
            break;
        case Type_::PlayParticles:
            if (particles) {
                if (particlesStopBehaviour == ParticlesStopBehaviour::StopEmittingAndClear) {
                    particles->StopAndClear();
                } else {
                    particles->Stop();
                }
            }
            break;
        case Type_::PlaySkeletonAnimation:
            // Lets Run play this record's animation again. The launcher's own
            // m_animationBlockedAll is separate and is not touched here.
            animationBlocked = false;
            break;
        case Type_::ChangeModuleFloatValue:
            if (valuesChanged && floatValue) floatValue->SetRuntimeValue(modularFloatStartValue);
            break;
        case Type_::CameraCustomPosition:
            // Going back to the player is done by turning the follow switch on again; the custom
            // position keeps its last value.
            if (valuesChanged && cameraIsFollowingPlayer) cameraIsFollowingPlayer->SetTrue();
            break;
        case Type_::SpeedUpSkeletonAnimation:
            // The way back takes as long as the way up, skeletonAnimationTimeTween, and ends at
            // skeletonSpeedStartValue, 1 by default.
            if (valuesChanged && skeletonAnimation)
                TweenTimeScale(skeletonAnimation, skeletonSpeedStartValue, skeletonAnimationTimeTween);
            break;
        case Type_::ChangeModularBoolValue:
            if (valuesChanged && boolVariable) {
                QY::Trace("Modular", "Reseting modular bool: {}", boolVariable->Name());
                boolVariable->SetRuntimeValue(modularBoolStartValue);
            }
            break;
        case Type_::ChangeSkeletonSortingLayer:
            if (valuesChanged && skeletonAnimation) skeletonAnimation->sortingLayer = startSortingLayerId;
            break;
        case Type_::ChangeModularColorValue:
            // The launcher is needed as the owner of the fade, so a record that has not been given
            // one is left alone.
            if (valuesChanged && colorVar && m_launcher)
                TweenColour(colorVar, startColorValue, colorTweenTime, 0, m_launcher);
            break;
        case Type_::LaunchEvent:
            // Run sets no timer for this type, so the event is raised by the forced resets.
            if (resetEvent) resetEvent->Raise();
            break;
        case Type_::ChangeModularVector3Value:
            if (valuesChanged && vector3Variable) vector3Variable->Reset();
            break;
        case Type_::SVGAnimatiorSelectNextFrame:
            if (frameSelector) frameSelector->ResetToFirstFrame();
            break;
        // Nothing is undone for these types: a hat put on by the launch stays on, and the shake
        // parameters keep their last values.
        case Type_::ShakeCamera:
        case Type_::PlaySound:
        case Type_::EquipHat:
        case Type_::PlayEatParticles:
            break;
    }
    // Cleared for each type, so that when a timer has already restored a value, a later forced
    // reset does not write it a second time.
    valuesChanged = false;
}

void ZephyroMapSimpleEventLauncher::Describe(Type<ZephyroMapSimpleEventLauncher>& type) {
    using Self = ZephyroMapSimpleEventLauncher;
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("updaterTransform", &Self::updaterTransform);
    type.Field("falldownTime", &Self::falldownTime);
    type.Field("useTimeReseters", &Self::useTimeReseters);
    type.Field("dontLaunchIfInPrimaryEvent", &Self::dontLaunchIfInPrimaryEvent);
    type.Field("updaterBounds", &Self::UpdaterBounds);
    type.Field("playerModules", &Self::playerModules);
    type.Field("events", &Self::events);
    type.Operation("Launch", &Self::Launch);
    type.Operation("ResetEvents", &Self::ResetEvents);
}
ENGINE_REGISTER(ZephyroMapSimpleEventLauncher);

// The distance check can be tied to another object; without one, the launcher's own transform is
// used.
Ref<Transform> ZephyroMapSimpleEventLauncher::UpdaterTransform() const {
    return updaterTransform ? updaterTransform : GetTransform();
}

void ZephyroMapSimpleEventLauncher::OnStart() {
    m_allow = true;
    for (auto& event : events) event.m_launcher = this;
    FindPlayerModules();
    // The player's modules may not exist yet when the launcher starts. The lookup is then repeated
    // once the game manager is initialised, and again in OnStartUpdating; FindPlayerModules keeps
    // a reference it already has, so repeats do no harm.
    if (!playerModules) GameManagerZephyro::OnInitializedSingleton().Add(this, [this] { FindPlayerModules(); });
    StartTask(ReadStartValues());
}

Routine ZephyroMapSimpleEventLauncher::ReadStartValues() {
    // Until this frame has passed, the records hold the defaults of their start values: 0 for the
    // float, true for the bool and a transparent black for the colour.
    co_await NextFrame();
    for (auto& event : events) {
        // The float and the bool go back to their InitialValue, whatever they hold at this moment,
        // whereas the colour goes back to the one it has now.
        if (event.floatValue) event.modularFloatStartValue = event.floatValue->InitialValue;
        if (event.boolVariable) event.modularBoolStartValue = event.boolVariable->InitialValue;
        if (event.colorVar) event.startColorValue = event.colorVar->Color();
    }
}

void ZephyroMapSimpleEventLauncher::OnStartUpdating() { FindPlayerModules(); }

void ZephyroMapSimpleEventLauncher::FindPlayerModules() {
    if (!playerModules) playerModules = GameManagerZephyro::PlayerModules();
}

void ZephyroMapSimpleEventLauncher::Launch() {
    // The first flag is the pause after a launch and ends by itself; the second is set by a
    // blocking skeleton animation and holds until ResetEvents or OnEndedUpdating.
    if (!m_allow || m_animationBlockedAll) return;
    // While the player's modules are still unknown this test is skipped and the launch goes ahead.
    if (dontLaunchIfInPrimaryEvent && playerModules && IsTrue(playerModules->IsInPrimaryEventZone)) return;
    // With a falldownTime of 0 or less the gate is never closed, so each call launches.
    if (falldownTime > 0) {
        m_allow = false;
        CallAfter(falldownTime, [this] { m_allow = true; });
    }
    m_eventLaunched = true;
    for (size_t i = 0; i < events.size(); ++i) {
        // The list is public and may have been changed since OnStart, so the back pointer is
        // renewed before the record is used.
        events[i].m_launcher = this;
        Run(events[i], i);
    }
}

void ZephyroMapSimpleEventLauncher::ResetLater(size_t index, float seconds) {
    if (!useTimeReseters) return;
    // The index is captured rather than a reference, since a change to the list could move or
    // remove the record before the time is up; the bounds are checked again for the same reason.
    // useTimeReseters is also read again, so switching it off cancels the effect of timers already
    // set.
    CallAfter(seconds, [this, index] {
        if (useTimeReseters && index < events.size()) events[index].ResetValues(false);
    });
}

void ZephyroMapSimpleEventLauncher::Run(ZephyroMapSimpleEvent& event, size_t index) {
    switch (event.eventType) {
        case Type_::PlayTweenAnimation:
            // A launch while the tween is playing leaves it running instead of starting it over.
            // The tween is built on demand the first time it is needed.
            if (event.tweenAnimation && !event.tweenAnimation->IsPlaying()) {
                if (!event.tweenAnimation->GetTween()) event.tweenAnimation->CreateTween();
                event.tweenAnimation->Play();
            }
            break;
        case Type_::PlayParticles:
            if (!event.particles) break;
            if (event.particlesDelay <= 0) {
                event.particles->Play();
            } else {
                StartRoutine(PlayParticlesLater(event.particles, event.particlesDelay));
            }
            // The stop time counts from the launch, not from the first particle: with a
            // particlesDelay of 0.5 and a timeToStopParticles of 2, they play for 1.5 seconds.
            if (event.stopAndCleanParticlesAfterTime) {
                event.valuesChanged = true;
                ResetLater(index, event.timeToStopParticles);
            }
            break;
        case Type_::PlaySkeletonAnimation: {
            if (!event.skeletonAnimation || event.animationBlocked) break;
            // Plays once on track 0. The returned entry can be null, which is why each use of it
            // below is guarded.
            const auto entry = event.skeletonAnimation->SetAnimation(0, event.animationName, false);
            if (entry) entry->delay = event.skeletonAnimationDelay;
            if (event.desactivateOnceFinished) {
                if (entry) {
                    Ref<SkeletonAnimation> skeleton = event.skeletonAnimation;
                    // The skeleton is captured as a Ref and tested when the animation completes,
                    // because it may be gone by then.
                    entry->onComplete.Add(this, [skeleton](TrackEntry&) {
                        if (skeleton) skeleton->SetEnabled(false);
                    });
                }
            } else if (!event.afterLoopAnimationName.empty()) {
                // Queued behind the first animation on the same track and looped. A skeleton that
                // is to be hidden at the end gets no follow-up.
                event.skeletonAnimation->AddAnimation(0, event.afterLoopAnimationName, true);
            }
            // The block takes effect now, not when the animation ends. Later launches are refused
            // as a whole, but the remaining records of this one still run, since Launch tests the
            // flag only before its loop.
            if (event.blockAnimationOnceFinished || event.desactivateOnceFinished) {
                event.animationBlocked = true;
                m_animationBlockedAll = true;
            }
            break;
        }
        case Type_::ChangeModuleFloatValue:
            if (!event.floatValue) break;
            event.valuesChanged = true;
            event.floatValue->SetRuntimeValue(event.floatTargetValue);
            ResetLater(index, event.moduleVariableTimeToReset);
            break;
        case Type_::ShakeCamera:
            // Both assets are required: the parameters alone start nothing, and the event alone
            // would shake with whatever values were left there.
            if (!event.cameraShakeParams || !event.eventToLaunch) break;
            if (event.useDefaultCamShakeParams) {
                event.cameraShakeParams->Reset();
            } else {
                // The order in the vector is duration, strength, vibrato, randomness, so the
                // defaults give (1, 1, 10, 90). It is written before Raise so that a handler
                // called from there finds the new values.
                event.cameraShakeParams->SetRuntimeValue(Vec4(event.camShakeDuration, event.camShakeStrength,
                                                              static_cast<float>(event.camShakeVibrato),
                                                              event.camShakeRandomness));
            }
            event.eventToLaunch->Raise();
            break;
        case Type_::CameraCustomPosition:
            if (!event.cameraCustomPosition || !event.camTargetPosition) break;
            event.valuesChanged = true;
            // The target's position is read once, at the launch; if the target moves afterwards,
            // the camera position does not follow it. It is set before following is turned off, so
            // the new place is already known at the switch.
            event.cameraCustomPosition->Set(event.camTargetPosition->Position());
            if (event.cameraIsFollowingPlayer) event.cameraIsFollowingPlayer->SetFalse();
            ResetLater(index, event.camTimeToResetValues);
            break;
        case Type_::SpeedUpSkeletonAnimation:
            if (!event.skeletonAnimation) break;
            event.valuesChanged = true;
            TweenTimeScale(event.skeletonAnimation, event.skeletonAnimationTargetSpeed,
                           event.skeletonAnimationTimeTween);
            ResetLater(index, event.timeToResetSkeletonSpeed);
            break;
        case Type_::ChangeModularBoolValue:
            if (!event.boolVariable) break;
            event.valuesChanged = true;
            event.boolVariable->SetRuntimeValue(event.boolTargetValue);
            ResetLater(index, event.moduleVariableTimeToReset);
            break;
        case Type_::ChangeSkeletonSortingLayer:
            if (!event.skeletonAnimation) break;
            event.valuesChanged = true;
            // Read at the launch rather than in ReadStartValues, so the reset returns to the layer
            // in use just before this change. It has to come before the next line overwrites it.
            event.startSortingLayerId = event.skeletonAnimation->sortingLayer;
            event.skeletonAnimation->sortingLayer = event.skeletonSortingLayer;
            ResetLater(index, event.sortingLayerTimeToResetValues);
            break;
        case Type_::ChangeModularColorValue:
            if (!event.colorVar) break;
            event.valuesChanged = true;
            TweenColour(event.colorVar, event.colorValue, event.colorTweenTime, kColourTweenStart, this);
            ResetLater(index, event.moduleVariableTimeToReset);
            break;
        case Type_::LaunchEvent:
            if (event.eventToLaunch) event.eventToLaunch->Raise();
            break;
        case Type_::PlaySound:
            PlaySound(event);
            break;
        case Type_::ChangeModularVector3Value:
            if (!event.vector3Variable) break;
            event.valuesChanged = true;
            // With this option the launch itself puts the variable back to its own start value,
            // and vector3TargetValue is ignored.
            if (event.resetVector3Modular) {
                event.vector3Variable->Reset();
            } else {
                event.vector3Variable->Set(event.vector3TargetValue);
            }
            ResetLater(index, event.moduleVariableTimeToReset);
            break;
        case Type_::EquipHat:
            event.valuesChanged = true;
            // The manager is asked whether there is a player object before the instance is
            // fetched; with no plane, or no animation component below it, no hat is equipped.
            if (const auto plane =
                    GameManagerZephyro::HasPlayerSceneObject() ? GameManagerZephyro::GetPlayerInstance() : nullptr) {
                if (const auto animation = plane->GetComponentInChildren<PlayerAnimationZephyro>())
                    animation->EquipHat(event.useHatSVGOld ? event.hatSVGAsset : event.hatSprite);
            }
            break;
        case Type_::PlayEatParticles:
            if (!event.eatParticlesTexture) break;
            if (const auto plane =
                    GameManagerZephyro::HasPlayerSceneObject() ? GameManagerZephyro::GetPlayerInstance() : nullptr) {
                if (const auto trails = plane->GetComponentInChildren<TrailsPlaneController>())
                    trails->PlayEatParticles(event.eatParticlesTexture);
            }
            break;
        case Type_::SVGAnimatiorSelectNextFrame:
            // The selector keeps track of the current frame itself, so repeated launches step
            // through the pictures one after another.
            if (event.frameSelector) event.frameSelector->SelectNextFrame();
            break;
    }
}

void ZephyroMapSimpleEventLauncher::PlaySound(const ZephyroMapSimpleEvent& event) {
    // The chance is in percent: at 70, a roll of 71 or more stays silent. At 100 no roll can
    // exceed it, so the sound is played.
    if (event.useSoundProbability && Random::Range(0, 100) > event.soundProbability) return;
    // An empty list falls back to soundName, which also keeps Random::Index from being asked for
    // an index into nothing.
    const SoundString& sound = event.useRandomSound && !event.randomSoundNames.empty()
                                   ? event.randomSoundNames[Random::Index(event.randomSoundNames.size())]
                                   : event.soundName;
    if (event.useLoopSound) {
        LoopSoundRef loop = sound.PlayAsLoopSound(event.soundVolume, Random::Range(event.soundPitch), 0.5f, true);
        // The fade is part of the loop time, not added to it. With a soundLoopTime of 0.5, Stop is
        // called after 0.4 seconds and fades for 0.1, so the sound ends at 0.5. The callback holds
        // its own copy of the loop reference to be able to stop it then.
        const float fade = event.soundLoopTime * 0.2f;
        CallAfter(event.soundLoopTime * 0.8f, [loop, fade]() mutable { loop->Stop(true, fade); });
    } else if (event.soundDelay <= 0) {
        sound.Play()->SetVolume(event.soundVolume)->SetPitch(Random::Range(event.soundPitch));
    } else {
        sound.Play(event.soundDelay);
    }
}

// The system is passed by value because the routine outlives the call that started it; it is
// tested after the wait, as it may have been destroyed meanwhile.
Routine ZephyroMapSimpleEventLauncher::PlayParticlesLater(Ref<ParticleSystem> particles, float delay) {
    co_await Seconds(delay);
    if (particles) particles->Play();
}

void ZephyroMapSimpleEventLauncher::ResetEvents() {
    // Without a launch there is nothing to put back, and the reset events of the records must not
    // be raised.
    if (!m_eventLaunched) return;
    m_animationBlockedAll = false;
    // Cleared before the records are reset: if a resetEvent leads straight back here, the second
    // call returns at once instead of running the resets again.
    m_eventLaunched = false;
    for (auto& event : events) event.ResetValues(true);
}

void ZephyroMapSimpleEventLauncher::OnEndedUpdating() {
    // Stops particles still waiting for their delay, which would otherwise start after the
    // launcher has left the view.
    StopAllRoutines();
    // Opens the gate at once, without waiting for the rest of falldownTime, so the launcher is
    // ready when it comes back into view.
    m_allow = true;
    m_animationBlockedAll = false;
    if (!m_eventLaunched) return;
    for (auto& event : events) {
        // This has to come before ResetValues, which clears animationBlocked and would hide that
        // the skeleton needs restoring. Here a skeleton disabled by desactivateOnceFinished is
        // enabled again, after its rest animation, if one is named, has been set.
        if (event.animationBlocked && event.skeletonAnimation) {
            if (!event.resetedAnimationName.empty())
                event.skeletonAnimation->SetAnimation(0, event.resetedAnimationName, false);
            event.skeletonAnimation->SetEnabled(true);
            event.animationBlocked = false;
        }
        event.ResetValues(true);
    }
}

// The variables are shared assets that do not belong to the launcher, so a change left in them
// would outlast it.
void ZephyroMapSimpleEventLauncher::OnDestroyBehaviour() { ResetEvents(); }

}  // namespace ZEPHYRO
