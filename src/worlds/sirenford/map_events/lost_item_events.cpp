/*
 * Runs the events built around a block's passer-by, and the displays that show what has been
 * collected. In the lost-item event a touch removes an item from the list, stores it in a shared
 * reference and sends it flying to the truck; the update notices the empty list and ends the event
 * after a pause. The shared reference must be assigned before the collection steps, which read the
 * item from it. The ice-cream event loads its minigame at once or on a tap on the truck. The two
 * display classes fill their slots in order and ignore further items once all are taken.
 */
#include "worlds/sirenford/map_events/lost_item_events.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/sirenford/world_manager/constants.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr float kHintTurn = 15;  // degrees
constexpr float kHintSeconds = 0.15f;
// An even number of legs brings the item back to the angle it had: out and back twice, 4 × 0.15 =
// 0.6 s.
constexpr int kHintLegs = 4;
constexpr float kBubbleShrinkSeconds = 0.5f;
constexpr float kTakenSpinSeconds = 0.5f;
constexpr float kFlightPower = 8;
constexpr float kFlightSeconds = 1.2f;
constexpr float kLandingSwell = 1.2f;
constexpr float kLandingSeconds = 0.6f;

}  // namespace

void GameEventWithNPC::Describe(Type<GameEventWithNPC>& type) {
    type.Base<GameEventControllerBase>();
    type.Field("launcher", &GameEventWithNPC::launcher);
    type.Field("npcTransforms", &GameEventWithNPC::npcTransforms);
    type.Field("npcVariable", &GameEventWithNPC::npcVariable);
}

// Keeps the passer-by after the first success, so later calls return it without polling. Returns
// nothing when a reference is missing or the search runs out.
Task<Ref<Transform>> GameEventWithNPC::LookUpNPC(bool mirror) {
    if (!npcTransforms || !launcher) {
        Log::Error("could not find npc reference, please assign the missing variables ({})", Path());
        co_return nullptr;
    }
    if (!_npcInstance) _npcInstance = co_await FindEventNPC(launcher, npcTransforms);
    if (!_npcInstance) co_return nullptr;
    // Assigned rather than multiplied, so a second call leaves the passer-by mirrored instead of
    // turning it back. It also replaces any other local scale it had.
    if (mirror) _npcInstance->SetLocalScale({-1, 1, 1});
    if (npcVariable) npcVariable->Assign(_npcInstance);
    co_return _npcInstance;
}

void GameEventLostItemSirenford::Describe(Type<GameEventLostItemSirenford>& type) {
    using Self = GameEventLostItemSirenford;
    type.Base<GameEventWithNPC>();
    type.Field("m_lostItems", &Self::m_lostItems);
    type.Field("m_playerRef", &Self::m_playerRef).Required();
    type.Field("m_collectedItemRef", &Self::m_collectedItemRef).Required();
    type.Field("m_pellocCollectItemEvent", &Self::m_pellocCollectItemEvent);
    type.Field("m_collectionParticles", &Self::m_collectionParticles);
    type.Field("m_thinkingBubble", &Self::m_thinkingBubble);
    type.Field("m_distanceToTakeObject", &Self::m_distanceToTakeObject);
    type.Field("m_waitTimeBeforeFinishingGameplay", &Self::m_waitTimeBeforeFinishingGameplay);
    type.Field("m_timeToTweenElement", &Self::m_timeToTweenElement);
    type.Field("m_targetScaleOnTaken", &Self::m_targetScaleOnTaken);
    type.Field("sfxGoodFeedback", &Self::sfxGoodFeedback);
    type.Operation("PlayCollectionSequence", &Self::PlayCollectionSequence);
    type.Operation("PlayContactParticles", &Self::PlayContactParticles);
    type.Operation("InvokePellocGameEvent", &Self::InvokePellocGameEvent);
}
ENGINE_REGISTER(GameEventLostItemSirenford);

void GameEventLostItemSirenford::InitEvent() {
    // The object is passed as a parameter, not captured: a coroutine copies its parameters into
    // its own frame, while captures would live in this temporary lambda and be gone after the
    // first suspension.
    StartTask([](GameEventLostItemSirenford* self) -> Routine { co_await self->LookUpNPC(true); }(this));
}

void GameEventLostItemSirenford::OnEventStartedInternal() {
    SetAllowTouch(true);
    QY::TouchManager::AddTouchListener(this);
}

void GameEventLostItemSirenford::OnEventUpdateInternal() {
    // Keeps the ending from being scheduled again on each frame of the pause before EndEvent.
    if (m_gameplayFinished) return;
    m_tweenTimer += Time::Delta();
    // Items destroyed elsewhere count as gone, so they cannot hold up the ending. It also means
    // the random pick below finds no empty reference.
    std::erase_if(m_lostItems, [](const Ref<SceneObject>& item) { return !item; });
    if (m_lostItems.empty()) {
        m_gameplayFinished = true;
        if (m_thinkingBubble) Tweens::Scale(m_thinkingBubble, 0.f, kBubbleShrinkSeconds).Easing(Ease::InSine);
        StartTask(EndEventAfterTimeAsync());
        return;
    }
    if (m_tweenTimer < m_timeToTweenElement) return;
    // Restarts the count, so a hint comes once per m_timeToTweenElement for as long as items
    // remain.
    m_tweenTimer = 0;
    const auto& item = m_lostItems[QY::DataManager::GetRandomRange(0, static_cast<int>(m_lostItems.size()))];
    // Remembered so that PlayCollectionSequence can tell whether the touched item is the one being
    // wiggled.
    m_tutoTweeningLostItem = item->GetTransform();
    m_hint = Tweens::RotateBy(m_tutoTweeningLostItem, Vec3(0, 0, kHintTurn), kHintSeconds)
                 .Loops(kHintLegs, Loop::Yoyo)
                 .OnComplete(this, [this] { m_tutoTweeningLostItem = nullptr; });
}

Routine GameEventLostItemSirenford::EndEventAfterTimeAsync() {
    co_await Seconds(m_waitTimeBeforeFinishingGameplay);
    EndEvent();
}

// Goes from the back of the list, so of two items within reach the later one is taken, and one
// touch takes at most one item. Depth is ignored: the distance is measured in x and y, and an item
// exactly at the limit still counts.
void GameEventLostItemSirenford::OnTouchBegan(Vec3 worldPos) {
    for (auto item = m_lostItems.rbegin(); item != m_lostItems.rend(); ++item) {
        if (!*item ||
            glm::distance(Vec2((*item)->GetTransform().Position()), Vec2(worldPos)) > m_distanceToTakeObject) {
            continue;
        }
        // Has to come before the erase, which removes the entry that the iterator points at.
        m_collectedItemRef->Assign((*item)->GetTransform());
        // The base of a reverse iterator lies one past its element, so it is advanced first. For
        // the last of three items, item.base() is the end, while next(item).base() is index 2, the
        // item itself. The erase makes the loop's iterators invalid, which is why the method
        // returns right after.
        m_lostItems.erase(std::next(item).base());
        PlayCollectionSequence();
        return;
    }
}

void GameEventLostItemSirenford::PlayCollectionSequence() {
    const Ref<Transform> item = m_collectedItemRef->Transform();
    if (!item) return Log::Error("Could not tween item!");
    if (sfxGoodFeedback.IsValid()) sfxGoodFeedback.Play();
    // Lifts all of the item's pictures, hidden ones included, to the effects layer for the flight.
    for (const Ref<SpriteRenderer>& picture : item->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        picture->sortingLayer = SortingLayer::Effects;
    }
    const Ref<Transform> truck = m_playerRef->Transform();
    // Fixed at this moment, so the item does not chase a truck that moves on. Without a truck it
    // leaps on the spot.
    const Vec3 landing = truck ? truck->Position() : item->Position();
    // The hint and the flight both turn the item, so the hint is stopped before the flight begins.
    // The reference is cleared here because a killed tween cannot be relied on to reach its
    // completion callback.
    if (item == m_tutoTweeningLostItem) {
        m_hint.Kill();
        m_tutoTweeningLostItem = nullptr;
        CallAfter(0.01f, [this, item, landing] { Fly(item, landing); });
    } else {
        Fly(item, landing);
    }
}

/// It spins and shrinks, leaps to where the truck was when the child tapped it, and vanishes.
void GameEventLostItemSirenford::Fly(Ref<Transform> item, Vec3 truck) {
    // Checked again, because the delayed call may come after the item has been destroyed.
    if (!item) return;
    // Comes before the tweens, so the particles appear where the item was picked up.
    PlayContactParticles();
    InvokePellocGameEvent();
    // Each Join runs beside the last appended step. The spin and shrink take 0 to 0.5 s and the
    // leap 0.5 to 1.7 s; during the leap the item turns upright by 1.0 s and swells by 1.1 s. The
    // last shrink ends at 2.3 s.
    Tweens::NewSequence(item)
        .Append(Tweens::RotateBy(item, Vec3(0, 0, 360), kTakenSpinSeconds))
        .Join(Tweens::Scale(item, m_targetScaleOnTaken, kTakenSpinSeconds).Easing(Ease::OutSine))
        .Append(Tweens::Jump(item, truck, kFlightPower, 1, kFlightSeconds).Easing(Ease::InOutSine))
        .Join(Tweens::Rotate(item, 0.f, kTakenSpinSeconds).Easing(Ease::InOutSine))
        .Join(Tweens::Scale(item, kLandingSwell * m_targetScaleOnTaken, kLandingSeconds).Easing(Ease::OutSine))
        .Append(Tweens::Scale(item, 0.f, kLandingSeconds).Easing(Ease::InSine))
        .OnComplete(this, [item] {
            if (item) item->Owner().SetActive(false);
        });
}

void GameEventLostItemSirenford::PlayContactParticles() {
    const Ref<Transform> item = m_collectedItemRef->Transform();
    if (!m_collectionParticles || !item) return;
    m_collectionParticles->GetTransform().SetPosition(item->Position());
    m_collectionParticles->Play();
}

void GameEventLostItemSirenford::InvokePellocGameEvent() {
    if (m_pellocCollectItemEvent) m_pellocCollectItemEvent->Raise();
}

void GameEventLostItemSirenford::OnEventEndedInternal() { QY::TouchManager::RemoveTouchListener(this); }

void GameEventIceCreamSirenford::Describe(Type<GameEventIceCreamSirenford>& type) {
    type.Base<GameEventWithNPC>();
    type.Field("autoLaunch", &GameEventIceCreamSirenford::autoLaunch);
    type.Field("playerRef", &GameEventIceCreamSirenford::playerRef);
    type.Operation("LaunchMinigame", &GameEventIceCreamSirenford::LaunchMinigame);
}
ENGINE_REGISTER(GameEventIceCreamSirenford);

void GameEventIceCreamSirenford::InitEvent() {
    StartTask([](GameEventIceCreamSirenford* self) -> Routine { co_await self->LookUpNPC(true); }(this));
}

void GameEventIceCreamSirenford::OnEventStartedInternal() {
    // Launches without registering for touches, so no tap is needed or listened for.
    if (autoLaunch) return LaunchMinigame();
    const Ref<Transform> truck = playerRef ? playerRef->Transform() : nullptr;
    // Stays empty when there is no truck or it has no collider; both touch handlers then ignore
    // every tap.
    playerCollider = truck ? truck->GetComponentInChildren<Collider>() : nullptr;
    QY::TouchManager::AddTouchListener(this);
}

void GameEventIceCreamSirenford::OnTouchBegan(Vec3 worldPos) {
    beganOnCollider = playerCollider && playerCollider->Contains(Vec2(worldPos));
}

void GameEventIceCreamSirenford::OnTouchEnded(Vec3 worldPos, float, float) {
    // A tap has to begin and end on the truck, so a finger that slides onto it or off it does not
    // launch anything.
    if (!beganOnCollider || !playerCollider || !playerCollider->Contains(Vec2(worldPos))) return;
    // Removed before the launch, so a second tap during the fade cannot load the scene twice.
    QY::TouchManager::RemoveTouchListener(this);
    LaunchMinigame();
}

void GameEventIceCreamSirenford::LaunchMinigame() {
    QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::SceneNames::kMinigameNessaly, true, false, true, false);
}

}  // namespace Sirenford

void GameEventPelloc::Describe(Type<GameEventPelloc>& type) {
    type.Field("lostItemsRenderers", &GameEventPelloc::lostItemsRenderers);
    type.Field("collectionParticleSystem", &GameEventPelloc::collectionParticleSystem);
    type.Field("lostItemAppearTime", &GameEventPelloc::lostItemAppearTime);
    type.Operation("UseItem", &GameEventPelloc::UseItem);
    type.Operation("UseItemFrom", &GameEventPelloc::UseItemFrom);
}
ENGINE_REGISTER(GameEventPelloc);

void GameEventPelloc::Start() {
    m_maxItems = static_cast<int>(lostItemsRenderers.size());
    m_nItems = 0;
}

// Fills the slots from first to last. With three slots, the fourth call finds 3 >= 3 and does
// nothing, not even the particles. An empty slot reference still uses up its turn.
void GameEventPelloc::UseItem(AssetRef<Sprite> sprite) {
    if (m_nItems >= m_maxItems) return;
    if (collectionParticleSystem) collectionParticleSystem->Play();
    const Ref<SpriteRenderer>& slot = lostItemsRenderers[m_nItems++];
    if (!slot) return;
    slot->SetSprite(std::move(sprite));
    AnimateItem(slot->GetTransform());
}

// Reads the picture from a shared reference to the taken item. With no item or no picture it
// returns before a slot is used.
void GameEventPelloc::UseItemFrom(AssetRef<QY::Modular::TransformRefVariable> taken) {
    const Ref<Transform> item = taken ? taken->Transform() : nullptr;
    const Ref<SpriteRenderer> picture =
        item ? item->GetComponentInChildren<SpriteRenderer>(Inactive::Include) : nullptr;
    if (picture) UseItem(picture->sprite);
}

void GameEventPelloc::AnimateItem(Ref<Transform> item) {
    // A punch swings around the current scale and returns to it, so the slot keeps its size.
    if (item) Tweens::PunchScale(item, item->LocalScale(), lostItemAppearTime, 1, 1);
}

void GameEventLostItemsAnimationSirenford::Describe(Type<GameEventLostItemsAnimationSirenford>& type) {
    using Self = GameEventLostItemsAnimationSirenford;
    type.Field("m_takenItemsParent", &Self::m_takenItemsParent);
    type.Field("m_maskSceneObject", &Self::m_maskSceneObject);
    type.Field("m_takenObjectRef", &Self::m_takenObjectRef);
    type.Field("m_animationDelay", &Self::m_animationDelay);
    type.Field("m_animationTime", &Self::m_animationTime);
    type.Field("m_assignSRFromTransfromRef", &Self::m_assignSRFromTransfromRef);
    type.Operation("PlayNextAnimation", &Self::PlayNextAnimation);
    type.Operation("PlayEndingAnimation", &Self::PlayEndingAnimation);
}
ENGINE_REGISTER(GameEventLostItemsAnimationSirenford);

// Empties the slots by making them transparent and inactive. Being inactive is what marks a slot
// as free for PlayNextAnimation, so this has to run first.
void GameEventLostItemsAnimationSirenford::Start() {
    if (!m_takenItemsParent) return Log::Error("Please assing lost items parent!");
    srs = m_takenItemsParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Ref<SpriteRenderer>& slot : srs) {
        slot->SetAlpha(0);
        slot->Owner().SetActive(false);
    }
    if (m_maskSceneObject) m_maskSceneObject->SetActive(false);
}

void GameEventLostItemsAnimationSirenford::PlayNextAnimation() {
    constexpr float kOvershoot = 2, kScaleShare = 1.15f;
    if (m_maskSceneObject) m_maskSceneObject->SetActive(true);
    const auto free =
        std::ranges::find_if(srs, [](const Ref<SpriteRenderer>& slot) { return slot && !slot->Owner().ActiveSelf(); });
    // With all slots taken, the mask is still shown but no picture changes.
    if (free == srs.end()) return;
    const Ref<SpriteRenderer> slot = *free;
    // Also marks the slot as taken, so the next call moves on to the one after it.
    slot->Owner().SetActive(true);
    slot->SetEnabled(true);
    const Ref<Transform> taken = m_takenObjectRef ? m_takenObjectRef->Transform() : nullptr;
    const Ref<SpriteRenderer> picture =
        taken ? taken->GetComponentInChildren<SpriteRenderer>(Inactive::Include) : nullptr;
    // Without the flag, or without a sprite to copy, the slot shows the sprite it already has.
    if (m_assignSRFromTransfromRef && picture && picture->sprite) slot->SetSprite(picture->sprite);
    // Read before the scale is set to zero, since it is the size the tween grows back to.
    const Vec3 scale = slot->GetTransform().LocalScale();
    slot->GetTransform().SetLocalScale(0);
    // Grows slightly past its size and settles back. With an animation time of 1 s this takes 1.15
    // s, while the fade takes 1 s and starts after its own delay.
    Tweens::Scale(slot->GetTransform(), scale, kScaleShare * m_animationTime).Easing(Ease::OutBack, kOvershoot);
    Tweens::Fade(slot, 1, m_animationTime).Delay(m_animationDelay);
}
