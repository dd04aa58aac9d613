/*
 * Runs a creature's skeleton through three states, idle, secondary and primary, and stages the
 * scene around a primary. Launch methods set currentAnimation and then change track 0; the
 * skeleton's start and end events, matched by name and state, set the flags, speed and sounds and
 * lead to the clean-up. A flag shared by all creatures keeps primaries from overlapping.
 * Initialize has to find the player and a skeleton before OnUpdate does its work. Distance updates
 * count the waiting time, reset changed creatures and end a scene that goes out of range. InitData
 * builds the object tree for authors.
 */
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/camera/camera_map_marisel.h"
#include "worlds/marisel/map/camera/cinematic_widescreen_effect.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/scenery/anim_star_rotate_trigger.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::CameraMapMarisel;
using Manager::PlayerControllerMarisel;

constexpr float kLoweredMusic = 0.25f;  // of the parent's music volume
constexpr float kMusicFadeSeconds = 1;
constexpr float kIdleFaceAfterFace = 0.2f;  // seconds after a face that does not loop
constexpr float kExtraFadeSeconds = 0.25f;
constexpr float kExtraRise = 2;  // world units over the extra object's life
constexpr float kActiveZoneRadius = 12;
// Reaches 45 by 22.5 units from its centre, so the zone of radius 12 lies wholly inside it when
// both sit at the same point, as InitData creates them. The submarine can thus leave the zone
// without leaving the box.
constexpr Vec2 kResetBoxSize{90, 45};
constexpr float kPassiveTriggerRadius = 2;
// The authoring marks of a show's viewing spot, carried by the authoring tools rather than the app.
constexpr char kLookAtMarker[] = "Textures/EditorGUI/hexley_look_at";
constexpr char kSubmarineMarker[] = "Textures/EditorGUI/hexley_submarine";
constexpr char kCameraMarker[] = "Textures/EditorGUI/camera_icon";
constexpr uint8_t kMarkerAlpha = 200;  // of 255
constexpr Vec3 kViewingSpot{-5, 3, 0};
constexpr Vec3 kCameraSpot{-3, 1.5f, 0};

// One instance serves all creatures through State<Shared>(), which is why a primary on one
// creature holds back the launches and the waiting timers of the others.
struct Shared {
    bool inPrimaryAnimation = false;
    Event<> started;
    Event<> finished;
};

}  // namespace

void SkeletonAnimationBase::Describe(Type<SkeletonAnimationBase>& type) {
    using Self = SkeletonAnimationBase;
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("animationId", &Self::animationId);
    type.Field("mapId", &Self::mapId);
    type.Field("idleLoopAnimation", &Self::idleLoopAnimation);
    type.Field("idleLoopEndedAnimation", &Self::idleLoopEndedAnimation);
    type.Field("idleTimeScale", &Self::idleTimeScale);
    type.Field("usePasiveAnimation", &Self::usePasiveAnimation);
    type.Field("pasiveAnimationName", &Self::pasiveAnimationName);
    type.Field("pasiveTimeScale", &Self::pasiveTimeScale);
    type.Field("useActiveAnimation", &Self::useActiveAnimation);
    type.Field("activeAnimationName", &Self::activeAnimationName);
    type.Field("activeTimeScale", &Self::activeTimeScale);
    type.Field("m_useUpdaterBounds", &Self::m_useUpdaterBounds);
    type.Field("m_bounds", &Self::m_bounds);
    type.Field("hexleyShadowInPlayMode", &Self::hexleyShadowInPlayMode);
    type.Field("hexleyFaceAnimation", &Self::hexleyFaceAnimation);
    type.Field("hexleyAnimationDelay", &Self::hexleyAnimationDelay);
    type.Field("hexleyFaceAnimationLoop", &Self::hexleyFaceAnimationLoop);
    type.Field("hexleyPosition", &Self::hexleyPosition);
    type.Field("hexleyLookAtPosition", &Self::hexleyLookAtPosition);
    type.Field("lookAtSlot", &Self::lookAtSlot);
    type.Field("hexleyLookAtSlot", &Self::hexleyLookAtSlot);
    type.Field("cameraPosition", &Self::cameraPosition);
    type.Field("useCustomCameraSize", &Self::useCustomCameraSize);
    type.Field("cameraSize", &Self::cameraSize);
    type.Field("cameraSizeSmallRatio", &Self::cameraSizeSmallRatio);
    type.Field("cameraSizeTime", &Self::cameraSizeTime);
    type.Field("useSecondTriggerToExit", &Self::useSecondTriggerToExit);
    type.Field("setScaleTransformsActiveAnimation", &Self::setScaleTransformsActiveAnimation);
    type.Field("starAnimation", &Self::starAnimation);
    type.Field("playerInfo", &Self::playerInfo);
    type.Field("activeTrigger", &Self::activeTrigger);
    type.Field("activeExitTrigger", &Self::activeExitTrigger);
    type.Field("pasiveTrigger", &Self::pasiveTrigger);
    type.Field("instantiateObject", &Self::instantiateObject);
    type.Field("instantiateObjectIsPoolable", &Self::instantiateObjectIsPoolable);
    type.Field("delayInstantiateObject", &Self::delayInstantiateObject);
    type.Field("objectInstantiatedReleaseAfterTime", &Self::objectInstantiatedReleaseAfterTime);
    type.Field("templateToInstantiate", &Self::templateToInstantiate);
    type.Field("templateInstanceCode", &Self::templateInstanceCode);
    type.Field("objectToInstantiateLocalPos", &Self::objectToInstantiateLocalPos);
    type.Field("objectToInstantiateEulerAngles", &Self::objectToInstantiateEulerAngles);
    type.Field("objectToInstantiateTweenAlpha", &Self::objectToInstantiateTweenAlpha);
    type.Field("objectToInstantiateColor", &Self::objectToInstantiateColor);
    type.Field("objectToInstantiateMoveUp", &Self::objectToInstantiateMoveUp);
    type.Field("actionSound", &Self::actionSound);
    type.Field("secondIdleSound", &Self::secondIdleSound);
    type.Field("actionSoundPitch", &Self::actionSoundPitch);
    type.Field("secondaryResetDistance", &Self::secondaryResetDistance);
    type.Field("secondaryNeedsDistanceReset", &Self::secondaryNeedsDistanceReset);
    type.Field("onThisPrimaryAnimationStarted", &Self::onThisPrimaryAnimationStarted);
    type.Field("onThisPrimaryAnimationFinished", &Self::onThisPrimaryAnimationFinished);
    type.Field("onThisSecondaryAnimationStarted", &Self::onThisSecondaryAnimationStarted);
    type.Field("onThisSecondaryAnimationFinished", &Self::onThisSecondaryAnimationFinished);
    type.Operation("LaunchActiveAnimation", &Self::LaunchActiveAnimation);
    type.Operation("LaunchPasiveAnimation", &Self::LaunchPasiveAnimation);
    type.Operation("ResetSecondaryAnimation", &Self::ResetSecondaryAnimation);
    // Empty names are skipped: a creature may lack a primary or a secondary, and launching with an
    // empty name returns early.
    type.Check([](const Self& self, Checker& checker) {
        if (!self.skeletonAnimation) return;
        for (const std::string* name : {&self.idleLoopAnimation, &self.idleLoopEndedAnimation,
                                        &self.pasiveAnimationName, &self.activeAnimationName}) {
            if (!name->empty()) self.skeletonAnimation->CheckAnimation(checker, *name);
        }
    });
}
ENGINE_REGISTER(SkeletonAnimationBase);

// Turns true at launch, while the submarine may still be travelling to its spot.
// doingActiveAnimation comes later, when the track reports that the primary has started.
bool SkeletonAnimationBase::InPrimaryAnimation() { return State<Shared>().inPrimaryAnimation; }
Event<>& SkeletonAnimationBase::OnPrimaryAnimationStarted() { return State<Shared>().started; }
Event<>& SkeletonAnimationBase::OnPrimaryAnimationFinished() { return State<Shared>().finished; }

void SkeletonAnimationBase::Wake() {
    // Remembered for ResetSecondaryAnimation, which puts the creature back here.
    m_startPos = GetTransform().Position();
    m_reseted = true;
    // Taps come through the small trigger's relay: the wide zone must not answer them.
    allowTouch = false;
    UpdaterBounds = m_bounds;
}

void SkeletonAnimationBase::Start() { StartTask(Initialize()); }

// Waits frame by frame for the player, then runs to its end without pausing again. The limit of
// 50000 frames is nearly 14 minutes at 60 frames a second; past it the component destroys itself.
Routine SkeletonAnimationBase::Initialize() {
    for (int frame = 0; frame < kFramesToWait && !PlayerControllerMarisel::Instance(); ++frame) co_await NextFrame{};
    if (!PlayerControllerMarisel::Instance()) {
        Log::Error("Could not initialize player!");
        co_return Destroy(this);
    }
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
    if (hexleyPosition) {
        const Vec3 at = hexleyPosition->Position();
        // The spot takes the player's depth, so travelling there moves the submarine in x and y
        // alone. A spot authored at z 4 with the player at z 0 ends up at z 0.
        hexleyPosition->SetPosition({at.x, at.y, PlayerControllerMarisel::Transform()->Position().z});
    }
    // Zero scale hides what belongs to the primary alone. LaunchActiveAnimationAfterPlacement sets
    // the scale to 1 and FinishPrimary sets it back to 0, so these transforms must be authored to
    // look right at a scale of 1.
    for (const Ref<Transform>& shown : setScaleTransformsActiveAnimation) {
        if (shown) shown->SetLocalScale(Vec3(0));
    }
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<SkeletonAnimation>(Inactive::Include);
    if (!skeletonAnimation) {
        Log::Error("no skeleton animation found, returning ({})", Path());
        // The listener stays registered, but m_initialized remains false, so OnUpdate returns at
        // once for this creature.
        co_return;
    }
    skeletonAnimation->SetAnimation(0, idleLoopAnimation, true);
    // Set by hand because OnAnimationStarted, which otherwise picks the speed, is attached after
    // the first loop has been put on the track.
    skeletonAnimation->timeScale = idleTimeScale;
    skeletonAnimation->onStart.Add(this, &SkeletonAnimationBase::OnAnimationStarted);
    skeletonAnimation->onEnd.Add(this, &SkeletonAnimationBase::OnAnimationEnded);
    // Overwrites the field's default. A reset by distance matters when the two idles differ: a
    // creature that loops "asleep" and then "awake" after its secondary has to be put back to
    // "asleep", while one with a single idle has nothing to undo.
    needsReset = usePasiveAnimation && idleLoopAnimation != idleLoopEndedAnimation;
    if (!starAnimation) starAnimation = GetComponentInChildren<Anim_Star_Rotate_Trigger>(Inactive::Include);
    m_timerToPlayPrimaryAnimation = 0;
    m_counting = false;
    // The marks of the viewing spot are for authors: only an editor keeps them, and only when asked to.
    if (!(GAManagerMarisel::InEditor() && hexleyShadowInPlayMode)) {
        if (hexleyPosition) {
            if (const auto silhouette = hexleyPosition->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
                Destroy(&silhouette->Owner());
            }
        }
        // Just the renderer goes, since it sits on the very transform that LookAtTarget aims at.
        // The silhouette is on a child object in the tree that InitData builds, so there the whole
        // object can go.
        if (hexleyLookAtPosition) {
            if (const auto marker = hexleyLookAtPosition->GetComponent<SpriteRenderer>()) Destroy(marker);
        }
    }
    m_initialized = true;
}

void SkeletonAnimationBase::OnDestroy() {
    QY::UpdateOnPlayerDistanceManager::RemoveListener(this);
    // The second half covers the time between the launch and the start of the track: touch
    // movement may be off and the music is already going down, though doingActiveAnimation is
    // still false.
    if (doingActiveAnimation || (currentAnimation == AnimationType::Primary && activeAnimationLaunched)) {
        RestoreAfterLostPrimary();
    }
    State<Shared>().inPrimaryAnimation = false;
}

// Counting and launching.

void SkeletonAnimationBase::StartCountingForPrimaryAnimation() {
    m_counting = true;
    // Counting starts from zero each time, so the wait must be unbroken: after 1.5 seconds, a stop
    // and a new start, the full 1.7 seconds are needed again.
    m_timerToPlayPrimaryAnimation = 0;
}

void SkeletonAnimationBase::LaunchActiveAnimation() {
    // Cleared first, because the timer stays above its limit and OnUpdate would otherwise come
    // back here in the next frame and log the primary again.
    m_counting = false;
    if (!animationId.empty()) GAManagerMarisel::LogPrimaryAnimation(mapId, animationId);
    LaunchCustomActiveAnimation(activeAnimationName);
    onThisPrimaryAnimationStarted.Invoke(GetTransform().Position());
}

// Claims the shared flag, sends the submarine to its spot, turns it to the creature and then
// starts the animation through LaunchActiveAnimationAfterPlacement. Without a spot, a look-at
// target or a movement component the animation starts at once. Camera, bars and music change
// straight away in both cases, without waiting for the placement.
void SkeletonAnimationBase::LaunchCustomActiveAnimation(const std::string& name) {
    if (!useActiveAnimation || doingActiveAnimation || name.empty()) return;
    // Nothing may start over a menu, or over another creature's scene: it would never be placed.
    const auto ui = QY::UIManager::Instance();
    if ((ui && ui->InMenu) || InPrimaryAnimation()) return;
    // Has to be set before the track changes, because OnAnimationStarted accepts the primary's
    // name only in this state.
    currentAnimation = AnimationType::Primary;
    State<Shared>().inPrimaryAnimation = true;
    activeAnimationLaunched = true;
    SetStarShown(false);
    const auto animation = PlayerControllerMarisel::Animation();
    const auto movement = PlayerControllerMarisel::Movement();
    if (animation) animation->HideEnteredActiveAnimationZone();
    if (hexleyPosition && hexleyLookAtPosition && movement) {
        // Keeps the child from steering away during the approach.
        // LaunchActiveAnimationAfterPlacement gives touch back, and FinishPrimary does so if the
        // scene ends earlier.
        movement->SetAllowTouchMovement(false);
        // The two steps are chained: turning begins on arrival, and the animation begins after the
        // turn. Both callbacks hold their own copy of name, as the caller's string may be gone by
        // then. Movement is fetched anew in the first callback, since the player may have changed
        // during the trip.
        movement->GoToPosition(hexleyPosition->Position(),
                               {this, [this, name] {
                                    const auto steering = PlayerControllerMarisel::Movement();
                                    if (!steering) return;
                                    steering->LookAtTarget(
                                        hexleyLookAtPosition,
                                        {this, [this, name] { LaunchActiveAnimationAfterPlacement(name); }});
                                }});
    } else {
        LaunchActiveAnimationAfterPlacement(name);
    }
    if (const auto camera = CameraMapMarisel::Instance()) {
        if (camera->WidescreenEffect) camera->WidescreenEffect->ShowCinematicBars();
        if (cameraPosition) camera->GoToPosition(cameraPosition);
        // With the default values the size is 20 on a small ratio and 15 otherwise, reached over 2
        // seconds.
        camera->SetOrtographicSize(useCustomCameraSize, camera->UsingSmallRatio() ? cameraSizeSmallRatio : cameraSize,
                                   cameraSizeTime);
    }
    // Listeners hear of the launch, which can come well before the creature begins to perform.
    OnPrimaryAnimationStarted().Invoke();
    LowerMusic(true);
}

void SkeletonAnimationBase::LaunchActiveAnimationAfterPlacement(const std::string& name) {
    if (doingActiveAnimation || name.empty() || !skeletonAnimation) return;
    skeletonAnimation->SetAnimation(0, name, false);
    // The primary plays once and this loop is queued behind it. When the primary's entry ends,
    // OnAnimationEnded calls FinishPrimary, which takes the scene down.
    skeletonAnimation->AddAnimation(0, idleLoopEndedAnimation, true, 0);
    for (const Ref<Transform>& shown : setScaleTransformsActiveAnimation) {
        if (shown) shown->SetLocalScale(Vec3(1));
    }
    const auto animation = PlayerControllerMarisel::Animation();
    if (animation && animation->skeleton) {
        // The enumerator's own identifier is used as the animation name, so renaming a value of
        // HexleyAnimation changes which animation is asked for.
        const std::string face = EnumName(hexleyFaceAnimation);
        animation->skeleton->AddAnimation(PlayerAnimationMarisel::kFaceTrack, face, hexleyFaceAnimationLoop,
                                          hexleyAnimationDelay);
        // A face that does not loop needs a successor, or the track would have nothing after it.
        // With a hexleyAnimationDelay of 1 the face is queued with 1 and the idle face with 1.2.
        if (!hexleyFaceAnimationLoop) {
            animation->skeleton->AddAnimation(PlayerAnimationMarisel::kFaceTrack, animation->m_idleFace, true,
                                              hexleyAnimationDelay + kIdleFaceAfterFace);
        }
    }
    // The child may steer again once the creature performs. That makes leaving in the middle of a
    // scene possible, a case ResetAnimationToFirstLoopIdle handles by finishing the primary.
    if (const auto movement = PlayerControllerMarisel::Movement()) movement->SetAllowTouchMovement(true);
}

void SkeletonAnimationBase::LaunchCustomPasiveAnimation(const std::string& name) {
    if (!usePasiveAnimation || doingPasiveAnimation || name.empty() || secondaryAnimationBlocked) return;
    // A secondary would take the primary's place on the track, and its ending would never come.
    if (currentAnimation == AnimationType::Primary && InPrimaryAnimation()) return;
    if (!skeletonAnimation) return;
    // Marks the creature as changed, which arms the resets in OnUpdate and ResetChangedCreature.
    m_reseted = false;
    currentAnimation = AnimationType::Secondary;
    // Holds back further secondaries until ResetSecondaryAnimation clears it, so the creature
    // performs once per visit.
    if (secondaryNeedsDistanceReset) secondaryAnimationBlocked = true;
    onThisSecondaryAnimationStarted.Invoke(GetTransform().Position());
    if (instantiateObject) {
        if (delayInstantiateObject <= 0) {
            InstantiatePasiveAnimationExtraSceneObject();
        } else {
            CallAfter(delayInstantiateObject, [this] { InstantiatePasiveAnimationExtraSceneObject(); });
        }
    }
    skeletonAnimation->SetAnimation(0, name, false);
    // A creature that also has a primary returns to its first idle, since the ended idle is kept
    // for after the primary. One without a primary moves on to the ended idle and stays there
    // until it is reset.
    skeletonAnimation->AddAnimation(0, useActiveAnimation ? idleLoopAnimation : idleLoopEndedAnimation, true, 0);
}

// The position of the tap is ignored and the result is true in each case, even when the creature
// has no secondary or the launch is refused.
bool SkeletonAnimationBase::OnTapOnObject(Vec3) {
    if (!usePasiveAnimation) return true;
    QY::Trace("Debug", "tapped secondary animation: {}", Owner().Name());
    LaunchPasiveAnimation();
    return true;
}

void SkeletonAnimationBase::InstantiatePasiveAnimationExtraSceneObject() {
    Ref<SceneObject> made;
    bool pooled = false;
    // With the pool in use, the template is not a fallback: if the pool has nothing to give,
    // nothing appears. The pooled flag decides at the end whether the object is released or
    // destroyed.
    if (instantiateObjectIsPoolable && MapPoolableObjects::Instance()) {
        made = MapPoolableObjects::Instance()->Get(templateInstanceCode);
        pooled = static_cast<bool>(made);
    } else if (templateToInstantiate) {
        made = Instantiate(templateToInstantiate);
    }
    if (!made) return;
    Transform& placed = made->GetTransform();
    placed.SetParent(&GetTransform(), Keep::Local);
    placed.SetLocalPosition(objectToInstantiateLocalPos);
    placed.SetLocalEulerAngles(objectToInstantiateEulerAngles);
    if (const auto particles = made->GetComponent<ParticleSystem>()) particles->Play();
    Ref<Renderer> renderer;
    if (const auto vector = made->GetComponent<VectorRenderer>()) {
        vector->color = objectToInstantiateColor;
        if (skeletonAnimation) {
            vector->sortingLayer = skeletonAnimation->sortingLayer;
            // One step above the creature on the same layer, so the picture is drawn over it. A
            // plain sprite keeps its own layer and order.
            vector->order = skeletonAnimation->order + 1;
        }
        renderer = vector;
    } else if (const auto sprite = made->GetComponent<SpriteRenderer>()) {
        sprite->color = objectToInstantiateColor;
        renderer = sprite;
    }
    const float life = objectInstantiatedReleaseAfterTime;
    if (renderer && objectToInstantiateTweenAlpha) {
        // The fade of zero length sets the starting alpha to 0, so that the next fade has
        // something to rise from, including for a pooled object that was used before.
        Tweens::FadeObject(*made, 0, 0);
        Tweens::FadeObject(*made, 1, kExtraFadeSeconds).Easing(Ease::InSine);
        // Ends 0.01 seconds before the object goes: with a life of 1 the fade starts at 0.74 and
        // is done at 0.99. A life of at least 0.51 leaves room for both fades without overlap.
        if (life > 0) Tweens::FadeObject(*made, 0, kExtraFadeSeconds).Easing(Ease::InSine).Delay(life - 0.26f);
    }
    // A life of zero or less means that the object stays as a child of the creature, with no
    // fade-out, no rise and no timed removal.
    if (life <= 0) return;
    if (objectToInstantiateMoveUp) {
        // Stops just before the removal, so the tween does not outlast its object: a life of 1
        // gives a rise of 0.99 seconds.
        Tweens::MoveLocalY(made, placed.LocalPosition().y + kExtraRise, life - 0.01f);
    }
    // A pooled object must go back to the pool for later use, while an instantiated one is
    // destroyed after the same time.
    if (pooled) return MapPoolableObjects::ReleaseAfterTime(made, life);
    Destroy(made, life);
}

// Resets.

void SkeletonAnimationBase::ResetAnimationToFirstLoopIdle() {
    // Leaving the box in the middle of a scene: all of it is undone, and its listeners hear of the ending.
    if (currentAnimation == AnimationType::Primary && InPrimaryAnimation()) FinishPrimary();
    // Set before the track is replaced, so a primary's entry that ends because of it no longer
    // matches in OnAnimationEnded and the finish is not reported twice.
    currentAnimation = AnimationType::Idle;
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, idleLoopAnimation, true);
    SetStarShown(true);
}

// Puts a creature with a secondary back to its trigger, starting place and first idle. The two
// flags are cleared for other creatures too, and after the track has changed, so an ending
// reported during that change can still be recognised by doingPasiveAnimation.
void SkeletonAnimationBase::ResetSecondaryAnimation() {
    if (usePasiveAnimation) {
        if (pasiveTrigger) pasiveTrigger->SetActive(true);
        GetTransform().SetPosition(m_startPos);
        ResetAnimationToFirstLoopIdle();
    }
    doingPasiveAnimation = false;
    secondaryAnimationBlocked = false;
}

void SkeletonAnimationBase::ResetChangedCreature() {
    // m_reseted turns false when a secondary is launched, so an untouched creature is left alone
    // and a changed one is reset once.
    if (usePasiveAnimation && needsReset && !m_reseted) {
        ResetSecondaryAnimation();
        m_reseted = true;
    }
}

// Distance updates.

void SkeletonAnimationBase::OnStartUpdating() {
    if (skeletonAnimation) skeletonAnimation->Owner().SetActive(true);
}

void SkeletonAnimationBase::OnUpdate() {
    if (!m_initialized) return;
    // The bone moves with the animation, so the target is placed on it and the submarine turned to
    // it in each update while the creature performs. If the slot yields no position, the last
    // target stays.
    if (doingActiveAnimation && lookAtSlot && skeletonAnimation && hexleyLookAtPosition) {
        if (const auto bone = skeletonAnimation->BoneWorldPosition(hexleyLookAtSlot)) {
            hexleyLookAtPosition->SetPosition(*bone);
            if (const auto movement = PlayerControllerMarisel::Movement()) movement->LookAtTarget(hexleyLookAtPosition);
        }
    } else if (m_counting) {
        const auto ui = QY::UIManager::Instance();
        // A menu or a running primary pauses the timer without clearing it: with 1.0 second
        // counted before a menu opens, 0.7 remain after it closes.
        if (!(ui && ui->InMenu) && !InPrimaryAnimation()) m_timerToPlayPrimaryAnimation += Time::Delta();
        if (m_timerToPlayPrimaryAnimation >= kTimeToWaitToPlayAnimation) LaunchActiveAnimation();
    }
    if (usePasiveAnimation && needsReset && !m_reseted && pasiveTrigger) {
        const auto player = PlayerControllerMarisel::Transform();
        // Measured in x and y, so a difference in depth does not count. With the default of 60 the
        // reset comes once the player is further away than that.
        if (player && Distance(Vec2(player->Position()), Vec2(pasiveTrigger->GetTransform().Position())) >
                          secondaryResetDistance) {
            ResetSecondaryAnimation();
            m_reseted = true;
        }
    }
}

void SkeletonAnimationBase::OnEndedUpdating() {
    // Comes before the skeleton is switched off, since an inactive skeleton may not report its
    // end. The shared flag would then stay set and block the primaries of all creatures.
    if (currentAnimation == AnimationType::Primary && InPrimaryAnimation()) FinishPrimary();
    ResetChangedCreature();
    if (skeletonAnimation) skeletonAnimation->Owner().SetActive(false);
}

// The skeleton's events.

void SkeletonAnimationBase::PlayActionSound(const std::string& sound) const {
    if (sound.empty()) return;
    if (const auto handle = QY::SoundManager::PlaySound(sound, false, true)) handle->SetPitch(actionSoundPitch);
}

void SkeletonAnimationBase::OnAnimationStarted(TrackEntry& entry) {
    // Track 0 carries the body's animations; events from other tracks must not change the state.
    if (entry.Track() != 0) return;
    const std::string& name = entry.Name();
    // Both name and state have to agree, which is why the launch methods set currentAnimation
    // before they touch the track.
    if (name == pasiveAnimationName && currentAnimation == AnimationType::Secondary) {
        PlayActionSound(actionSound);
        skeletonAnimation->timeScale = pasiveTimeScale;
        doingPasiveAnimation = true;
    } else if (name == activeAnimationName && currentAnimation == AnimationType::Primary) {
        PlayActionSound(actionSound);
        skeletonAnimation->timeScale = activeTimeScale;
        doingActiveAnimation = true;
        if (const auto animation = PlayerControllerMarisel::Animation()) animation->SetInSpectatorMode(true);
    } else if (name == idleLoopAnimation || name == idleLoopEndedAnimation) {
        // The sound marks the change to the second idle. When both idles have the same name it
        // stays silent, or the ordinary loop would set it off.
        if (idleLoopAnimation != idleLoopEndedAnimation && name == idleLoopEndedAnimation) {
            PlayActionSound(secondIdleSound);
        }
        // The speed belongs to the whole skeleton and not to one entry, so it has to be set back
        // after a primary or secondary with its own speed.
        skeletonAnimation->timeScale = idleTimeScale;
    }
}

void SkeletonAnimationBase::OnAnimationEnded(TrackEntry& entry) {
    if (entry.Track() != 0) return;
    const std::string& name = entry.Name();
    // A primary may take over the track while a secondary plays. The state is then already
    // Primary, but doingPasiveAnimation still lets the secondary's end be reported, and the inner
    // check leaves the Primary state untouched.
    if (name == pasiveAnimationName && (currentAnimation == AnimationType::Secondary || doingPasiveAnimation)) {
        if (currentAnimation == AnimationType::Secondary && !skeletonAnimation->loop)
            currentAnimation = AnimationType::Idle;
        doingPasiveAnimation = false;
        onThisSecondaryAnimationFinished.Invoke(WatchingPosition());
    } else if (name == activeAnimationName && currentAnimation == AnimationType::Primary && doingActiveAnimation) {
        FinishPrimary();
    }
}

// Reached when the primary's entry ends, when the creature is reset in the middle of a scene and
// when it goes out of updating range. State, movement, camera and bars are dealt with first and
// the events come last, so listeners find InPrimaryAnimation false and the creature idle.
void SkeletonAnimationBase::FinishPrimary() {
    State<Shared>().inPrimaryAnimation = false;
    for (const Ref<Transform>& shown : setScaleTransformsActiveAnimation) {
        if (shown) shown->SetLocalScale(Vec3(0));
    }
    LowerMusic(false);
    const auto camera = CameraMapMarisel::Instance();
    const auto movement = PlayerControllerMarisel::Movement();
    if (camera) {
        camera->SetToStartingOrtographicSize();
        camera->FollowPlayer();
    }
    doingActiveAnimation = false;
    if (movement) {
        // Touch goes off at launch and on again after the placement, so finding it off normally
        // means that the scene ended during the approach. The unfinished placement of submarine
        // and camera is then cancelled as well.
        if (!movement->AllowTouchMovement()) {
            movement->SetAllowTouchMovement(true);
            movement->SetNotInPosition();
            if (camera) camera->SetNotInPosition();
            movement->ResetDeltaSpeed();
        }
        movement->ClearDestination();
        movement->SetAllowDragMode(true);
    }
    const auto animation = PlayerControllerMarisel::Animation();
    if (animation) animation->SetHexleyIdleFaceAnimation();
    currentAnimation = AnimationType::Idle;
    if (camera && camera->WidescreenEffect) camera->WidescreenEffect->HideCinematicBars(true);
    if (animation) animation->SetInSpectatorMode(false);
    OnPrimaryAnimationFinished().Invoke();
    onThisPrimaryAnimationFinished.Invoke(WatchingPosition());
}

// Unlike FinishPrimary it raises no events and leaves the camera, the bars and the creature's own
// objects alone. OnDestroy clears the shared flag after calling it.
void SkeletonAnimationBase::RestoreAfterLostPrimary() {
    LowerMusic(false);
    const auto movement = PlayerControllerMarisel::Movement();
    if (movement) {
        movement->ClearDestination();
        movement->SetAllowTouchMovement(true);
        movement->SetAllowDragMode(true);
    }
    if (const auto animation = PlayerControllerMarisel::Animation()) {
        animation->SetHexleyIdleFaceAnimation();
        animation->SetInSpectatorMode(false);
    }
    doingActiveAnimation = false;
}

Vec3 SkeletonAnimationBase::WatchingPosition() const {
    // Creatures without a viewing spot report their own place to the listeners of the finished
    // events.
    return hexleyPosition ? hexleyPosition->Position() : GetTransform().Position();
}

void SkeletonAnimationBase::LowerMusic(bool lower) {
    QY::SoundManager::FadeMusicLevel(lower ? kLoweredMusic : 1, kMusicFadeSeconds);
}

void SkeletonAnimationBase::SetStarShown(bool shown) {
    // Looked up again on demand, because a creature may have no star assigned. Having none at all
    // is allowed and makes the call do nothing.
    if (!starAnimation) starAnimation = GetComponentInChildren<Anim_Star_Rotate_Trigger>(Inactive::Include);
    if (!starAnimation) return;
    shown ? starAnimation->ShowStar() : starAnimation->HideStar();
}

// Authoring.

Ref<Transform> SkeletonAnimationBase::CreateOrGetObjectAndPlaceAsChild(const std::string& name, Ref<Transform> parent) {
    // No parent means the creature itself.
    if (!parent) parent = &GetTransform();
    // Direct children are matched by name, so running InitData again reuses what is there instead
    // of adding duplicates. An object that is found keeps its position, and just a new one is set
    // to zero.
    for (const Ref<Transform>& child : parent->Children()) {
        if (child->Owner().Name() == name) return child;
    }
    const auto made = SceneObject::Create(name, parent);
    made->GetTransform().SetLocalPosition(Vec3(0));
    return &made->GetTransform();
}

// Can be run again on the same creature to switch either animation on or off. Parts that are no
// longer wanted are deactivated and not destroyed, so they can be reused when the animation is
// switched on again.
void SkeletonAnimationBase::InitData(bool isActive, bool isPasive) {
    usePasiveAnimation = isPasive;
    useActiveAnimation = isActive;
    Ref<SkeletonAnimation> skeleton = GetComponentInChildren<SkeletonAnimation>(Inactive::Include);
    if (!skeleton)
        skeleton =
            CreateOrGetObjectAndPlaceAsChild("skeleton_animation", nullptr)->Owner().AddComponent<SkeletonAnimation>();
    const auto marker = [](Ref<Transform> at, const char* picture) {
        const auto sprite = at->Owner().GetOrAddComponent<SpriteRenderer>();
        sprite->sprite = Assets::FindResource<Sprite>(picture);
        // 200 of 255 gives an alpha of about 0.78.
        sprite->color = WithAlpha(Colors::kBlack, kMarkerAlpha / 255.f);
    };
    if (isActive) {
        const auto info = CreateOrGetObjectAndPlaceAsChild("player_info", nullptr);
        playerInfo = &info->Owner();
        playerInfo->SetActive(true);
        hexleyLookAtPosition = CreateOrGetObjectAndPlaceAsChild("player_look_at", info);
        marker(hexleyLookAtPosition, kLookAtMarker);
        hexleyPosition = CreateOrGetObjectAndPlaceAsChild("player_position", info);
        // Applied on each run with isActive, so a viewing spot moved by hand returns to this
        // default, as does the camera's spot below.
        hexleyPosition->SetLocalPosition(kViewingSpot);
        hexleyPosition->SetLocalRotation(Quat(1, 0, 0, 0));
        const auto gizmo = CreateOrGetObjectAndPlaceAsChild("player_position_gizmo", hexleyPosition);
        gizmo->SetLocalEulerAngles({0, -90, 0});
        marker(gizmo, kSubmarineMarker);
        cameraPosition = CreateOrGetObjectAndPlaceAsChild("cam_position", nullptr);
        cameraPosition->SetLocalPosition(kCameraSpot);
        marker(cameraPosition, kCameraMarker);
    } else {
        if (playerInfo) playerInfo->SetActive(false);
        if (cameraPosition) cameraPosition->Owner().SetActive(false);
    }
    // The triggers hang under the skeleton that was assigned before this call, if there is one,
    // and otherwise under the one found or made above. The field itself is written at the very
    // end, so this choice must come before that.
    const Ref<SkeletonAnimation> holder = skeletonAnimation ? skeletonAnimation : skeleton;
    const auto triggers = CreateOrGetObjectAndPlaceAsChild("triggers", &holder->GetTransform());
    if (isActive) {
        const auto zone = CreateOrGetObjectAndPlaceAsChild("active_animation_trigger", triggers);
        const auto circle = zone->Owner().GetOrAddComponent<CircleCollider>();
        circle->SetRadius(kActiveZoneRadius);
        circle->SetTrigger(true);
        zone->Owner().SetLayer(Constants::Layers::active_animation);
        activeTrigger = &zone->Owner();
        activeTrigger->SetActive(true);
        const auto box = CreateOrGetObjectAndPlaceAsChild("active_animation_reset_trigger", triggers);
        const auto boxCollider = box->Owner().GetOrAddComponent<BoxCollider>();
        boxCollider->SetSize(kResetBoxSize);
        boxCollider->SetTrigger(true);
        box->Owner().SetLayer(Constants::Layers::active_animation_reset);
        activeExitTrigger = &box->Owner();
        activeExitTrigger->SetActive(true);
    } else {
        if (activeTrigger) activeTrigger->SetActive(false);
        if (activeExitTrigger) activeExitTrigger->SetActive(false);
    }
    if (isPasive) {
        const auto small = CreateOrGetObjectAndPlaceAsChild("pasive_animation_trigger", triggers);
        const auto circle = small->Owner().GetOrAddComponent<CircleCollider>();
        circle->SetRadius(kPassiveTriggerRadius);
        circle->SetTrigger(true);
        small->Owner().SetLayer(Constants::Layers::pasive_animation);
        // The relay that passes taps on to this creature, whose own touch handling Wake turns off.
        // Without the link to the animator it would have no creature to launch.
        small->Owner().GetOrAddComponent<LaunchSecondaryAnimationOnTap>()->animator = this;
        pasiveTrigger = &small->Owner();
        pasiveTrigger->SetActive(true);
    } else if (pasiveTrigger) {
        pasiveTrigger->SetActive(false);
    }
    skeletonAnimation = skeleton;
}

}  // namespace WX
