// The timed and toggled reactions of a tapped thing.

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_manager.h"
#include "worlds/peekwood/interactable.h"
#include "worlds/peekwood/movement_script.h"
#include "worlds/peekwood/small_behaviours.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {

constexpr float kEffectLifetime = 3;  ///< seconds
constexpr float kGoneSeconds = 4;     ///< how long a vanished thing stays away
constexpr float kDefaultFxScale = 0.2499213f;
constexpr float kDefaultSpawnerFxScale = 0.5f;
// World units that each door slides along x. Open doors at 2 on the right and -2 on the left close
// at 0.6 and -0.6.
constexpr float kDoorTravel = 1.4f;
constexpr int kMaxSpawns = 5;
// Fixed world x and y for spawned children; z is chosen at the spawn.
constexpr Vec2 kSpawnPlace{-2.195794f, -3.999147f};
// The most negative finite float, which marks a touch position as not set. `Spawner` compares for
// exact equality, so a writer of the marker must use this very value.
constexpr float kLowestFloat = -3.4028235e38f;

// A missing object or one without a box is skipped, so reactions can pass optional scene fields
// without testing them.
void EnableBox(const Ref<SceneObject>& object, bool enabled) {
    if (!object) return;
    if (const Ref<BoxCollider> box = object->GetComponent<BoxCollider>()) box->SetEnabled(enabled);
}

// Folds a missing reference and an empty text into one case, so callers test only for an empty
// string.
std::string TextOf(const AssetRef<QY::Modular::StringVariable>& text) { return text ? text->value() : std::string(); }

}  // namespace

// Returns before the effect exists. The position is captured by value, so the effect appears where
// it was asked for even if the object has moved by the time the load ends. The lifetime counts
// from its appearance, not from this call.
void InteractablePKW::LoadEffect(const AssetRef<QY::Modular::StringVariable>& address, Vec3 position, float scale,
                                 float lifetime) {
    if (TextOf(address).empty()) return;
    QY::AddressablesManager::LoadAssetAsync<Template>(
        TextOf(address), {this, [position, scale, lifetime](AssetRef<Template> effect) {
                              const Ref<SceneObject> made = Instantiate(effect, {.position = position});
                              // A scale of 0 keeps the size that the template came with; several
                              // callers rely on this.
                              if (scale > 0) made->GetTransform().SetLocalScale(scale);
                              Destroy(made, lifetime);
                          }});
}

// Switches one renderer only, the vector one if there is one. The collider is untouched, so
// callers must turn it off and on themselves.
void InteractablePKW::ShowObject(bool shown) {
    if (svgRenderer)
        svgRenderer->SetEnabled(shown);
    else if (spriteRenderer)
        spriteRenderer->SetEnabled(shown);
}

// Plays the tap animation once on track 0, waits for its end and then loops the idle one, with the
// collider off in between. The names are taken by value because the routine outlives the call that
// started it.
Routine InteractablePKW::AnimaIt(std::string tapAnimation, std::string idleAnimation) {
    if (isRunning || m_animatingEncre || !skeletonAnimation) co_return;
    isRunning = true;
    skeletonAnimation->SetAnimation(0, tapAnimation, false);
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    if (Owner().Name() == kOctopusName) {
        if (!encre) {
            Log::Error("'Encre' not found!");
        } else {
            // Set before the delay rather than inside it, so the ink already counts as busy during
            // the half second before it shows.
            m_animatingEncre = true;
            // Runs beside the routine, which does not wait for the ink and may finish first.
            CallAfter(0.5f, [this] {
                encre->SetActive(true);
                const Ref<SkeletonAnimation> ink = encre->GetComponent<SkeletonAnimation>();
                // Without a skeleton no completion would ever arrive to clear the flag, and later
                // taps would be refused, so it is cleared here.
                if (!ink) {
                    encre->SetActive(false);
                    m_animatingEncre = false;
                    return;
                }
                ink->SetAnimation(0, "eau_screen_on", false)->onComplete.Add(this, [this] {
                    encre->SetActive(false);
                    m_animatingEncre = false;
                });
            });
        }
    }
    // An empty track counts as finished, otherwise the wait would never end after the track was
    // cleared.
    co_await Until([this] {
        const Ref<TrackEntry> current = skeletonAnimation ? skeletonAnimation->Current(0) : nullptr;
        return !current || current->IsComplete();
    });
    skeletonAnimation->SetAnimation(0, idleAnimation, true);
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
    isRunning = false;
}

// Steps to the next look and returns to the first after the last: with three patterns, index 2
// becomes 3 and then 0. The wrap is done inside each branch because the three lists can differ in
// length.
void InteractablePKW::ChangePattern() {
    ++m_index;
    SetTweenIt();
    if (isSpritePattern && !spriteLoadedPatterns.empty()) {
        if (m_index >= static_cast<int>(spriteLoadedPatterns.size())) m_index = 0;
        const Ref<SpriteRenderer> own = GetComponent<SpriteRenderer>();
        if (own && spriteLoadedPatterns[static_cast<size_t>(m_index)])
            own->sprite = spriteLoadedPatterns[static_cast<size_t>(m_index)];
    } else if (IsSVGPattern && !svgLoadedPatterns.empty() && svgRenderer) {
        if (m_index >= static_cast<int>(svgLoadedPatterns.size())) m_index = 0;
        svgRenderer->sprite = svgLoadedPatterns[static_cast<size_t>(m_index)];
    } else if (skeletonAnimation && !SkelatonPatterns.empty()) {
        if (m_index >= static_cast<int>(SkelatonPatterns.size())) m_index = 0;
        // The name is read before the skin and slots change, so that the same animation can be
        // started again as a loop on the new skin.
        const std::string current = skeletonAnimation->AnimationName();
        skeletonAnimation->SetSkin(SkelatonPatterns[static_cast<size_t>(m_index)]);
        skeletonAnimation->ResetSlots();
        if (!current.empty()) skeletonAnimation->SetAnimation(0, current, true);
    }
}

// Gives one pose to the whole group in `othersFlamingo`. The tapped bird changes only if it is in
// that list too.
void InteractablePKW::ChangePose() {
    if (poses.empty()) return;
    // The step comes before the use, so from index 0 the first tap shows `poses[1]`; with a single
    // pose it wraps straight back to 0.
    if (++m_index >= static_cast<int>(poses.size())) m_index = 0;
    for (const Ref<SceneObject>& bird : othersFlamingo) {
        if (!bird) continue;
        if (const Ref<TweenScalePKW> bounce = bird->GetComponent<TweenScalePKW>()) bounce->TweenIt = true;
        if (const Ref<SkeletonAnimation> skeleton = bird->GetTransform().GetComponentInChildren<SkeletonAnimation>())
            skeleton->SetAnimation(0, poses[static_cast<size_t>(m_index)], false);
    }
}

// Tells the caller whether a fall was started. The lock is tested here because the routine itself
// does not test it.
bool InteractablePKW::MakeCocoFall() {
    if (isRunning) return false;
    StartRoutine(MakeCocoFallAsync());
    return true;
}

// Lets a coconut drop by physics, carries it along a path by tween, fades it out and puts it back
// where it hung. The body and the tween must not both drive it, so the body is frozen between the
// two stages.
Routine InteractablePKW::MakeCocoFallAsync() {
    isRunning = true;
    const Ref<SceneObject> coconut = Coco.at(static_cast<size_t>(cocoIndex));
    // Read before gravity is turned on, as this is the place the coconut goes back to.
    const Vec3 home = coconut->GetTransform().Position();
    const Ref<RigidBody> body = coconut->GetComponent<RigidBody>();
    if (body) {
        // Frees only the vertical movement, so the coconut drops straight down without spinning.
        body->SetFrozen(Freeze::XAndRotation);
        body->SetGravityScale(1);
    }
    const float crocodileY = crocodile->GetTransform().Position().y;
    // The fall ends one unit above the crocodile: with the crocodile at y -3, at -2 or below. Its
    // height is read once before the fall, so later movement of the crocodile does not shift the
    // limit.
    co_await Until([&] { return !coconut || coconut->GetTransform().Position().y <= crocodileY + 1; });
    if (const Ref<TweenScalePKW> bounce = crocodile->GetComponent<TweenScalePKW>()) bounce->TweenIt = true;
    if (body) {
        // Stops the physics before the path starts; otherwise the remaining speed and gravity
        // would pull against the tween.
        body->SetFrozen(Freeze::All);
        body->Stop();
    }
    cocoFallPoints.clear();
    for (const Ref<Transform>& point : cocoIndex == 1 ? points2 : points) cocoFallPoints.push_back(point->Position());
    Tweens::Path(coconut, cocoFallPoints, 1, Tweens::PathShape::Straight).Easing(Ease::Linear);
    // The path takes one second, so the coconut rests for another at its end before it fades.
    co_await Seconds(2);
    const Ref<Animator> fade = coconut->GetTransform().GetComponentInChildren<Animator>();
    if (fade) fade->SetBool("FadeOut", true);
    co_await Seconds(1);
    // Gravity stays off until the next drop sets it to 1 again. The move home happens after the
    // fade-out second, so the jump is not seen.
    if (body) body->SetGravityScale(0);
    coconut->GetTransform().SetPosition(home);
    if (fade) {
        fade->SetBool("FadeOut", false);
        fade->SetBool("FadeIn", true);
    }
    cocoIndex = cocoIndex == 0 ? 1 : 0;
    isRunning = false;
}

// Expects the stalk as child 0 and the root as child 1. Both are pushed or faded away, kept gone
// for four seconds and put back, and the lock is held until the closing bounce is over.
Routine InteractablePKW::BreakBamboo() {
    if (isRunning) co_return;
    isRunning = true;
    const Ref<Transform> stalk = GetTransform().Child(0);
    const Ref<Transform> root = GetTransform().Child(1);
    // Taken before the push, and in local space, so the pieces return to the right place under
    // their parent.
    const Vec3 stalkHome = stalk->LocalPosition();
    const Vec3 rootHome = root->LocalPosition();
    const Ref<RigidBody> stalkBody = stalk->GetComponent<RigidBody>();
    const Ref<RigidBody> rootBody = root->GetComponent<RigidBody>();
    const Ref<Animator> stalkFade = stalk->GetComponent<Animator>();
    const Ref<Animator> rootFade = root->GetComponent<Animator>();
    if (bouncer) bouncer->EnableAnimation();
    SetTweenIt();
    if (stalkBody) {
        // Allows sliding but no turning, so the small push to the right shifts the stalk without
        // tipping it over.
        stalkBody->SetFrozen(Freeze::Rotation);
        stalkBody->AddForce({1, 0});
    }
    co_await Seconds(timeToWaitBeforeFadeOut);
    if (spawnPointBamboo) LoadEffect(fxBambooAddress, spawnPointBamboo->Position(), 0, kEffectLifetime);
    // Holds both pieces still for the fade and the wait; the stalk would otherwise go on sliding
    // from the push.
    if (stalkBody) stalkBody->SetFrozen(Freeze::All);
    if (rootBody) rootBody->SetFrozen(Freeze::All);
    if (stalkFade) stalkFade->SetBool("BambooFadeOut", true);
    if (rootFade) rootFade->SetBool("BambooFadeOut", true);
    // Taps during the short wait above still reach the object, but `isRunning` turns them away.
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    co_await Seconds(kGoneSeconds);
    stalk->SetLocalPosition(stalkHome);
    root->SetLocalPosition(rootHome);
    if (stalkFade) stalkFade->SetBool("BambooFadeOut", false);
    if (rootFade) rootFade->SetBool("BambooFadeOut", false);
    SetTweenIt();
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
    // The collider is already on here, so the lock must last until the bounce ends to keep a new
    // break from starting inside it. With no bouncer there is no callback, and the lock is cleared
    // directly.
    if (bouncer)
        bouncer->EnableAnimation([this] { isRunning = false; });
    else
        isRunning = false;
}

// Turns to fixed angles, 0 or -30 degrees, so quick taps do not add up. The flag is flipped last
// because the sound and the angle both read its old value.
void InteractablePKW::RotateIgloo() {
    if (soundsName.size() >= 2) Replay(soundsName[iglooIsOpen ? 1 : 0]);
    Tweens::Rotate(this, Vec3(0, 0, iglooIsOpen ? 0.f : -30.f), 1);
    iglooIsOpen = !iglooIsOpen;
}

// Hides the object a quarter second after the tap, leaves the effect in its place and brings it
// back four seconds later. A missing point means the object's own position, and a scale of 0
// becomes `kDefaultFxScale`.
Routine InteractablePKW::Destruction(AssetRef<QY::Modular::StringVariable> address, float scale, Ref<Transform> point) {
    if (isRunning) co_return;
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    isRunning = true;
    SetTweenIt();
    co_await Seconds(0.25);
    LoadEffect(address, point ? point->Position() : GetTransform().Position(), scale == 0 ? kDefaultFxScale : scale,
               kEffectLifetime);
    ShowObject(false);
    // Done while the ice is hidden, so the change from cracked to whole is not seen.
    if (isIcePart && initIceSVG) {
        if (const Ref<Transform> ice = GetTransform().Child(0))
            if (const Ref<VectorRenderer> art = ice->GetComponent<VectorRenderer>()) art->sprite = initIceSVG;
    }
    co_await Seconds(kGoneSeconds);
    ShowObject(true);
    SetTweenIt();
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
    isRunning = false;
}

// The first flag set wins, in the order run, fly, swim. With none set nothing happens.
void InteractablePKW::GoAway() {
    const Ref<MovementScriptPKW> movement = Movement();
    if (!movement) return;
    if (runAway)
        StartRoutine(movement->RunAway());
    else if (flyAway)
        StartRoutine(movement->FlyAway());
    else if (swimAway)
        StartRoutine(movement->SwimAway());
}

void InteractablePKW::ClosePineTree() {
    // Child 1 of the tree is squeezed to half its width and set back to a scale of 1 on the next
    // tap.
    if (const Ref<Transform> branch = pineTree ? pineTree->GetTransform().Child(1) : nullptr)
        Tweens::Scale(branch, PinetreeisClose ? Vec3(1) : Vec3(0.5f, 1, 1), 0.5f);
    PinetreeisClose = !PinetreeisClose;
}

// Slides the object into the bin over two seconds, hides it for four and returns it to
// `startPosition`.
Routine InteractablePKW::MoveToTrash() {
    if (isRunning || !trashSceneObject) co_return;
    isRunning = true;
    SetTweenIt();
    const Vec3 bin = trashSceneObject->GetTransform().Position();
    co_await Tweens::Move(this, bin, 2);
    // Loaded only on arrival, and the handle is kept until the effect has been made from it, so
    // `Release` has to stay below the `Instantiate`.
    const AssetHandle<Template> effect =
        QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(TextOf(fxTrashAddress));
    // An invalid handle counts as finished, so a load that could not begin does not hold the
    // routine and its lock forever.
    co_await Until([effect] { return !effect.IsValid() || effect.IsDone(); });
    if (effect.Succeeded() && spawnPointTrash)
        Destroy(Instantiate(effect.Result(), {.position = spawnPointTrash->Position()}), kEffectLifetime);
    effect.Release();
    if (svgRenderer) svgRenderer->SetEnabled(false);
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    co_await Seconds(kGoneSeconds);
    // Moved back before the renderer is turned on, so the return trip is not seen.
    GetTransform().SetPosition(startPosition);
    if (svgRenderer) svgRenderer->SetEnabled(true);
    SetTweenIt();
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
    isRunning = false;
}

void InteractablePKW::RockOneWheel() {
    if (m_playingOneWheelSequence || !oneWheelRotatorParent) return;
    m_playingOneWheelSequence = true;
    Tweens::NewSequence(this)
        .Append(
            Tweens::RotateBy(oneWheelRotatorParent, wheelRotationTarget, wheelRotationTimeUnit).Easing(Ease::InQuad))
        .Wait(wheelRotationTimeUnit)
        .Append(Tweens::RotateBy(oneWheelRotatorParent, -wheelRotationTarget, wheelRotationTimeUnit + 0.1f)
                    .Easing(wheelOutEase))
        .OnComplete(this, [this] { m_playingOneWheelSequence = false; });
}

void InteractablePKW::Rotate() {
    const Ref<MovementScriptPKW> movement = Movement();
    if (!movement) return;
    if (rotateOnself)
        movement->RotateOnSelfY();
    else if (rotateToOthersense)
        movement->Rotateback();
    else if (rotateStars)
        movement->RotateStar();
    else if (rotateJellyfish)
        movement->RotateJellyFish();
}

// Shows a thing for a short time where the finger was. After 1.5 seconds the splash appears and
// the thing goes 0.3 seconds later, so the two overlap briefly. The addresses are copies because
// the routine goes on after its caller has returned.
Routine InteractablePKW::Spawner(std::string spawnAddress, std::string effectAddress, Vec3 position) {
    const AssetHandle<Template> thing = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(spawnAddress);
    const AssetHandle<Template> effect =
        QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(effectAddress);
    // Both loads are waited for, a failed or empty one counting as done, and both handles are always let go.
    co_await Until([&] { return thing.IsDone() && effect.IsDone(); });
    Ref<SceneObject> spawned, splash;
    if (thing.Succeeded()) spawned = Instantiate(thing.Result());
    if (effect.Succeeded()) {
        splash = Instantiate(effect.Result());
        splash->GetTransform().SetLocalScale(spawnerFXScale == 0 ? kDefaultSpawnerFxScale : spawnerFXScale);
        // Made and placed early but kept hidden until the thing is about to leave.
        splash->SetActive(false);
    }
    if (spawned) {
        const Ref<Camera> camera = QY::Constants::Cam::Main();
        Vec3 target = spawned->GetTransform().Position();
        if (camera) {
            // With either coordinate unset, a random point of the camera's view is used instead of
            // the touch.
            if (position.x == kLowestFloat || position.y == kLowestFloat) {
                target = camera->ViewportToWorld({Random::Value(), Random::Value(), 0});
            } else {
                target = camera->ScreenToWorld({position.x, position.y, 0});
            }
        }
        // Only x and y are taken from the target, so the thing keeps the depth given by its
        // template.
        spawned->GetTransform().SetPositionXY(Vec2(target));
        if (splash) {
            const Vec3 at = spawned->GetTransform().Position();
            const std::string& name = Owner().Name();
            // For a thing at (2, 1) the splash goes to (-1, 1), to (5, 1) when the name contains
            // River1, and to (-1, 0) when it contains RiverInclined. These are substring tests, so
            // River10 counts as River1.
            Vec3 place = {at.x - 3, at.y, at.z};
            if (name.find("River1") != std::string::npos)
                place.x = at.x + 3;
            else if (name.find("RiverInclined") != std::string::npos)
                place.y -= 1;
            splash->GetTransform().SetPosition(place);
        }
    }
    co_await Seconds(1.5);
    if (splash) {
        splash->SetActive(true);
        Destroy(splash, 2.25f);
    }
    if (spawned) Destroy(spawned, 0.3f);
    thing.Release();
    effect.Release();
}

// The target borrows the door's own y and z, so the result is the plain difference in x, without
// sign.
float InteractablePKW::ComputeDistanceForDoor(const SceneObject& reference, float x) const {
    const Vec3 from = reference.GetTransform().Position();
    return Distance(from, Vec3(x, from.y, from.z));
}

// Shortens the time in step with the way left, so a door turned round half way keeps its speed.
// With a full distance of 1.4, 0.7 left and a default of 2 seconds, it gives 1 second. A full
// distance of 0 returns the default instead of dividing by it. The right door speaks for both.
float InteractablePKW::ComputeDurationAccordingToDistance(float x, float defaultDuration) const {
    if (!rightDoor || m_rightDistance == 0) return defaultDuration;
    return ComputeDistanceForDoor(*rightDoor, x) * defaultDuration / m_rightDistance;
}

// Ends the running travel first, so that an old tween and a new one do not pull a door two ways.
// Both doors must exist; `DoorInteract` tests this.
void InteractablePKW::MoveDoor(float xRight, float xLeft, float duration) {
    Tweens::Kill(rightDoor->GetTransform());
    Tweens::Kill(leftDoor->GetTransform());
    Tweens::MoveX(rightDoor, xRight, duration);
    Tweens::MoveX(leftDoor, xLeft, duration);
    closed = !closed;
}

void InteractablePKW::EnableWaterSplash(bool enableFx, bool enablePart1, bool enablePart2) {
    if (!waterSplashFx) return;
    waterSplashFx->SetActive(enableFx);
    if (waterSplashPart1) waterSplashPart1->SetActive(enablePart1);
    if (waterSplashPart2) waterSplashPart2->SetActive(enablePart2);
}

void InteractablePKW::DoorInteract() {
    if (!leftDoor || !rightDoor) return;
    if (!closed) {
        // Closing moves the doors toward each other, the right one by minus and the left one by
        // plus the same travel. The duration is measured from where the right door stands now,
        // before `MoveDoor` starts it.
        const float right = tmpRightDoorX - kDoorTravel;
        MoveDoor(right, tmpLeftDoorX + kDoorTravel, ComputeDurationAccordingToDistance(right, timeToClose));
        StopSound(openDoorSoundName);
        PlaySound(closeDoorSoundName);
        EnableBox(animalBehindTheDoor, true);
        EnableWaterSplash(false, true, true);
    } else {
        // Opening aims at the stored positions rather than adding the travel to the current ones,
        // so interrupted moves still end exactly in place.
        MoveDoor(tmpRightDoorX, tmpLeftDoorX, ComputeDurationAccordingToDistance(tmpRightDoorX, timeToOpen));
        StopSound(closeDoorSoundName);
        PlaySound(openDoorSoundName);
        EnableBox(animalBehindTheDoor, false);
        EnableWaterSplash(true, false, false);
    }
}

Routine InteractablePKW::AnimateThenSpawnChild() {
    // Once five were asked for, a tap only raises the bounce event.
    if (numberOfObjectToSpawn >= kMaxSpawns) {
        if (bounceEvent) bounceEvent->Raise();
        co_return;
    }
    // Counted before the load starts, so quick taps during loading cannot go over the limit. A
    // load that fails still uses up one of the five.
    numberOfObjectToSpawn += 1;
    // Runs beside the spawn. If an earlier animation is still playing, `AnimaIt` leaves at once
    // and the child is spawned without a new one.
    StartRoutine(AnimaIt(TextOf(animationName1), TextOf(startAnimation1)));
    const std::string address = TextOf(objToInstantiateAddress);
    if (address.empty()) {
        Log::Error("cannot instantiate object!");
        co_return;
    }
    const AssetHandle<Template> thing = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(address);
    if (!thing.IsValid()) co_return;
    co_await thing;
    if (thing.Succeeded()) {
        co_await Seconds(0.29);
        const float z = useCustomZPosition ? spawnObjectZPosition : 1;
        const Ref<SceneObject> made =
            Instantiate(thing.Result(), {.position = Vec3(kSpawnPlace, z), .rotation = Quat(1, 0, 0, 0)});
        // The child becomes a sibling of this object and keeps the world place it was just given.
        if (const Ref<Transform> parent = GetTransform().Parent()) made->GetTransform().SetParent(parent, Keep::World);
    }
    thing.Release();
}

// Works once: the test reads the count before the step, so only the first tap finds 0. Children 0
// and 1 are switched on in place of child 2, and the collider stays off as the ice does not heal
// here.
void InteractablePKW::BreakTheIce() {
    if (numberOfTaps++ > 0) return;
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    for (int i : {0, 1})
        if (const Ref<Transform> part = GetTransform().Child(i)) part->Owner().SetActive(true);
    if (const Ref<Transform> whole = GetTransform().Child(2)) whole->Owner().SetActive(false);
    if (whale && whalePoint) {
        whale->SetActive(true);
        Tweens::Move(whale, whalePoint->Position(), 1);
        EnableBox(whale, true);
    }
}

// Taps 1 to 3 show cracks 0 to 2, and the fourth breaks the ice. A missing crack picture leaves
// the previous one in place but the tap still counts.
void InteractablePKW::BrokeIce() {
    ++numberOfTaps;
    const std::array<AssetRef<Sprite>, 3> cracks = {Ice1BrokeSVG, Ice2BrokeSVG, Ice3BrokeSVG};
    if (numberOfTaps <= 3) {
        SetTweenIt();
        if (const Ref<Transform> ice = GetTransform().Child(0))
            if (const Ref<VectorRenderer> art = ice->GetComponent<VectorRenderer>(); art && cracks[numberOfTaps - 1])
                art->sprite = cracks[static_cast<size_t>(numberOfTaps - 1)];
        return;
    }
    // Reset here so that the ice, once `Destruction` brings it back, takes four taps again.
    numberOfTaps = 0;
    StartRoutine(Destruction(fxIceAddress, fxIceScale, spawnPointIce));
}

void InteractablePKW::LayingEggs() {
    // The count is raised even when no egg is laid. It goes back to 0 only when an egg is broken.
    if (++numberOfEggs > maxNumberOfEggs || !Eggs) return;
    Eggs->SetActive(true);
    // The hen rises by 0.3 for the egg, and `BreakEgg` lowers it by the same amount; the two
    // values must stay equal.
    Tweens::MoveY(this, 0.3f, 0.5f).Relative();
    Eggs->GetTransform().SetParent(GetTransform(), Keep::World);
    const Ref<Transform> first = GetTransform().Child(0);
    // The egg is already a child here and is included in the count, so 2 means one other child and
    // a drop of 0.3; otherwise the drop is 1.5.
    const float drop = GetTransform().ChildCount() == 2 ? 0.3f : 1.5f;
    if (first) Eggs->GetTransform().SetLocalPosition(first->LocalPosition() - Vec3(0, drop, 0));
    Eggs->GetTransform().SetAsFirstSibling();
}

// Runs on the egg's component, not the hen's. It finds the hen through its parent, which is where
// `LayingEggs` hung the egg, clears her count and lowers her again.
Routine InteractablePKW::BreakEgg() {
    SetTweenIt();
    const Ref<Transform> henObject = GetTransform().Parent();
    const Ref<InteractablePKW> hen = henObject ? henObject->GetComponent<InteractablePKW>() : nullptr;
    if (hen) {
        hen->numberOfEggs = 0;
        Tweens::MoveY(henObject, -0.3f, 0.5f).Relative();
    }
    // Lasts a little longer than the hen's half-second move, so the egg is not taken from her
    // before she has settled.
    co_await Seconds(0.6);
    // The egg becomes a sibling of the hen, or has no parent when there is no hen. The world
    // position is set after this, so it does not depend on the new parent.
    GetTransform().SetParent(hen ? hen->GetTransform().Parent() : nullptr, Keep::World);
    GetTransform().SetPosition(startPosition);
    // The egg waits out of sight until the hen lays again.
    if (hen) Owner().SetActive(false);
}

// Swings the shutters half a turn in opposite directions, to fixed angles. The box behind the
// window is on only while it is open, whereas the shutters' own boxes are turned off both ways.
void InteractablePKW::OpenWindow() {
    const bool opening = !isWindowOpen;
    if (rightWindow) Tweens::Rotate(rightWindow, Vec3(0, opening ? 180.f : 0.f, 0), 1);
    if (leftWindow) Tweens::Rotate(leftWindow, Vec3(0, opening ? -180.f : 0.f, 0), 1);
    // The sound of the other direction is stopped first, so a quick second tap does not leave both
    // playing.
    StopSound(opening ? closeWindowSoundName : openWindowSoundName);
    PlaySound(opening ? openWindowSoundName : closeWindowSoundName);
    EnableBox(objectBehindTheWindow, opening);
    EnableBox(leftWindow, false);
    EnableBox(rightWindow, false);
    isWindowOpen = opening;
}

void InteractablePKW::BurryAndReveal() {
    Tweens::MoveY(this, isBurried ? 0.5f : -0.5f, 0.5f).Relative();
    isBurried = !isBurried;
}

void InteractablePKW::FishFleeing() {
    if (const Ref<MovementScriptPKW> movement = Movement()) StartRoutine(movement->ChangeFishDestination());
}

// Hands over to the thing inside: this collider goes off and the box of the parent's second child
// goes on. Nothing here turns it back.
void InteractablePKW::ShowFromTreeHole() {
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    if (const Ref<Transform> parent = GetTransform().Parent())
        if (const Ref<Transform> inside = parent->Child(1)) EnableBox(Ref<SceneObject>(&inside->Owner()), true);
}

void InteractablePKW::ShowFromHole() {
    const Ref<Transform> inside = GetTransform().Child(1);
    if (!inside) return;
    Tweens::MoveLocal(inside, Vec3(0, -0.1f, 0), 1);
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    EnableBox(Ref<SceneObject>(&inside->Owner()), true);
}

// The jump ends at the hat's own position, so it goes straight up and down. The turn is inserted
// at time 0 to run alongside the jump rather than after it, and both last one second.
void InteractablePKW::FlipHat() {
    const Ref<Transform> hat = GetTransform().Child(1);
    if (!hat) return;
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    Tweens::NewSequence(this)
        .Append(Tweens::Jump(hat, hat->Position(), 2, 1, 1))
        .Insert(0, Tweens::Rotate(hat, Vec3(0, 0, -360), 1, Tweens::Turn::Beyond360))
        .OnComplete(this, [this] {
            if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
        });
}

// Both targets come from `startPosition`, so repeated taps never add up: an object that starts at
// x 5 moves between 2.4 and 5.
void InteractablePKW::MoveBackward() {
    constexpr float kBackStep = 2.6f;
    isMoved = !isMoved;
    Tweens::MoveX(this, isMoved ? startPosition.x - kBackStep : startPosition.x, 1);
}

// Both children are placed from this object's starting y, not from their own: hidden, child 0 lies
// 1.5 below it and child 1 lies 0.6 below.
void InteractablePKW::HideEels() {
    isEelHided = !isEelHided;
    const Ref<Transform> first = GetTransform().Child(0);
    const Ref<Transform> second = GetTransform().Child(1);
    if (first) Tweens::MoveY(first, isEelHided ? startPosition.y - 1.5f : startPosition.y, 1);
    if (second) Tweens::MoveY(second, isEelHided ? startPosition.y - 0.6f : startPosition.y, 1);
}

Routine InteractablePKW::BurstBubble() {
    if (isRunning) co_return;
    isRunning = true;
    SetTweenIt();
    co_await Seconds(0.25);
    // Must come before the move home below, so that without a spawn point the effect still shows
    // where the bubble burst.
    LoadEffect(fx1Address, spawnPoint1 ? spawnPoint1->Position() : GetTransform().Position(), 0, kEffectLifetime);
    if (svgRenderer) svgRenderer->SetEnabled(false);
    // The movement is switched off and the speed cleared before the position is reset; otherwise
    // the hidden bubble would drift away from its start during the four seconds.
    const Ref<MovementScriptPKW> movement = GetComponent<MovementScriptPKW>();
    if (movement) movement->SetEnabled(false);
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->SetVelocity({0, 0});
    GetTransform().SetPosition(startPosition);
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    co_await Seconds(kGoneSeconds);
    if (svgRenderer) svgRenderer->SetEnabled(true);
    SetTweenIt();
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
    if (movement) movement->SetEnabled(true);
    isRunning = false;
}

// The lock lasts one second, the same as the effect's lifetime, which spaces out repeated taps.
Routine InteractablePKW::SpawnFX() {
    if (isRunning) co_return;
    isRunning = true;
    if (fxTransform) LoadEffect(fx3Address, fxTransform->Position(), 0, 1);
    co_await Seconds(1);
    isRunning = false;
}

void InteractablePKW::PimseyFly() {
    if (!pimseyFlyPoints.empty())
        Tweens::Path(this, pimseyFlyPoints, 2, Tweens::PathShape::Straight).Easing(Ease::Linear);
}

void InteractablePKW::RotateWheel() {
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    // A turn of 360 degrees ends at the angle it would have at 0, so the mode that allows whole
    // turns is needed for the wheel to move visibly.
    Tweens::Rotate(this, Vec3(0, 0, 360), 1, Tweens::Turn::Beyond360).OnComplete(this, [this] {
        if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
    });
}

void InteractablePKW::PlaySnowmanDance() {
    if (const Ref<Collider> own = collider2d()) own->SetEnabled(false);
    Tweens::NewSequence(this)
        .Append(Tweens::Rotate(this, Vec3(0, 0, -15), 0.5f))
        .Append(Tweens::Rotate(this, Vec3(0, 0, -15), 0.5f))
        .Append(Tweens::Rotate(this, Vec3(0), 0.5f))
        .OnComplete(this, [this] {
            if (const Ref<Collider> own = collider2d()) own->SetEnabled(true);
        });
}

void InteractablePKW::MetroSpeedUP() {
    const Ref<Collider> own = collider2d();
    // The collider serves as the lock of this reaction in place of `isRunning`: while it is off,
    // an earlier speed-up has not called back yet.
    if (!own || !patrol || !own->Enabled()) return;
    own->SetEnabled(false);
    if (!soundsName.empty() && soundsName[0] && !soundsName[0]->value().empty())
        StartTask(InitMetroSoundAsync(soundsName[0]->value()));
    const Ref<MovementScriptPKW> movement = Movement();
    const Tween leg = movement ? movement->GetCurrentTween() : Tween();
    if (!leg) return Log::Error("Could not increase metro speed. Please check tweens");
    // The speed change works on the tween that is moving the metro now, and the collider comes
    // back through the callback.
    patrol->IncreaseSpeed(leg, [this] {
        if (const Ref<Collider> collider = collider2d()) collider->SetEnabled(true);
    });
}

// Plays a short stretch of the metro loop: it waits for the clip, jumps to a random place in it,
// lets it sound for 1.5 seconds and stops it. It runs as its own task, so the speed-up does not
// wait for the sound.
Task<> InteractablePKW::InitMetroSoundAsync(std::string soundAddress) {
    if (m_metroLoopSound) QY::SoundManager::StopLoopSound(m_metroLoopSound, true, 0.8f);
    m_metroLoopSound = QY::SoundManager::PlayLoopSound(soundAddress, 0.5f, 1, 0.5f, true, false);
    m_metroLoopSound->SetTargetValues(1, 1, 0.5f);
    int frames = 0;
    // A later call can replace the member while this task waits, so the task holds on to its own
    // loop and stops that one.
    const LoopSoundRef sound = m_metroLoopSound;
    // The wait also ends when the sound or its source is gone, as no clip would ever come then.
    co_await Until([&] {
        ++frames;
        return !sound || !sound->Source || sound->Source->clip;
    });
    QY::Trace("Sounds", "Started playing sound after {0} frames", frames);
    if (sound && sound->Source && sound->Source->clip) {
        const float length = sound->Source->clip->Length();
        // Keeps the start at least a second before the clip's end: a 10-second clip starts between
        // 0 and 9, and one shorter than a second starts at 0.
        sound->Source->SetPlayPosition(Random::Range(0.f, std::max(length - 1, 0.f)));
    }
    co_await Seconds(1.5);
    QY::SoundManager::StopLoopSound(sound, true, 0.8f);
    // Cleared only if no newer loop took its place, so that the next call can still find and stop
    // the newer one.
    if (m_metroLoopSound == sound) m_metroLoopSound = {};
}

}  // namespace PEEKWOOD
