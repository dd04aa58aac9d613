/*
 * Runs the rounds of the anemone game, from the shark's thought to the bubble an anemone blows.
 * Start loads the templates and schedules RequestNewColor, which picks the id that OnTouchBegan
 * compares with the tapped anemone. Plain bubbles come from a pool and stay listed in
 * createdBubbles until released, while the one carrying the object is a single scene bubble used
 * again in later rounds. m_goodAnemoneOnScreen ties this together: a correct tap sets it, and it
 * clears once the next request is fully shown. LaunchEndingAnimation, called from outside, closes
 * a round and schedules the next.
 */
#include "worlds/marisel/minigames/bubbles/minigame_anemones_controller.h"

#include "components/distance/wave_sine_movement.h"
#include "components/looks/hue_controllers.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/pool/pools.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/scenery/bubbles.h"
#include "worlds/marisel/minigames/bubbles/minigame_bubble_spawned.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kRock = 7.5f, kRockSeconds = 1;  // degrees either way
constexpr float kFirstRequestDelay = 2, kNextRequestDelay = 1.5f;
constexpr float kThoughtStep = 0.15f, kThoughtFadeSeconds = 0.33f;
constexpr float kObjectInSeconds = 0.25f;
constexpr float kTapRadius = 1;
constexpr float kEndFadeStep = 0.08f, kEndFadeSeconds = 0.15f;
constexpr float kSharkDelay = 0.15f, kSharkSeconds = 0.75f;
// The holding bubble shrinks from 0.74 to 0.84 s, just before the shark's move towards it ends at
// 0.15 + 0.75 = 0.90 s, so these four times have to be changed together.
constexpr float kHolderGoneDelay = 0.74f, kHolderGoneSeconds = 0.1f;
constexpr float kRetireWithObject = 4, kRetireEmpty = 0.5f;  // seconds before a retired bubble goes back
// The holding bubble waits here from Start until a correct tap moves it above an anemone.
constexpr Vec3 kParked{100, 100, 100};

}  // namespace

void MinigameAnemonesController::AnemoneClickable::Describe(Type<AnemoneClickable>& type) {
    using Self = AnemoneClickable;
    type.Field("name", &Self::name);
    // Taps are matched by collider, so an entry cannot do without one; the skeleton is optional
    // and is tested before use.
    type.Field("collider", &Self::collider).Required();
    type.Field("animation", &Self::animation);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Field("actionAnimation", &Self::actionAnimation);
    type.Field("hue", &Self::hue);
    type.Field("saturation", &Self::saturation);
    type.Field("brightnessCorrection", &Self::brightnessCorrection);
    type.Field("timer", &Self::timer);
}

void MinigameAnemonesController::Describe(Type<MinigameAnemonesController>& type) {
    using Self = MinigameAnemonesController;
    type.Field("m_minigameAtlas", &Self::m_minigameAtlas).Required();
    type.Field("requestedSpritesNames", &Self::requestedSpritesNames).Required();
    type.Field("m_shark", &Self::m_shark).Required();
    type.Field("m_thinkingBubbles", &Self::m_thinkingBubbles).Required();
    type.Field("m_requestedSpriteRenderer", &Self::m_requestedSpriteRenderer).Required();
    type.Field("m_bubbleWithObject", &Self::m_bubbleWithObject).Required();
    type.Field("bubbleDefaultResource", &Self::bubbleDefaultResource);
    type.Field("sparkParticlesResource", &Self::sparkParticlesResource);
    type.Field("m_poolsStartingNumberToPopulate", &Self::m_poolsStartingNumberToPopulate);
    type.Field("anemones", &Self::anemones).Required();
    type.Field("m_ySpawnPos", &Self::m_ySpawnPos);
    type.Field("m_bubblesScale", &Self::m_bubblesScale);
    type.Field("m_calldownTime", &Self::m_calldownTime);
    type.Field("m_bubbleScaleTime", &Self::m_bubbleScaleTime);
    type.Operation("LaunchEndingAnimation", &Self::LaunchEndingAnimation);
    type.Check([](const Self& self, Checker& checker) {
        for (const auto& anemone : self.anemones) {
            // An entry without a skeleton plays nothing when tapped, so its animation names need
            // no check.
            if (!anemone.animation) continue;
            anemone.animation->CheckAnimation(checker, anemone.idleAnimation);
            anemone.animation->CheckAnimation(checker, anemone.actionAnimation);
        }
    });
}
ENGINE_REGISTER(MinigameAnemonesController);

// The authored scales are stored before the parts are shrunk to zero, because RequestNewColor
// grows them back to the stored values; in the other order they would return at size zero.
void MinigameAnemonesController::Start() {
    allowTouch = true;
    m_hueControllerRequestedSprite = m_requestedSpriteRenderer->GetComponent<HueSpriteController>();
    QY::TouchManager::AddTouchListener(this);
    Transform& requested = m_requestedSpriteRenderer->GetTransform();
    m_requestedSpriteStartScale = requested.LocalScale();
    requested.SetLocalScale(Vec3(0));
    // Holds one scale per child, in child order. RequestNewColor and LaunchEndingAnimation read it
    // by child index through at(), which throws if children were added after Start.
    m_thinkingBubblesStartScale.clear();
    for (int i = 0; i < m_thinkingBubbles->ChildCount(); ++i) {
        m_thinkingBubblesStartScale.push_back(m_thinkingBubbles->Child(i)->LocalScale());
        m_thinkingBubbles->Child(i)->SetLocalScale(Vec3(0));
    }
    // Starting at -7.5 degrees and swinging to 7.5 centres the 15 degree rock on the upright
    // position.
    requested.SetLocalEulerAngles({0, 0, -kRock});
    QY::Tween::Launch(
        Tweens::RotateLocal(&requested, Vec3(0, 0, kRock), kRockSeconds).Easing(Ease::InOutSine).PingPong());
    // Both loads finish later, so taps can come before the templates do; until the bubble template
    // arrives, an anemone that was not asked for yields no bubble.
    QY::AddressablesManager::LoadAssetAsync<Template>(bubbleDefaultResource,
                                                      {this, &MinigameAnemonesController::OnBubbleFound},
                                                      {this, &MinigameAnemonesController::OnBubbleNotFound});
    QY::AddressablesManager::LoadAssetAsync<Template>(sparkParticlesResource,
                                                      {this, &MinigameAnemonesController::OnSparksFound},
                                                      {this, &MinigameAnemonesController::OnSparksNotFound});
    m_bubbleWithObject->GetTransform().SetPosition(kParked);
    StartRoutine(RequestNewColorAfterTime(kFirstRequestDelay));
}

// Pairs with AddTouchListener in Start, so that the manager does not go on calling a destroyed
// listener.
void MinigameAnemonesController::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

void MinigameAnemonesController::OnBubbleFound(AssetRef<Template> bubble) {
    m_bubbleTemplate = bubble;
    Pools::Prefill(bubble, m_poolsStartingNumberToPopulate);
}

void MinigameAnemonesController::OnBubbleNotFound(const std::string& /*path*/) {
    Log::Error("BubbleTemplate could not be retrieved from resources. Path might be wrong: {}", bubbleDefaultResource);
}

void MinigameAnemonesController::OnSparksFound(AssetRef<Template> sparks) {
    m_sparksTemplate = sparks;
    Pools::Prefill(sparks, m_poolsStartingNumberToPopulate);
}

void MinigameAnemonesController::OnSparksNotFound(const std::string& /*address*/) {
    Log::Error("SparkTemplate could not be retrieved from resources. Path might be wrong: {}", sparkParticlesResource);
}

void MinigameAnemonesController::Update() {
    for (auto& anemone : anemones) {
        // The last step may go below zero, for example from 0.01 to -0.006 with a 0.016 s frame,
        // which is why the tap test asks for a timer of zero or less.
        if (anemone.timer > 0) anemone.timer -= Time::Delta();
    }
}

Routine MinigameAnemonesController::RequestNewColorAfterTime(float time) {
    co_await Seconds(time);
    RequestNewColor();
}

// The picture and the colour are drawn independently, so any listed picture can appear in any
// anemone's colour, and the same pair can come twice running. An empty list leaves the previous
// picture or colour in place.
void MinigameAnemonesController::RequestNewColor() {
    if (!requestedSpritesNames.empty() && m_minigameAtlas) {
        m_requestedSprite = m_minigameAtlas->GetSprite(Random::Pick(requestedSpritesNames));
    }
    if (!anemones.empty()) {
        const AnemoneClickable& asked = Random::Pick(anemones);
        m_requestedId = asked.name;
        // Hue, saturation and brightness travel as x, y and z; the thought and the holding bubble
        // are given this same vector, so their colours agree.
        m_requestedValues = Vec3(asked.hue, asked.saturation, asked.brightnessCorrection);
    }
    m_requestedSpriteRenderer->sprite = m_requestedSprite;
    if (m_hueControllerRequestedSprite) m_hueControllerRequestedSprite->SetShaderValues(m_requestedValues);
    // The holding bubble carries the same object, in the same colour.
    if (const auto& inside = m_bubbleWithObject->insideObjectRenderer) {
        inside->sprite = m_requestedSprite;
        if (m_bubbleWithObject->hueController) m_bubbleWithObject->hueController->SetShaderValues(m_requestedValues);
    }

    const int count = m_thinkingBubbles->ChildCount();
    for (int k = 0; k < count; ++k) {
        Transform& bubble = *m_thinkingBubbles->Child(k);
        bubble.SetLocalScale(m_thinkingBubblesStartScale.at(k));
        const auto picture = bubble.GetComponent<VectorRenderer>();
        if (!picture) continue;
        // Full size is restored at once, so the child has to be made transparent here or it would
        // show during its delay.
        picture->color = Color(1, 1, 1, 0);
        // Child k starts fading in at 0.15 * k seconds: the third one, k = 2, starts at 0.30 and
        // is opaque at 0.63.
        QY::Tween::LaunchValue(&bubble.Owner(), 0, 1, kThoughtFadeSeconds)
            .Easing(Ease::InOutSine)
            .Delay(kThoughtStep * static_cast<float>(k))
            .OnValue(this, [picture](float alpha) {
                // The tween calls this over many frames, so the captured reference is tested each
                // time in case the renderer has gone.
                if (picture) picture->color = Color(1, 1, 1, alpha);
            });
    }
    // The object grows after the last child has begun to fade in: with three children it starts at
    // 0.45 s and ends at 0.70 s. Until then the flag from the previous round still holds, and taps
    // on the right anemone do nothing.
    Tweens::Scale(m_requestedSpriteRenderer, m_requestedSpriteStartScale, kObjectInSeconds)
        .Easing(Ease::InOutSine)
        .Delay(kThoughtStep * static_cast<float>(count))
        .OnComplete(this, [this] { m_goodAnemoneOnScreen = false; });
}

void MinigameAnemonesController::OnTouchBegan(Vec3 worldPos) {
    // A cast of zero length is an overlap test, so a tap within one unit of a collider still
    // counts.
    const PhysicsHit hit = Physics::CircleCast(Vec2(worldPos), kTapRadius, Vec2(0), 0);
    if (!hit) return;
    const auto anemone = std::ranges::find_if(anemones, [&hit](const AnemoneClickable& candidate) {
        return candidate.collider == hit.collider && candidate.timer <= 0;
    });
    if (anemone == anemones.end()) return;
    const bool withInsideObject = anemone->name == m_requestedId;
    // The object has a single bubble, so a second correct tap is dropped before it could move that
    // bubble; the anemone's rest does not start either.
    if (withInsideObject && m_goodAnemoneOnScreen) return;
    const Vec3 at = hit.collider->GetTransform().Position();
    InstantiateBubble(withInsideObject, Vec3(at.x, at.y + m_ySpawnPos, at.z), m_bubblesScale);
    // The rest starts whether or not a bubble was returned.
    anemone->timer = m_calldownTime;
    if (anemone->animation) {
        // Both calls use track 0, so idle is queued behind the action instead of cutting it off.
        anemone->animation->SetAnimation(0, anemone->actionAnimation, false);
        anemone->animation->AddAnimation(0, anemone->idleAnimation, true);
    }
    if (withInsideObject) m_goodAnemoneOnScreen = true;
}

// Places a bubble and grows it from nothing to the given size. Returns null, with nothing placed,
// when InstantiateBubbleInternal has no bubble to give.
Ref<SceneObject> MinigameAnemonesController::InstantiateBubble(bool withInsideObject, Vec3 position, float scale) {
    const auto bubble = InstantiateBubbleInternal(withInsideObject);
    if (!bubble) return nullptr;
    Transform& placed = bubble->GetTransform();
    placed.SetPosition(position);
    placed.SetLocalScale(Vec3(0));
    // SetBubbleInactive switches the collider off, so a bubble that has been used before needs it
    // back on to be hit again.
    if (const auto collider = bubble->GetComponent<Collider>()) collider->SetEnabled(true);
    // The wave is told its new origin after the move; otherwise it would keep the one from the
    // bubble's last use.
    if (const auto wave = bubble->GetComponent<WaveSineMovement>()) wave->ResetStartPosition(position);
    QY::Tween::Launch(Tweens::Scale(&placed, Vec3(scale, scale, 1), m_bubbleScaleTime).Easing(Ease::InOutSine));
    return bubble;
}

Ref<SceneObject> MinigameAnemonesController::InstantiateBubbleInternal(bool withInsideObject) {
    if (withInsideObject) {
        // No delay and no regrow tween are asked for, because InstantiateBubble scales the whole
        // bubble itself.
        if (m_bubbleWithObject->exploded) m_bubbleWithObject->ResetBubble(0, false);
        return &m_bubbleWithObject->Owner();
    }
    if (!m_bubbleTemplate) return nullptr;
    const auto bubble = Pools::Take(m_bubbleTemplate);
    // The search keeps a bubble from being listed twice if the pool hands out one that is still in
    // the list.
    if (bubble && std::ranges::find(createdBubbles, bubble) == createdBubbles.end()) createdBubbles.push_back(bubble);
    if (const auto burst = bubble ? bubble->GetComponent<BubbleExplosionOnTap>() : nullptr) {
        burst->SetSparksPoolableTemplate(m_sparksTemplate);
    }
    return bubble;
}

// Takes a bubble out of play at once by stopping its wave and collider, then releases it now or
// after a wait. A missing component is logged, but the bubble is still released.
void MinigameAnemonesController::SetBubbleInactive(Ref<SceneObject> bubble, bool waitBeforeRemoving) {
    if (!bubble) return;
    const auto wave = bubble->GetComponent<WaveSineMovement>();
    const auto collider = bubble->GetComponent<Collider>();
    if (wave) wave->SetEnabled(false);
    if (collider) collider->SetEnabled(false);
    if (!wave || !collider) {
        Log::Error("Could not find some components of wave. Error code: {} has no {}", bubble->Name(),
                   wave ? "collider" : "wave");
    }
    if (!waitBeforeRemoving) return ReleaseBubbleFromPooler(bubble);
    const auto burst = bubble->GetComponent<BubbleExplosionOnTap>();
    // A bubble with an object inside gets 4 seconds before release, an empty one or one without
    // the burst component 0.5.
    StartRoutine(ResetBubbleAfterTimeCR(bubble, burst && burst->hasInsideObject ? kRetireWithObject : kRetireEmpty));
}

Routine MinigameAnemonesController::ResetBubbleAfterTimeCR(Ref<SceneObject> bubble, float time) {
    co_await Seconds(time);
    // The bubble may have been destroyed during the wait; the null test in ReleaseBubbleFromPooler
    // covers that.
    ReleaseBubbleFromPooler(bubble);
}

void MinigameAnemonesController::ReleaseBubbleFromPooler(Ref<SceneObject> bubble) {
    if (!bubble) return;
    Pools::Release(bubble);
    // Erasing does nothing for a bubble that was never listed, so no check is needed first.
    std::erase(createdBubbles, bubble);
}

// Clears the thought, sends the shark to the holding bubble and makes that bubble vanish, all as
// tweens running side by side. The next request follows 1.5 s after the call, whatever state the
// tweens are in.
void MinigameAnemonesController::LaunchEndingAnimation() {
    QY::Trace("Debug", "launching ending animation");
    const int n = m_thinkingBubbles->ChildCount();
    for (int k = 1; k < n; ++k) {
        Transform& reset = *m_thinkingBubbles->Child(k);
        reset.SetLocalScale(m_thinkingBubblesStartScale.at(k));
        if (const auto picture = reset.GetComponent<VectorRenderer>()) picture->color = Color(1, 1, 1, 1);
        const int fading = n - 1 - k;
        if (const auto picture = m_thinkingBubbles->Child(fading)->GetComponent<VectorRenderer>()) {
            Tweens::Fade(picture, 0, kEndFadeSeconds)
                .Easing(Ease::InOutSine)
                .Delay(kEndFadeStep * static_cast<float>(fading));
        }
    }
    Tweens::Scale(m_requestedSpriteRenderer, Vec3(0), kObjectInSeconds).Easing(Ease::InOutSine);
    // The target is read once, at the call, so the shark heads for where the bubble is now and
    // does not follow it.
    Tweens::Move(m_shark, m_bubbleWithObject->GetTransform().Position(), kSharkSeconds)
        .Easing(Ease::OutSine)
        .Delay(kSharkDelay)
        .PingPong(1);
    Tweens::Scale(&m_bubbleWithObject->GetTransform(), Vec3(0), kHolderGoneSeconds)
        .Easing(Ease::InOutSine)
        .Delay(kHolderGoneDelay);
    StartRoutine(RequestNewColorAfterTime(kNextRequestDelay));
}

}  // namespace WX
