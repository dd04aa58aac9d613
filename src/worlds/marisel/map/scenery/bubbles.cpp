/*
 * Runs three kinds of bubble: pooled ones that a spawner releases in batches, fixed ones that
 * burst on a tap and may drop what they hold, and ones that merely drift. A spawned bubble is set
 * up by ResetBubble, rises and grows in Update, and returns to the pool by itself through Explode
 * and ReleaseBubble. A fixed bubble bursts once, counts the time in FixedUpdate and then grows
 * again in ResetCR, where a new draw decides whether something is inside. Pooled objects keep
 * their old state, so each reuse has to set again what the last one changed.
 */
#include "worlds/marisel/map/scenery/bubbles.h"

#include <cmath>

#include "components/looks/hue_controllers.h"
#include "engine/core/enum_names.h"
#include "engine/input/recognizers.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/pool/pools.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/math.h"
#include "framework/utilities/spark_particles.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"

using namespace Engine;

namespace WX {
namespace {

constexpr Vec2 kFadeSeconds{0.33f, 0.66f};
constexpr float kSparkLife = 1;        // seconds
constexpr float kInPlaceScatter = 10;  // world units
// High enough in the world to leave such a bubble's end mostly to its timer, unless it starts far
// up or rises fast.
constexpr float kInPlaceBurstHeight = 100;
constexpr Vec2 kFallSpin{100, 300};  // degrees a second
constexpr float kRegrowSeconds = 1;
constexpr float kGestureTapRadius = 1;  // world units round the finger

}  // namespace

void BubblesSpawner::Describe(Type<BubblesSpawner>& type) {
    using Self = BubblesSpawner;
    type.Field("setCameraChild", &Self::setCameraChild);
    type.Field("blockYPos", &Self::blockYPos);
    type.Field("numberToPopulate", &Self::numberToPopulate);
    type.Field("numberToCreateOnPress", &Self::numberToCreateOnPress);
    type.Field("randomTimeToSpawn", &Self::randomTimeToSpawn);
    type.Field("yExplodePosition", &Self::yExplodePosition);
    type.Field("bubbleTemplate", &Self::bubbleTemplate).Required();
    type.Field("offset", &Self::offset);
    type.Field("size", &Self::size);
    type.Operation("InstantiateBubble", &Self::InstantiateBubble);
}
ENGINE_REGISTER(BubblesSpawner);

// Taken before Start may hang the spawner on the camera, so blockYPos holds the height at which it
// was placed in the scene.
void BubblesSpawner::Wake() { startY = GetTransform().Position().y; }

void BubblesSpawner::Start() {
    Pools::Prefill(bubbleTemplate, numberToPopulate);
    maxTime = Random::Range(randomTimeToSpawn);
    if (!setCameraChild) return;
    if (const auto camera = QY::Constants::Cam::Main()) {
        GetTransform().SetParent(&camera->GetTransform());
        // Hung on the camera's own position, the spawner travels with the view; offset then
        // decides where the bubbles come out.
        GetTransform().SetLocalPosition(Vec3(0));
    }
}

void BubblesSpawner::Update() {
    timer += Time::Delta();
    if (timer > maxTime) {
        timer = 0;
        // Each batch draws a new wait, so the rhythm doesn't settle into a beat.
        maxTime = Random::Range(randomTimeToSpawn);
        InstantiateBubble();
    }
    // Runs every frame because a moving parent carries the spawner up and down; X and Z still
    // follow.
    if (blockYPos) {
        const Vec3 at = GetTransform().Position();
        GetTransform().SetPosition({at.x, startY, at.z});
    }
}

void BubblesSpawner::InstantiateBubble() {
    for (int n = 0; n < numberToCreateOnPress; ++n) {
        const auto made = Pools::Take(bubbleTemplate);
        // A pool that has nothing to give costs one bubble, and the rest of the batch goes on.
        if (!made) continue;
        const Vec3 at = GetTransform().Position();
        // The size is the whole width, centred on the offset: a width of 4 scatters from 2 left to
        // 2 right.
        const float x = at.x + offset.x + Random::Range(-size.x / 2, size.x / 2);
        const float y = at.y + offset.y + Random::Range(-size.y / 2, size.y / 2);
        if (const auto bubble = made->GetComponent<BubbleSpawned>()) bubble->ResetBubble(x, y, yExplodePosition);
        // Bubbles that burst go back to the pool without leaving this list, so one taken again may
        // already be in it. The search keeps each object in it once.
        if (std::ranges::find(createdObjs, made) == createdObjs.end()) createdObjs.push_back(made);
    }
}

// Takes back a bubble before it bursts. One that isn't in createdObjs is logged and left alone.
void BubblesSpawner::HideBubble(Ref<SceneObject> bubble) {
    const auto found = std::ranges::find(createdObjs, bubble);
    if (found == createdObjs.end()) return Log::Error("Not foung bubble");
    Pools::Release(bubble);
    createdObjs.erase(found);
}

void BubbleSpawned::Describe(Type<BubbleSpawned>& type) {
    using Self = BubbleSpawned;
    type.Field("randomTimeToExplode", &Self::randomTimeToExplode);
    type.Field("randomYSpeed", &Self::randomYSpeed);
    type.Field("randomXFrequency", &Self::randomXFrequency);
    type.Field("randomScale", &Self::randomScale);
    type.Field("randomScaleFactor", &Self::randomScaleFactor);
    type.Field("alphaDependsOnScale", &Self::alphaDependsOnScale);
    type.Field("randomAlpha", &Self::randomAlpha);
    type.Field("explodeOnTouch", &Self::explodeOnTouch);
    type.Field("poolableParticlesCode", &Self::poolableParticlesCode);
    type.Field("explosionSounds", &Self::explosionSounds);
}
ENGINE_REGISTER(BubbleSpawned);

void BubbleSpawned::Wake() {
    allowTouch = true;
    m_sprite = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
}

// Reads targetScale when alphaDependsOnScale is on, so both resets must draw the scale before
// calling this. The smallest scale then goes with randomAlpha.x and the largest with
// randomAlpha.y. It also undoes the fade that left the sprite clear in its last life.
void BubbleSpawned::TakeAlpha() {
    if (!m_sprite) return;
    const float alpha = alphaDependsOnScale
                            ? QY::Functions::Math::TransformValueInNewRange(targetScale, randomScale.x, randomScale.y,
                                                                            randomAlpha.x, randomAlpha.y)
                            : Random::Range(randomAlpha);
    m_sprite->color.a = alpha;
}

void BubbleSpawned::ResetBubble(float x, float y, float burstHeight) {
    exploding = false;
    timer = 0;
    GetTransform().SetPosition({x, y, 0});
    GetTransform().SetLocalScale(0);
    // Read back after the world position is set, because Update moves the bubble by writing
    // localPos and would otherwise throw it back to its old place.
    localPos = GetTransform().LocalPosition();
    currentScale = 0;
    maxY = burstHeight;
    timeToExplode = Random::Range(randomTimeToExplode);
    speed = Random::Range(randomYSpeed);
    frequency = Random::Range(randomXFrequency);
    targetScale = Random::Range(randomScale);
    scaleFactor = Random::Range(randomScaleFactor);
    TakeAlpha();
}

// Starts the bubble again near where it is, up to 10 units away on each axis, instead of at a
// place given by the spawner.
void BubbleSpawned::ResetBubble() {
    exploding = false;
    const Vec3 at = GetTransform().Position();
    GetTransform().SetPosition({at.x + Random::Range(-kInPlaceScatter, kInPlaceScatter),
                                at.y + Random::Range(-kInPlaceScatter, kInPlaceScatter), 0});
    maxY = kInPlaceBurstHeight;
    currentScale = 0;
    timeToExplode = Random::Range(randomTimeToExplode);
    speed = Random::Range(randomYSpeed);
    frequency = Random::Range(randomXFrequency);
    localPos = GetTransform().LocalPosition();
    targetScale = Random::Range(randomScale);
    TakeAlpha();
    GetTransform().SetLocalScale(0);
}

void BubbleSpawned::Update() {
    const float delta = Time::Delta();
    timer += delta;
    localPos.y += delta * speed;
    // The clock sets the rhythm of the sway, and frequency sets how wide each sideways step is.
    localPos.x += std::sin(Time::RealNow()) * frequency;
    GetTransform().SetLocalPosition(localPos);
    // A fading bubble goes on drifting but no longer grows, and it can't set off a second burst
    // from here.
    if (exploding) return;
    // Growth stops with the first step that reaches the target, so it may end slightly over: 0.98
    // plus a step of 0.05 gives 1.03 for a target of 1.
    if (GetTransform().LocalScale().x < targetScale) {
        currentScale += delta * scaleFactor;
        GetTransform().SetLocalScale(currentScale);
    }
    // maxY is a world height, so it is compared with the world position and not with localPos.
    if (GetTransform().Position().y > maxY || timer > timeToExplode) {
        Explode(false);
        timer = 0;
    }
}

// Without particles the bubble fades and is released when the fade ends; with them it goes at once
// and the spark takes its place. Either way it must reach ReleaseBubble, or the pool would lose
// it.
void BubbleSpawned::Explode(bool useParticles) {
    exploding = true;
    if (!useParticles) {
        // With no sprite there is no fade whose end could release the bubble.
        if (!m_sprite) return ReleaseBubble();
        Tweens::Fade(m_sprite, 0, Random::Range(kFadeSeconds)).Easing(Ease::InOutSine).OnComplete(this, [this] {
            ReleaseBubble();
        });
        return;
    }
    if (const auto pools = MapPoolableObjects::Instance(); pools && !poolableParticlesCode.empty()) {
        if (const auto spark = pools->Get(poolableParticlesCode)) {
            spark->GetTransform().SetPosition(GetTransform().Position());
            // The spark goes back on its own timer, since the bubble is released before it has
            // finished.
            MapPoolableObjects::ReleaseAfterTime(spark, kSparkLife);
            if (const auto particles = spark->GetComponent<FX::SparkParticles>()) particles->Play(true);
        }
    }
    ReleaseBubble();
}

void BubbleSpawned::ReleaseBubble() {
    exploding = false;
    // A fade still running would release the bubble again once it has been reused.
    if (m_sprite) Tweens::Kill(m_sprite);
    Pools::Release(&Owner());
    Owner().SetActive(false);
}

void BubbleSpawned::OnDisable() {
    // Covers a bubble switched off by another route than ReleaseBubble, so that its fade can't end
    // later and release it during its next use.
    if (m_sprite) Tweens::Kill(m_sprite);
}

bool BubbleSpawned::OnTapOnObject(Vec3) {
    if (explodeOnTouch) {
        QY::SoundManager::PlayRandomSound(explosionSounds, false, true);
        Explode(true);
    }
    // The tap is answered with true even by a bubble that doesn't burst on touch.
    return true;
}

void BubbleExplosionOnTap::Describe(Type<BubbleExplosionOnTap>& type) {
    using Self = BubbleExplosionOnTap;
    type.Field("bubble", &Self::bubble).Required();
    type.Field("objectToFall", &Self::objectToFall);
    type.Field("spriteInsideObjectRenderer", &Self::spriteInsideObjectRenderer);
    type.Field("particlesExplosion", &Self::particlesExplosion);
    type.Field("reset", &Self::reset);
    type.Field("timeToReset", &Self::timeToReset);
    type.Field("insideObjectProportion", &Self::insideObjectProportion);
    type.Field("useRandomHue", &Self::useRandomHue);
    type.Field("randomHueValues", &Self::randomHueValues);
    type.Field("burstSound", &Self::burstSound);
    type.Field("onExploded", &Self::onExploded);
    type.Field("sparkTemplatePooled", &Self::sparkTemplatePooled);
    type.Operation("Explode", &Self::Explode);
}
ENGINE_REGISTER(BubbleExplosionOnTap);

void BubbleExplosionOnTap::TapGestureCallback(TapGesture& gesture) {
    QY::Trace("Touch", "{} GESTURE TOUCH STARTED FOR BUBBLE EXPLOSION {}", Owner().Name(), EnumName(gesture.State()));
    if (gesture.State() == GestureState::Began) return QY::Trace("Touch", "started");
    // Only a finished tap bursts the bubble; the other states pass without effect.
    if (gesture.State() != GestureState::Ended) return;
    QY::Trace("Touch", "ended");
    const auto camera = QY::Constants::Cam::Main();
    if (!camera) return;
    const Vec3 touched = camera->ScreenToWorld({QY::TouchManager::FirstTouch(gesture.Touches()).position, 0});
    // A cast of no length finds what lies within 1 unit of the finger. Should this object turn up
    // in more than one hit, the exploded flag lets only the first through.
    for (const PhysicsHit& hit : Physics::CircleCastAll(Vec2(touched), kGestureTapRadius, Vec2(0), 0)) {
        if (hit.transform == &GetTransform()) Explode();
    }
}

void BubbleExplosionOnTap::Start() {
    allowTouch = true;
    if (objectToFall) {
        // The first draw, made here so that the object is shown or hidden before any burst.
        Roll(insideObjectProportion, false);
        objectToFall->Owner().SetActive(hasInsideObject);
        startObjectToFallPos = objectToFall->GetTransform().LocalPosition();
    }
    // ResetCR shrinks the bubble to nothing and grows it back to this, so it has to be read while
    // the scale is still untouched.
    startBubbleScale = bubble->GetTransform().LocalScale();
    if (objectToFall) hueController = objectToFall->GetComponentInChildren<HueSpriteController>(Inactive::Include);
    // The sprite's own controller is only asked when the falling object has none.
    if (!hueController && spriteInsideObjectRenderer) {
        hueController = spriteInsideObjectRenderer->GetComponent<HueSpriteController>();
    }
}

// The proportion is a percentage. At 30 a draw of 29.9 puts the object in, and a draw of exactly
// 30 does so only when inclusive. With the strict test a proportion of 0 can never succeed.
void BubbleExplosionOnTap::Roll(float proportion, bool inclusive) {
    const float draw = Random::Range(0.f, 100.f);
    hasInsideObject = inclusive ? draw <= proportion : draw < proportion;
}

bool BubbleExplosionOnTap::OnTapOnObject(Vec3) {
    Explode();
    return true;
}

void BubbleExplosionOnTap::Explode() {
    // The tap, the gesture and the Explode operation can all arrive for the same burst; only the
    // first one counts until a reset clears the flag.
    if (exploded) return;
    exploded = true;
    if (!burstSound.empty()) QY::SoundManager::PlaySound(burstSound, false, true);
    // One spark at a time: the last burst's goes back (or goes) before the next comes.
    if (m_spark) sparkTemplatePooled ? Pools::Release(m_spark) : Destroy(m_spark);
    // The pooled template is preferred, and the plain one is instantiated only when no pooled one
    // is set. The same test decides how the spark is disposed of, so sparkTemplatePooled must not
    // change while a spark is out.
    m_spark = sparkTemplatePooled  ? Pools::Take(sparkTemplatePooled)
              : particlesExplosion ? Instantiate(particlesExplosion)
                                   : nullptr;
    if (m_spark) {
        if (const auto particles = m_spark->GetComponent<FX::SparkParticles>()) particles->Play();
        m_spark->GetTransform().SetPosition(bubble->GetTransform().Position());
    }
    bubble->SetEnabled(false);
    // Only an object that the draw has put inside is let go. HoldStill later undoes the body type
    // and the spin.
    if (objectToFall && objectToFall->ActiveInHierarchy()) {
        objectToFall->SetBodyType(BodyType::Dynamic);
        objectToFall->SetGravityScale(1);
        objectToFall->SetAngularVelocity(Random::Range(kFallSpin));
    }
    onExploded.Invoke();
}

void BubbleExplosionOnTap::FixedUpdate() {
    // The timer counts only after a burst, and only for bubbles that come back.
    if (!exploded || !reset) return;
    timer += Time::Delta();
    if (timer <= timeToReset) return;
    // Cleared before the routine starts, so the next physics step doesn't start another.
    exploded = false;
    timer = 0;
    StartRoutine(ResetCR(true));
}

// Stops the falling object where it is and makes it static. Callers must have checked
// objectToFall.
void BubbleExplosionOnTap::HoldStill() {
    objectToFall->SetBodyType(BodyType::Static);
    objectToFall->SetAngularVelocity(0);
    objectToFall->SetVelocity(Vec2(0));
}

Routine BubbleExplosionOnTap::ResetCR(bool tweenScale) {
    exploded = false;
    bubble->GetTransform().SetLocalScale(Vec3(0));
    bubble->SetEnabled(true);
    if (m_spark) {
        sparkTemplatePooled ? Pools::Release(m_spark) : Destroy(m_spark);
        m_spark = nullptr;
    }
    if (objectToFall) {
        // Each return draws again, so a bubble that was empty may now hold something, and the
        // other way round.
        Roll(insideObjectProportion, false);
        HoldStill();
        objectToFall->Owner().SetActive(hasInsideObject);
    }
    // The body is made static first and put back one physics step later, so that it is no longer
    // simulated as falling when it is moved.
    co_await NextPhysicsStep{};
    if (objectToFall && objectToFall->ActiveInHierarchy()) {
        objectToFall->GetTransform().SetLocalPosition(startObjectToFallPos);
        objectToFall->GetTransform().SetRotation(Quat(1, 0, 0, 0));
    }
    if (tweenScale) {
        // OutBack swells a little past the full scale before it settles, which makes the bubble
        // pop into place.
        QY::Tween::Launch(Tweens::Scale(bubble, startBubbleScale, kRegrowSeconds).Easing(Ease::OutBack));
    }
}

// A proportion of 0 or more also becomes the chance for later resets. A negative one leaves that
// chance as it was, and since the draw runs from 0 to 100 it can't succeed: with -1 the bubble is
// empty this time.
void BubbleExplosionOnTap::CalculateNewExplosionBubble(float proportion) {
    hasInsideObject = false;
    exploded = false;
    if (proportion >= 0) insideObjectProportion = proportion;
    if (!objectToFall) return;
    Roll(proportion, true);
    HoldStill();
    objectToFall->Owner().SetActive(hasInsideObject);
}

void BubbleExplosionOnTap::SetInsideObjectSprite(AssetRef<Sprite> sprite) {
    if (objectToFall && spriteInsideObjectRenderer) spriteInsideObjectRenderer->sprite = sprite;
    if (!useRandomHue || !hueController) return;
    // An empty list gives hue 0. The hue has to be set before SetShaderValues is called.
    hueController->hue = randomHueValues.empty() ? 0 : Random::Pick(randomHueValues);
    hueController->SetShaderValues();
}

void BubbleTweenMovement::Describe(Type<BubbleTweenMovement>& type) {
    type.Field("xTimeAndDistance", &BubbleTweenMovement::xTimeAndDistance);
    type.Field("yTimeAndDistance", &BubbleTweenMovement::yTimeAndDistance);
}
ENGINE_REGISTER(BubbleTweenMovement);

// In each pair x is the time and y the distance. A pair of 2 and 0.5 moves from the resting place
// to 0.5 beyond it in 2 seconds and back in 2 more, so the drift lies to one side of the start and
// isn't centred on it. Different times for the two axes bend the path away from a straight line.
void BubbleTweenMovement::Start() {
    // About its parent, so that it drifts wherever a looping map carries it.
    const Vec3 at = GetTransform().LocalPosition();
    QY::Tween::Launch(Tweens::MoveLocalX(this, at.x + xTimeAndDistance.y, xTimeAndDistance.x)
                          .Easing(Ease::InOutSine)
                          .Loops(kForever, Loop::Yoyo));
    QY::Tween::Launch(Tweens::MoveLocalY(this, at.y + yTimeAndDistance.y, yTimeAndDistance.x)
                          .Easing(Ease::InOutSine)
                          .Loops(kForever, Loop::Yoyo));
}

}  // namespace WX
