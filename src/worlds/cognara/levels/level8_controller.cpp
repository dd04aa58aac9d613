/*
 * Runs a queue of up to three visible items, each dragged to its own picture. StartNewGame
 * shuffles the children of itemsParent and shows the first three, whose Start slides them to their
 * slots. A successful drop detaches the item at once; BringNext then picks a hidden child and
 * MoveItemsToSlots closes the gap, so the flight and the queue's move overlap. The order of the
 * children is shared state: visible items come first, and index 2 is kept for the newcomer. The
 * drop that brings GoodMoveCount to Goal leads to the ending instead of refilling the queue.
 */
#include "worlds/cognara/levels/level8_controller.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kQueueSeconds = 0.5f;
constexpr float kHop = 0.3f;
constexpr float kEndAfter = 0.7f;
constexpr float kSamePlace = 1e-10f;  // squared units
constexpr int kNewcomerSlot = 2;

void SetColliders(Transform& parent, bool enabled) {
    for (const Ref<Transform>& child : parent.Children()) {
        if (const auto collider = child->GetComponent<Collider>()) collider->SetEnabled(enabled);
    }
}

}  // namespace

void Level8Controller::Describe(Type<Level8Controller>& type) {
    using Self = Level8Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("itemsParent", &Self::itemsParent).Required();
    type.Field("startPosition", &Self::startPosition).Required();
    type.Field("slotsPosition", &Self::slotsPosition);
    type.Field("maxNumberOfEvents", &Self::maxNumberOfEvents);
    type.Field("numberOfEventsSent", &Self::numberOfEventsSent);
    type.Field("GoodMoveCount", &Self::GoodMoveCount);
}
ENGINE_REGISTER(Level8Controller);

int Level8Controller::Goal() {
    const Ref<Scene> scene = Scenes::Active();
    return scene && scene->Name() == "Game3" ? 15 : 12;
}

void Level8Controller::StartNewGame() {
    Transform& items = itemsParent->GetTransform();
    std::vector<int> order;
    for (int i = 0; i < items.ChildCount(); ++i) order.push_back(i);
    QY::Functions::ListUtility::Shuffle(order);
    // Each move shifts the siblings that later turns look up, so order drives a random mix and is
    // not the final layout: A B C with {2, 0, 1} goes through B C A and C B A to C A B.
    for (int i = 0; i < items.ChildCount(); ++i) items.Child(i)->SetSiblingIndex(order[i]);
    for (int i = 0; i < 3 && i < items.ChildCount(); ++i) {
        const Ref<Transform> item = items.Child(i);
        item->SetPosition(startPosition->Position());
        // The slot is assigned before the item is activated, because Start calls GoToStart, which
        // returns at once without a targetTween.
        if (const auto script = item->GetComponent<Level8Script>()) script->targetTween = slotsPosition[i];
        item->SetActive(true);
    }
    CognaraDraggableItem::LaunchBumpAnimationOnAll();
    CognaraDraggableItem::Raise(enableTutorial);
}

void Level8Script::Describe(Type<Level8Script>& type) {
    using Self = Level8Script;
    type.Base<CognaraDraggableItem>();
    type.Field("levelController", &Self::levelController).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("Target2", &Self::Target2).Required();
    type.Field("DragScale", &Self::DragScale);
}
ENGINE_REGISTER(Level8Script);

CognaraDraggableItem::DragRules Level8Script::Rules() const {
    return {.dragScale = DragScale,
            .failSound = DragRules::FailSound::ScaleBackEnds,
            .quickKill = DragRules::QuickKill::Everything,
            .endsOnlySiblingsBump = true,
            .enableTutorialAfterFail = true};
}

Vec3 Level8Script::GetTarget() { return Target2 ? Target2->GetTransform().Position() : Vec3(0); }

void Level8Script::Start() {
    if (!IsBalloon()) {
        CognaraDraggableItem::Start();
        GoToStart();
        if (Target2) m_draggableArea = Target2->GetComponent<Area>();
    }
    m_parent = GetTransform().Parent();
    m_startScale = GetTransform().LocalScale();
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
}

void Level8Script::OnEnable() {
    CognaraDraggableItem::OnEnable();
    GetLowestZPosition();
}

void Level8Script::GoToStart() {
    if (!targetTween) return;
    m_initialPosition = targetTween->GetTransform().Position();
    Tweens::Move(GetTransform(), m_initialPosition, kQueueSeconds);
}

bool Level8Script::TestDrop() { return m_draggableArea && m_draggableArea->Contains(GetTransform().Position()); }

void Level8Script::OnDropSucceeded() {
    Level8Controller& level = *levelController;
    EndBumpAnimation();
    Raise(disableTutorial);
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    if (++level.numberOfEventsSent < level.maxNumberOfEvents) level.Event_StartNewAction();
    Transform& picture = Target->GetTransform();
    const Vec3 point(Vec2(picture.Position()), GetTransform().Position().z);
    Sequence flight =
        ItemMoves::FlyTo(*this, point, kHop, RandomTurn(), picture.LocalScale(), level.jumpSound, level.unscaleSound);
    const Ref<Transform> burst = picture.Child(0);
    // Counted at the drop, before the flight lands. With a goal of 12, the twelfth drop takes this
    // branch and leaves the queue alone; the item then hides only its picture, since
    // SwitchScenesAfterTime still has to run on it.
    if (++level.GoodMoveCount >= Level8Controller::Goal()) {
        flight.OnComplete(this, [this, burst] {
            RemoveMovingItem();
            Target->SetActive(true);
            if (spriteRenderer) spriteRenderer->SetEnabled(false);
            ItemMoves::PlayParticles(burst);
            levelController->rewardSound.Play();
            PlayRewardTweenOnAllItems(Target->GetTransform().Parent());
            SwitchScenesAfterTime(kEndAfter);
        });
        return;
    }
    flight.OnComplete(this, [this, burst] {
        RemoveMovingItem();
        SetActive(false);
        Target->SetActive(true);
        Raise(enableTutorial);
        ItemMoves::PlayParticles(burst);
        levelController->rewardSound.Play();
        LaunchBumpAnimationOnAll();
    });
    const Ref<Transform> parent = GetTransform().Parent();
    // The item has to leave the queue before BringNext counts the children; its parent is fetched
    // first because it cannot be read afterwards.
    GetTransform().SetParent({});
    if (parent) BringNext(parent);
}

void Level8Script::BringNext(Ref<Transform> parent) {
    // This count no longer includes the dropped item. Below three, no hidden item remains and -1
    // asks only for closing up; at exactly three, the hidden one already sits at index 2; from
    // four up, a random hidden one is chosen.
    const int n = parent->ChildCount();
    if (n < 3) return MoveItemsToSlots(parent, -1);
    int pick = kNewcomerSlot;
    if (n >= 4) {
        // Draws again while the chosen child is visible, so it needs at least one hidden child
        // from index 2 on to come to an end.
        do pick = Random::Range(kNewcomerSlot, n);
        while (parent->Child(pick)->ActiveSelf());
    }
    const Ref<Transform> newcomer = parent->Child(pick);
    newcomer->SetPosition(levelController->startPosition->Position());
    if (const auto script = newcomer->GetComponent<Level8Script>())
        script->targetTween = levelController->slotsPosition[kNewcomerSlot];
    if (n >= 4) {
        // Puts the newcomer right behind the two waiting items, which keeps the visible ones at
        // the front for the next drop.
        newcomer->SetSiblingIndex(kNewcomerSlot);
        if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
    }
    MoveItemsToSlots(parent, kNewcomerSlot);
}

// With the middle item gone, A stands in slot 0 and C in slot 2. A is already in place and is
// skipped, C moves to slot 1, and the newcomer at randomIndex is passed over because its own
// GoToStart takes it to slot 2.
void Level8Script::MoveItemsToSlots(Ref<Transform> parent, int randomIndex) {
    SetColliders(*parent, false);
    int slot = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Ref<Transform> item = parent->Child(i);
        if (i == randomIndex || !item->ActiveSelf()) continue;
        if (slot >= static_cast<int>(levelController->slotsPosition.size())) break;
        const Ref<SceneObject> place = levelController->slotsPosition[slot++];
        if (!place) continue;
        const Vec2 to(place->GetTransform().Position());
        const Vec2 offset = Vec2(item->Position()) - to;
        if (glm::dot(offset, offset) < kSamePlace) continue;
        const auto script = item->GetComponent<Level8Script>();
        // The new resting place is stored on arrival; until then GetStartPosition still gives the
        // old one.
        Tweens::Move(item, place->GetTransform().Position(), kQueueSeconds).OnComplete(this, [item, script] {
            if (script && item) script->SetInitialPosition(item->Position());
        });
    }
    if (randomIndex != -1) parent->Child(randomIndex)->SetActive(true);
    SetColliders(*parent, true);
}

// The item stays active through the wait and is switched off only after PlayEnding has been
// called.
void Level8Script::SwitchScenesAfterTime(float seconds) {
    CallAfter(seconds, [this] {
        levelController->PlayEnding();
        SetActive(false);
    });
}

Routine Level8Script::ChangeInitialPosition(Ref<Transform> item) {
    co_await Seconds(0.5);
    if (!item) co_return;
    if (const auto script = item->GetComponent<Level8Script>()) script->SetInitialPosition(item->Position());
}

}  // namespace Cognara
