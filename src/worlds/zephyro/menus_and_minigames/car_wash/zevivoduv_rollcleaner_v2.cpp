/*
 * Moves the roller after the finger, leaving foam on the vehicle to its right and wiping off the
 * dirt it passes. Init places hidden pooled bubbles over the vehicle and glides the roller in,
 * after which canUseTool opens it to touches. The stroke runs from right to left and ends in
 * EndTool, either when the roller reaches the limit at the vehicle's left edge or when the finger
 * lets go near it. EndTool then hands the round to the shower through the controller's state.
 * Bubbles move between invisibleBubbles and visibleBubbles, and the controller waits for the
 * second list to empty.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_rollcleaner_v2.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/appearance_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/component_utility.h"
#include "worlds/common/car_wash.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_minigame_controller_v2.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_object_to_clean_v2.h"

using namespace Engine;

namespace {

using Roller = ZevivoduvRollcleanerV2;

constexpr char kSpin[] = "roller_spin";
constexpr Vec2 kHomeCorner{10, 85};  // percent of the screen: left of x, above y
constexpr float kGlideSeconds = 0.5f;
constexpr float kSpinUpSeconds = 1;
constexpr float kSpinDownSeconds = 0.5f;
constexpr float kIdlePitch = 0.9f;
constexpr float kSoundGlideSeconds = 0.5f;
constexpr float kArrowInSeconds = 0.5f;
constexpr float kArrowOutSeconds = 1;
constexpr float kArrowSwingX = -2;  // local units
constexpr float kArrowSwingSeconds = 0.33f;
constexpr float kPulseScale = 0.95f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kRevealStep = 0.1f;  // units the roller moves before it looks for bubbles again
constexpr float kBubbleSoundSeconds = 0.75f;
constexpr int kFoamForBubbleSound = 10;  // particles
constexpr float kReactionSeconds = 0.5f;
constexpr int kSoundChance = 20;  // percent
constexpr int kHappyChance = 40;
constexpr float kMostSoundDelay = 0.1f;
constexpr float kScatter = 0.5f;       // units either side of a column
constexpr float kFingerNudge = 0.01f;  // so that the first update always steers

}  // namespace

void Roller::Describe(Type<Roller>& type) {
    type.Field("moveSpeed", &Roller::moveSpeed);
    type.Field("distanceOnTouchReleasedToAutoFinish", &Roller::distanceOnTouchReleasedToAutoFinish);
    type.Field("limit", &Roller::limit);
    type.Field("insidePosition", &Roller::insidePosition).Required();
    type.Field("outsidePosition", &Roller::outsidePosition).Required();
    type.Field("rollerAnimation", &Roller::rollerAnimation);
    type.Field("rollCollider", &Roller::rollCollider);
    type.Field("particles", &Roller::particles);
    type.Field("carLayer", &Roller::carLayer);
    type.Field("numberOfBubbles", &Roller::numberOfBubbles);
    type.Field("bubblesPooler", &Roller::bubblesPooler).Required();
    type.Field("bubbleSpawnTemplate", &Roller::bubbleSpawnTemplate).Required();
    type.Field("stepXToSpawnBubblesRange", &Roller::stepXToSpawnBubblesRange);
    type.Field("stepYToSpawnBubblesRange", &Roller::stepYToSpawnBubblesRange);
    type.Field("distanceToEraseDirt", &Roller::distanceToEraseDirt);
    type.Field("startingArrow", &Roller::startingArrow).Required();
    type.Field("arrowMoveValue", &Roller::arrowMoveValue);
    type.Field("arrowTime", &Roller::arrowTime);
    type.Field("rollerActiveSound", &Roller::rollerActiveSound);
    type.Field("rollerOnCarSound", &Roller::rollerOnCarSound);
    type.Field("bubblesOnScreenSound", &Roller::bubblesOnScreenSound);
    type.Field("rollerActiveSoundVolume", &Roller::rollerActiveSoundVolume);
    type.Field("rollerOnCarSoundVolume", &Roller::rollerOnCarSoundVolume);
    type.Field("bubblesOnScreenSoundVolume", &Roller::bubblesOnScreenSoundVolume);
    type.Field("canUseTool", &Roller::canUseTool);
    type.Field("isUsingTool", &Roller::isUsingTool);
    type.Field("allBubbles", &Roller::allBubbles);
    type.Field("visibleBubbles", &Roller::visibleBubbles);
    type.Field("invisibleBubbles", &Roller::invisibleBubbles);
    type.Field("m_autoEnding", &Roller::m_autoEnding);
    type.Field("m_isFirstTouch", &Roller::m_isFirstTouch);
}
ENGINE_REGISTER(Roller);

float Roller::X() const { return GetTransform().Position().x; }

// Tools not assigned are looked up here. The arrow's local position is recorded before a swing
// tween moves it, because EndHint puts the arrow back there.
void Roller::Wake() {
    using QY::Functions::ComponentUtility::GetComponentInAll;
    if (!rollCollider) rollCollider = GetComponentInAll<BoxCollider>(*this);
    if (!particles) particles = GetComponentInAll<ParticleSystem>(*this);
    if (!rollerAnimation) rollerAnimation = GetComponentInChildren<SkeletonAnimation>();
    if (!limit) Log::Error("Please assign a rollcleaner limit");
    PopulateBubbles(numberOfBubbles);
    m_startingArrowStartLocalPos = startingArrow->GetTransform().LocalPosition();
}

void Roller::Start() { m_bubblesTransformArray.clear(); }

void Roller::OnDisable() { m_bubblesTransformArray.clear(); }

// The listener is removed so that the touch manager does not go on calling a destroyed roller.
void Roller::OnDestroy() {
    if (m_rollerLoopSound) m_rollerLoopSound->Stop();
    RemoveTouchListener();
}

// Each bubble goes into allBubbles, which keeps the whole pool, and starts out in
// invisibleBubbles. A template without the bubble component ends the loop at the first try.
void Roller::PopulateBubbles(int count) {
    for (int i = 0; i < count; ++i) {
        const auto bubble =
            Instantiate(bubbleSpawnTemplate, {.parent = bubblesPooler})->GetComponent<ZevivoduvBubbleSpawnedV2>();
        if (!bubble) {
            Log::Error("The bubble template has no bubble");
            return;
        }
        bubble->SetRollCleaner(this);
        allBubbles.push_back(bubble);
        invisibleBubbles.push_back(bubble);
        bubble->ResetToInitialState();
    }
}

// Called by the controller before each vehicle is requested. Closing canUseTool keeps touches and
// the limit check in Update idle until the roller has glided in again.
void Roller::ResetToInitialState() {
    GetTransform().SetPositionX(outsidePosition->Position().x);
    if (particles) particles->StopAndClear();
    canUseTool = false;
    m_startedNotAllowingInteraction = false;
    m_lastAllowInteraction = true;
    m_lastFrameRollPos = insidePosition->Position();
    m_bubbleSoundCheckTimer = 0;
    ResetBubblesToInitialState();
}

void Roller::ResetBubblesToInitialState() {
    for (const Ref<ZevivoduvBubbleSpawnedV2>& bubble : allBubbles) {
        // The search keeps a bubble that is already invisible from being listed twice, which would
        // let RevealBubbles show it and count it twice.
        if (std::ranges::find(invisibleBubbles, bubble) == invisibleBubbles.end()) invisibleBubbles.push_back(bubble);
        bubble->ResetToInitialState();
    }
    visibleBubbles.clear();
    m_bubblesTransformArray.clear();
}

// Takes over the vehicle that has just arrived, lays out bubbles and limit for its collider, and
// starts the glide in. Touches stay refused until OnRollerPlacedToStartPosition runs at the end of
// the glide.
void Roller::Init(Ref<ZevivoduvMinigameControllerV2> controller, Ref<ZevivoduvObjectToCleanV2> object) {
    m_controller = controller;
    m_objectToClean = object;
    dirtChildrenSprites = object->dirtRenderers;
    rollerAnimation->timeScale = 0;
    m_isFirstTouch = true;
    m_objectToCleanCollider2D = object->collider2d;
    m_lastFrameRollPos = GetTransform().Position();

    // A loop that exists from an earlier round is kept and not started again, and an empty name
    // starts none. Later methods just move its volume and pitch targets.
    const auto start = [](LoopSoundRef& sound, const std::string& name, float pitch) {
        if (!sound && !name.empty()) sound = QY::SoundManager::PlayLoopSound(name, 0, pitch, kSoundGlideSeconds, true);
    };
    start(m_rollerLoopSound, rollerActiveSound, kIdlePitch);
    start(m_rollerOnCarLoopSound, rollerOnCarSound, kIdlePitch);
    start(m_bubblesLoopSound, bubblesOnScreenSound, 1);

    if (m_objectToCleanCollider2D) {
        PlaceBubblesOnCollider(*m_objectToCleanCollider2D);
        PlaceCleanerLimit(*m_objectToCleanCollider2D);
    }
    const float inside = insidePosition->Position().x;
    // From the second round on, the kept tween already controls x, and a second move tween would
    // compete with it. It is aimed inside, and a timer of the same length reports the arrival.
    if (m_rollTween) {
        m_rollTween.Reaim(inside, kGlideSeconds);
        Tweens::Between(this, 0.f, 1.f, kGlideSeconds).OnComplete(this, &Roller::OnRollerPlacedToStartPosition);
    } else {
        Tweens::MoveX(GetTransform(), inside, kGlideSeconds)
            .Easing(Ease::OutQuad)
            .OnComplete(this, &Roller::OnRollerPlacedToStartPosition);
    }
}

// Lays bubbles over a collider without moving the limit or starting a glide.
void Roller::SetColliderAnbBubblesInitialValues(Ref<Collider> collider) {
    m_objectToCleanCollider2D = collider;
    if (m_objectToCleanCollider2D) PlaceBubblesOnCollider(*m_objectToCleanCollider2D);
}

void Roller::PlaceBubblesOnCollider(const Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    const Vec3 scale = collider.GetTransform().LocalScale();
    // The lower left and upper right corners bound the bubble sweep, and TuneOnCarSound later
    // compares the roller's x with them.
    m_objectToCleanStart = {bounds.center.x - bounds.extents.x * scale.x, bounds.center.y - bounds.extents.y * scale.y};
    m_objectToCleanEnd = {bounds.center.x + bounds.extents.x * scale.x, bounds.center.y + bounds.extents.y * scale.y};

    size_t next = 0;
    // Accepts a point only where the physics query returns this very collider, so empty corners of
    // the bounding box and other bodies do not count.
    const auto onBody = [&](Vec2 point) { return Physics::OverlapPoint(point, carLayer).Get() == &collider; };
    Common::CarWash::SweepBubbles(m_objectToCleanStart, m_objectToCleanEnd, stepXToSpawnBubblesRange,
                                  stepYToSpawnBubblesRange, kScatter, onBody, [&](Vec3 place) {
                                      if (next >= allBubbles.size()) {
                                          Log::Error("Bubble out of range");
                                          return true;
                                      }
                                      // Bubbles are taken from the pool in order. They are active
                                      // but not shown, waiting for the roller to pass. Places
                                      // beyond the size of the pool are logged and get no bubble.
                                      ZevivoduvBubbleSpawnedV2& bubble = *allBubbles[next++];
                                      bubble.SetActive(true);
                                      bubble.SetShown(false);
                                      bubble.GetTransform().SetPosition(place);
                                      return true;
                                  });
    // Until this is set RevealBubbles does nothing, since bubbles without a place would be
    // compared with the roller.
    m_bubblesPlaced = true;
}

// Puts the limit at the vehicle's left edge and keeps its height: a body at x 1 with a half width
// of 3 gives -2.
void Roller::PlaceCleanerLimit(const Collider& collider) {
    const Vec3 body = collider.GetTransform().Position();
    limit->SetPosition({body.x - collider.WorldBounds().extents.x, limit->Position().y, body.z});
}

// Fades in the arrow, sets arrow and roller swinging as a hint, and opens the tool. The swings
// repeat until EndHint kills them at the first touch.
void Roller::OnRollerPlacedToStartPosition() {
    m_isFirstTouch = true;
    Transform& arrow = startingArrow->GetTransform();
    Tweens::Fade(startingArrow, 1, kArrowInSeconds);
    Tweens::MoveLocalX(arrow, m_startingArrowStartLocalPos.x + kArrowSwingX, kArrowSwingSeconds)
        .Easing(Ease::InOutQuad)
        .PingPong();
    Tweens::Scale(rollCollider->GetTransform(), kPulseScale, kPulseSeconds).Easing(Ease::InOutQuad).PingPong();
    canUseTool = true;
    if (m_objectToCleanCollider2D) PlaceCleanerLimit(*m_objectToCleanCollider2D);
}

// Refuses only touches that are both left of 10 and above 85 percent. A touch at (5, 90) is
// refused, while (5, 50) and (20, 90) are allowed.
bool Roller::AllowInteraction(Vec3 touchPos) {
    const Vec3 percent = QY::Functions::ScreenInfo::GetScreenPositionInPorcentage(touchPos, true, false);
    return !(percent.x < kHomeCorner.x && percent.y > kHomeCorner.y);
}

// Once the roller finishes by itself, touches are dropped so that the finger cannot steer it away
// from the limit.
bool Roller::Ignores() const {
    const auto scenes = QY::ScenesManager::Instance();
    return !scenes || scenes->IsFading() || m_autoEnding;
}

// A single kept tween moves the roller and is given new targets, so two tweens do not pull at x
// together. After this call m_rollTween exists, and callers may attach a callback to it.
void Roller::GlideTo(float x, float seconds) {
    if (m_rollTween) {
        m_rollTween.Reaim(x, seconds);
    } else {
        m_rollTween = Tweens::MoveX(GetTransform(), x, seconds).Kept();
    }
}

void Roller::EndHint() {
    Transform& arrow = startingArrow->GetTransform();
    // The fade belongs to startingArrow and the swing to its transform, so killing the swing below
    // leaves the fade running. The arrow goes back to its place only when it has faded out, so the
    // jump is not seen.
    Tweens::Fade(startingArrow, 0, kArrowOutSeconds).OnComplete(this, [this] {
        Tweens::Kill(startingArrow->GetTransform());
        startingArrow->GetTransform().SetLocalPosition(m_startingArrowStartLocalPos);
    });
    Tweens::Kill(arrow);
    Tweens::Kill(rollCollider->GetTransform());
    // A killed pulse can leave the scale anywhere between 0.95 and 1.
    rollCollider->GetTransform().SetLocalScale(Vec3(1));
    m_isFirstTouch = false;
}

// Starts a stroke. The first touch ends the hint even in the refused corner, but there the roller
// neither spins nor moves, and the touch is marked so that OnTouchUpdated can start the spin
// later.
void Roller::OnTouchBegan(Vec3 touchPos) {
    if (Ignores() || !canUseTool) return;
    m_allowInteraction = AllowInteraction(touchPos);
    if (m_isFirstTouch) EndHint();
    rollerAnimation->SetAnimationName(kSpin);
    isUsingTool = true;
    if (!m_allowInteraction) {
        m_startedNotAllowingInteraction = true;
        TweenRollerAnimationTimeScale(0, kSpinDownSeconds);
        return;
    }
    if (m_rollerLoopSound) m_rollerLoopSound->SetTargetVolume(rollerActiveSoundVolume);
    TweenRollerAnimationTimeScale(1, kSpinUpSeconds);
    particles->Play();
    // Only the first stroke has to create the tween. Later ones are steered by OnTouchUpdated, and
    // the nudge below makes its first comparison differ even when the finger has not moved.
    if (!m_rollTween) m_rollTween = Tweens::MoveX(GetTransform(), touchPos.x, kGlideSeconds).Kept();
    m_lastXTouchPos = touchPos.x - kFingerNudge;
}

void Roller::OnTouchUpdated(Vec3 touchPos) {
    if (Ignores()) return;
    m_allowInteraction = AllowInteraction(touchPos);
    // Entering the refused corner stops the spin once; the flag keeps later updates there from
    // repeating it.
    if (m_lastAllowInteraction && !m_allowInteraction) {
        SetRollerNotAnimated();
        m_lastAllowInteraction = false;
    }
    // Serves a finger that went down in the corner and then left it. Down at (5, 90) sets the
    // mark, the next update there clears m_lastAllowInteraction, and an update at (20, 90) passes
    // all three tests and starts spin and foam.
    if (m_startedNotAllowingInteraction && !m_lastAllowInteraction && m_allowInteraction) {
        TweenRollerAnimationTimeScale(1, kSpinUpSeconds);
        particles->Play();
        m_startedNotAllowingInteraction = false;
    }
    // The tool can close while the finger is still down, for instance when Update sees the limit
    // reached. The long touch is then ended so that it stops steering.
    if (!canUseTool) {
        if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
        return;
    }
    if (!m_allowInteraction) return;
    if (touchPos.x != m_lastXTouchPos && m_rollTween) {
        m_rollTween.Reaim(touchPos.x, kGlideSeconds);
        m_lastXTouchPos = touchPos.x;
    }
    m_lastAllowInteraction = true;
}

void Roller::OnTouchEnded(Vec3 worldPos, float /*velocityXScreen*/, float /*velocityYScreen*/) {
    // A finger that the roller was not listening to, during its glide in say, must not finish a stroke that never
    // began.
    if (Ignores() || !canUseTool) return;
    if (m_rollerLoopSound) m_rollerLoopSound->SetTargetVolume(0);
    // Measures from the finger, not from the roller, which may still be gliding after it. With the
    // limit at -2 and a distance of 1.5, letting go at -1 finishes the stroke, while letting go at
    // 0 leaves the roller waiting for another touch.
    if (std::abs(limit->Position().x - worldPos.x) >= distanceOnTouchReleasedToAutoFinish)
        return SetRollerNotAnimated();

    m_autoEnding = true;
    GlideTo(limit->Position().x, kGlideSeconds);
    // GlideTo has made sure that the tween exists. Update may see the limit reached before this
    // callback fires; EndTool then clears the callback, so it does not run twice.
    m_rollTween.OnComplete(this, &Roller::EndTool);
}

void Roller::SetRollerNotAnimated() {
    isUsingTool = false;
    if (particles) particles->Stop();
    TweenRollerAnimationTimeScale(0, kSpinDownSeconds);
}

// The earlier speed tween is killed first, or both would write timeScale. The new one starts from
// the current speed, so a change halfway through does not jump.
void Roller::TweenRollerAnimationTimeScale(float target, float time) {
    Tweens::Kill(rollerAnimation);
    Tweens::Between(rollerAnimation, rollerAnimation->timeScale, target, time, [this](float scale) {
        rollerAnimation->timeScale = scale;
    }).Easing(Ease::InOutSine);
}

// Closes the stroke and passes the round on. Clearing canUseTool keeps Update from calling this
// again on the next frame while the roller is still left of the limit.
void Roller::EndTool() {
    RemoveTouchListener();
    m_autoEnding = false;
    canUseTool = false;
    GlideTo(outsidePosition->Position().x, kGlideSeconds);
    SetRollerNotAnimated();
    // Update wipes dirt only while the touch listener is attached, so whatever is left has to go
    // now.
    for (const Ref<SpriteRenderer>& dirt : dirtChildrenSprites) {
        if (dirt) dirt->SetActive(false);
    }
    // The tween now carries the roller outside, and a callback left from the automatic finish
    // would call EndTool again on arrival there.
    m_rollTween.OnComplete(nullptr);
    if (m_controller) m_controller->currentState = ZevivoduvMinigameControllerV2::State::placeShower;
    if (m_rollerLoopSound) m_rollerLoopSound->SetTargetVolume(0);
    if (m_rollerOnCarLoopSound) m_rollerOnCarLoopSound->SetTargetVolume(0);
    m_rollerOnCarClipPlaying = false;
}

void Roller::AddTouchListener() {
    // The flag makes repeated calls harmless, so the roller is registered once at most. Update
    // also reads it to know whether a stroke is under way.
    if (std::exchange(m_touchListenerAdded, true)) return;
    QY::TouchManager::AddTouchListener(this);
}

void Roller::RemoveTouchListener() {
    // Does nothing when no listener is attached, so OnDestroy can call it after EndTool already
    // has.
    if (!std::exchange(m_touchListenerAdded, false)) return;
    QY::TouchManager::RemoveTouchListener(this);
}

int Roller::GetVisibleBubblesCount() const { return static_cast<int>(visibleBubbles.size()); }

// An index outside the list gives null instead of an error.
Ref<ZevivoduvBubbleSpawnedV2> Roller::GetVisibleBubbleAt(int index) const {
    return index >= 0 && index < std::ssize(visibleBubbles) ? visibleBubbles[index] : nullptr;
}

bool Roller::IsVisible(const ZevivoduvBubbleSpawnedV2& bubble) const {
    return std::ranges::any_of(visibleBubbles, [&](const auto& shown) { return shown.Get() == &bubble; });
}

// Leaves the invisible list before it joins the visible one, so RevealBubbles does not add it a
// second time.
void Roller::AddVisibleBubble(ZevivoduvBubbleSpawnedV2& bubble) {
    std::erase(invisibleBubbles, Ref<ZevivoduvBubbleSpawnedV2>(bubble));
    visibleBubbles.emplace_back(bubble);
}

void Roller::RemoveVisibleBubble(ZevivoduvBubbleSpawnedV2& bubble) {
    // Only a bubble that was visible goes back to the invisible list; a second call for the same
    // one adds no duplicate.
    if (std::erase(visibleBubbles, Ref<ZevivoduvBubbleSpawnedV2>(bubble)) > 0) invisibleBubbles.emplace_back(bubble);
}

// An index of -1 adds the bubble's transform to the animated list; other values add nothing. The
// speeds go into one job shared by the whole list, so the bubble that called last sets them for
// all.
int Roller::AddBubbleToAnimate(int index, ZevivoduvBubbleSpawnedV2& bubble) {
    m_bubbleMovementJob = {bubble.reduceBubbleSpeed, bubble.goDownDeltaVel, Time::Delta()};
    if (index == -1) m_bubblesTransformArray.emplace_back(bubble.GetTransform());
    return static_cast<int>(m_bubblesTransformArray.size());
}

void Roller::RemoveAnimatedBubble(int index) {
    // The slot is emptied and not erased, because erasing would shift the indices of the bubbles
    // behind it.
    if (index >= 0 && index < std::ssize(m_bubblesTransformArray)) m_bubblesTransformArray[index] = nullptr;
}

void Roller::Update() {
    if (m_touchListenerAdded) {
        for (const Ref<SpriteRenderer>& dirt : dirtChildrenSprites) {
            // Wipes dirt to the right of the roller and up to distanceToEraseDirt to its left.
            // With the roller at 2 and a distance of 0.5, dirt at 1.8 goes and dirt at 1.4 stays.
            if (dirt && dirt->ActiveSelf() && dirt->GetTransform().Position().x > X() - distanceToEraseDirt) {
                dirt->SetActive(false);
            }
        }
    }
    // With no bubble visible the list is cleared, emptied slots included; otherwise the shared job
    // moves the bubbles that still have a slot.
    if (visibleBubbles.empty()) {
        m_bubblesTransformArray.clear();
    } else {
        for (const Ref<Transform>& bubble : m_bubblesTransformArray) {
            if (bubble) m_bubbleMovementJob.Execute(*bubble);
        }
    }
    // Ends the stroke as soon as the roller is at or left of the limit, even with the finger still
    // down.
    if (canUseTool && limit && X() <= limit->Position().x) EndTool();
}

// Bubbles and foam sound are handled even with the tool closed, so the foam can fall silent after
// the stroke. TuneOnCarSound goes before CheerVehicle, which reads the flag it sets.
void Roller::FixedUpdate() {
    RevealBubbles();
    TuneBubblesSound();
    if (!canUseTool) return;
    TuneOnCarSound();
    if (isUsingTool) CheerVehicle();
}

void Roller::RevealBubbles() {
    // The position is stored only after a full pass, so slow movement adds up: from 3 to 2.95
    // nothing happens, and at 2.85 the bubbles are looked through.
    if (!m_bubblesPlaced || std::abs(X() - m_lastFrameRollPos.x) <= kRevealStep) return;
    const float edge = rollCollider->GetTransform().Position().x;
    // Walks backwards because erasing an entry shifts those behind it, which have been checked
    // already.
    for (size_t i = invisibleBubbles.size(); i-- > 0;) {
        // Held as a copy, since the list's own entry is erased before the bubble is added to the
        // visible list.
        const Ref<ZevivoduvBubbleSpawnedV2> bubble = invisibleBubbles[i];
        if (bubble->GetTransform().Position().x <= edge) continue;
        bubble->SetActive(true);
        bubble->SetShown(true);
        invisibleBubbles.erase(invisibleBubbles.begin() + static_cast<std::ptrdiff_t>(i));
        visibleBubbles.push_back(bubble);
    }
    m_lastFrameRollPos = GetTransform().Position();
}

// Looks at the foam every 0.75 seconds rather than at each step. Ten particles still count as none
// and eleven raise the sound; the flag keeps it from being raised again while it plays.
void Roller::TuneBubblesSound() {
    m_bubbleSoundCheckTimer += Time::Delta();
    if (m_bubbleSoundCheckTimer < kBubbleSoundSeconds || !m_bubblesLoopSound) return;
    m_bubbleSoundCheckTimer = 0;
    const bool foamy = particles && particles->ParticleCount() > kFoamForBubbleSound;
    if (foamy && !m_playingBubbleSound) {
        m_bubblesLoopSound->SetTargetValues(bubblesOnScreenSoundVolume, 1, kSoundGlideSeconds);
        m_playingBubbleSound = true;
    } else if (!foamy) {
        m_bubblesLoopSound->SetTargetValues(0, 1, kSoundGlideSeconds);
        m_playingBubbleSound = false;
    }
}

// Raises the sound while the tool is used between the vehicle's edges and lowers it outside them
// or when the tool rests. Exactly on an edge, a playing sound goes on but a silent one does not
// start. The flag also tells CheerVehicle that the roller is on the vehicle.
void Roller::TuneOnCarSound() {
    if (!m_rollerOnCarLoopSound) return;
    const float x = X();
    if (!m_rollerOnCarClipPlaying) {
        if (isUsingTool && x > m_objectToCleanStart.x && x < m_objectToCleanEnd.x) {
            m_rollerOnCarLoopSound->SetTargetValues(rollerOnCarSoundVolume, 1, kSoundGlideSeconds);
            m_rollerOnCarClipPlaying = true;
        }
    } else if (!isUsingTool || x < m_objectToCleanStart.x || x > m_objectToCleanEnd.x) {
        m_rollerOnCarLoopSound->SetTargetValues(0, kIdlePitch, kSoundGlideSeconds);
        m_rollerOnCarClipPlaying = false;
    }
}

void Roller::CheerVehicle() {
    m_randomAnimationTimer += Time::Delta();
    // The timer is reset only by a reaction, so time spent in use beside the vehicle counts too,
    // and the first step back on it may bring a reaction at once.
    if (m_randomAnimationTimer <= kReactionSeconds || !m_rollerOnCarClipPlaying || !m_objectToClean) return;
    // These are only requests: the vehicle draws by chance and refuses while its last sound rests
    // or its last shake runs.
    m_objectToClean->PlayGoodFeedbackSound(kSoundChance, Random::Range(0.f, kMostSoundDelay));
    m_objectToClean->PlayHappyAnimation(kHappyChance, 0);
    m_randomAnimationTimer = 0;
}
