/*
 * Deals items three at a time, flies each dropped one into its slot and swaps the containers when
 * all are full. StartNewGame draws from the children of one parent; a successful drop ends in
 * ActiveOther, which detaches the item, updates the counters kept on the controller and picks what
 * follows: more items, a new set of containers or the ending. The item that fills the last
 * container also runs the routines for that change, so it must stay alive after it has been
 * placed.
 */
#include "worlds/cognara/levels/level1_controller.h"

#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"
#include "worlds/cognara/levels/item_moves.h"
#include "worlds/cognara/levels/three_way_order.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr int kContainers = 3;
constexpr float kEntryDelay = 0.5f, kEntrySeconds = 0.7f;
constexpr float kHop = 0.3f;
constexpr float kDepartAfter = 0.4f, kWinAfter = 1, kNextContainersAfter = 2, kEndingAfter = 1;
constexpr float kHolderHop = 0.35f, kHolderHopSeconds = 0.5f;
// The nudge ends at 0.7 + 0.5 = 1.2 s, just as the leave starts, and the leave ends at 1.9 s,
// shortly before removal at 2 s. Lengthening either move means raising kRemoveAfter too.
constexpr float kNudgeAt = 0.7f, kNudgeUnits = 0.5f, kNudgeSeconds = 0.5f;
constexpr float kLeaveAt = 1.2f, kLeaveUnits = 10, kLeaveSeconds = 0.7f, kRemoveAfter = 2;

}  // namespace

void Level1Controller::Describe(Type<Level1Controller>& type) {
    using Self = Level1Controller;
    type.Base<BaseLevelController>();
    type.Field("draggableObjectsParent", &Self::draggableObjectsParent).Required();
    type.Field("Level1SampleObjects", &Self::Level1SampleObjects);
    type.Field("TweenArray", &Self::TweenArray);
    type.Field("draggablesItemCount", &Self::draggablesItemCount);
    type.Field("Level1SampleCount", &Self::Level1SampleCount);
    type.Field("WellPlacedItemsCount", &Self::WellPlacedItemsCount);
    type.Field("Level1Bool2", &Self::Level1Bool2);
}
ENGINE_REGISTER(Level1Controller);

void Level1Controller::StartNewGame() {
    // The count runs 3, 2, 1 and then starts again at 3, so a round deals nine items.
    if (draggablesItemCount == 0) draggablesItemCount = 3;
    const int n = draggablesItemCount;
    // The first 3n children are treated as three runs of n, with one item drawn from each: the
    // runs begin at 0, 3 and 6 for n = 3, and at 0, 1 and 2 for n = 1. That relies on the previous
    // three items having left the parent, which ActiveOther sees to by detaching them.
    const std::array<int, 3> chosen{Random::Range(0, n), Random::Range(n, 2 * n), Random::Range(2 * n, 3 * n)};
    --draggablesItemCount;
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    Transform& items = draggableObjectsParent->GetTransform();
    // The indices must be taken in rising order. SetItem moves its item to the front, which shifts
    // only the children before it: with 1, 4 and 8 drawn, moving child 1 leaves 4 and 8 valid.
    // Once the three in front are gone, the runs lie side by side again, each one shorter.
    for (int k = 0; k < 3; ++k) {
        if (chosen[k] < items.ChildCount()) SetItem(items.Child(chosen[k]), order[k]);
    }
}

void Level1Controller::SetItem(Ref<Transform> item, int index) {
    item->SetActive(true);
    // Setting this after activation is early enough, since GoToStart reads targetTween only after
    // its entry delay.
    if (const auto script = item->GetComponent<Level1Script>()) script->targetTween = TweenArray[index];
    if (Level1SampleObjects[index]) item->SetPosition(Level1SampleObjects[index]->GetTransform().Position());
    item->SetAsFirstSibling();
}

void Level1Script::Describe(Type<Level1Script>& type) {
    using Self = Level1Script;
    type.Base<CognaraDraggableItem>();
    type.Field("dragArea", &Self::dragArea).Required();
    type.Field("level1Controller", &Self::level1Controller).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("child", &Self::child);
    type.Field("DragScale", &Self::DragScale);
    type.Operation("GetNew", &Self::GetNew);
}
ENGINE_REGISTER(Level1Script);

CognaraDraggableItem::DragRules Level1Script::Rules() const {
    return {.dragScale = DragScale,
            .failSound = DragRules::FailSound::ScaleBackEnds,
            .failSoundOnQuickReturn = true,
            .quickKill = DragRules::QuickKill::Everything};
}

Vec3 Level1Script::GetStartPosition() { return targetTween ? targetTween->GetTransform().Position() : Vec3(0); }
Vec3 Level1Script::GetTarget() { return dragArea ? dragArea->GetTransform().Position() : Vec3(0); }

void Level1Script::OnStart() {
    if (!IsBalloon()) StartRoutine(GoToStart());
    ForceOggSounds();
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    GetLowestZPosition();
    LaunchBumpAnimation();
}

// m_restingPlaceSet turns true only when the move completes; without a targetTween the routine
// ends and leaves it false.
Routine Level1Script::GoToStart() {
    m_restingPlaceSet = false;
    co_await Seconds(kEntryDelay);
    if (!targetTween) co_return;
    m_initialPosition = targetTween->GetTransform().Position();
    Tweens::Move(GetTransform(), m_initialPosition, kEntrySeconds).Easing(Ease::OutBack).OnComplete(this, [this] {
        m_restingPlaceSet = true;
    });
}

// What counts is the item's own position inside the area, not its distance from the slot. A
// container that is not active in the hierarchy accepts nothing.
bool Level1Script::TestDrop() {
    return dragArea && Target && Target->ActiveInHierarchy() && dragArea->Contains(GetTransform().Position());
}

void Level1Script::OnDropSucceeded() {
    Level1Controller& level = *level1Controller;
    level.SendEvent_CurrentActionFinished(true);
    const Ref<Transform> slot = Target->GetTransform().Child(child);
    if (!slot) return;
    ItemMoves::FlyTo(*this, slot->Position(), kHop, RandomTurn(), slot->WorldScale(), level.jumpSound,
                     level.unscaleSound)
        .OnComplete(this, [this, slot] {
            RemoveMovingItem();
            // Has to come before ActiveOther, which reads the slots' active flags to tell whether
            // the container is full.
            slot->SetActive(true);
            ItemMoves::PlayParticles(slot->Child(0));
            level1Controller->rewardSound.Play();
            Raise(disableTutorial);
            LaunchBumpAnimationOnAll();
            ActiveOther();
        });
}

// Runs once the item has landed. It hides the item through its renderer and collider and
// deactivates it only on the ordinary path; when the last container is full the item stays active
// to run its routines, and Waiit deactivates it at the end.
void Level1Script::ActiveOther() {
    Level1Controller& level = *level1Controller;
    ++level.Level1SampleCount;
    GetTransform().SetParent({});
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);

    Transform& container = Target->GetTransform();
    bool full = true;
    for (const Ref<Transform>& slot : container.Children()) full &= slot->ActiveSelf();
    // The counter goes up only for a full container, because the && stops before the increment
    // otherwise.
    if (full && ++level.WellPlacedItemsCount == kContainers) {
        level.WellPlacedItemsCount = level.Level1SampleCount = 0;
        // The flag is read before it is set: the first full set brings new items, the second
        // brings Win. Returning below keeps the batch check from dealing as well when this was
        // also the third item of its batch.
        StartRoutine(level.Level1Bool2 ? Win() : GetNewAsync(waitTime));
        level.Level1Bool2 = true;
        StartRoutine(Waiit());
        return;
    }
    level.Event_StartNewAction();
    if (level.Level1SampleCount == kContainers) {
        level.Level1SampleCount = 0;
        level.StartNewGame();
    }
    Raise(enableTutorial);
    SetActive(false);
}

void Level1Script::GetNew(float delay) { StartRoutine(GetNewAsync(delay)); }

Routine Level1Script::GetNewAsync(float delay) {
    co_await Seconds(delay);
    level1Controller->Event_StartNewAction();
    RemoveRecognizer();
    level1Controller->StartNewGame();
    Raise(enableTutorial);
}

// Climbs three levels from Target: its parent is what SendAway moves, above that is the lane, and
// above that the holder of all lanes. Gives null if a level is missing.
Ref<Transform> Level1Script::Holder() const {
    const Ref<Transform> container = Target->GetTransform().Parent();
    const Ref<Transform> lane = container ? container->Parent() : nullptr;
    return lane ? lane->Parent() : nullptr;
}

// The lane must have at least one child, as both callers check first.
Ref<Transform> Level1Script::SendAway(Transform& lane) {
    const Ref<Transform> holder = Holder();
    if (holder) Tweens::Jump(holder, holder->Position(), kHolderHop, 1, kHolderHopSeconds);
    const Ref<Transform> leaving = lane.Child(0);
    const Vec3 from = leaving->Position();
    Sequence away = Tweens::NewSequence(leaving);
    away.Insert(kNudgeAt, Tweens::Move(leaving, from + Vec3(kNudgeUnits, 0, 0), kNudgeSeconds));
    // Measured from the position before the nudge, so the container ends 10 units to the left of
    // where it stood.
    away.Insert(kLeaveAt, Tweens::Move(leaving, from - Vec3(kLeaveUnits, 0, 0), kLeaveSeconds));
    Destroy(Ref<SceneObject>(&leaving->Owner()), kRemoveAfter);
    return leaving;
}

// Runs after either full set. A lane with a single container is passed over here, since nothing
// would replace it; Win sends that one away.
Routine Level1Script::Waiit() {
    co_await Seconds(kDepartAfter);
    const Ref<Transform> holder = Holder();
    std::vector<Ref<Transform>> leaving;
    if (holder) {
        for (int lane = 0; lane < kContainers && lane < holder->ChildCount(); ++lane) {
            if (holder->Child(lane)->ChildCount() > 1) leaving.push_back(SendAway(*holder->Child(lane)));
        }
    }
    co_await Seconds(kNextContainersAfter);
    if (holder) {
        // All or nothing: unless three lanes each have a child, no next container is shown.
        bool everyLaneHasOne = holder->ChildCount() >= kContainers;
        for (int lane = 0; everyLaneHasOne && lane < kContainers; ++lane)
            everyLaneHasOne = holder->Child(lane)->ChildCount() > 0;
        // The ones that left go in this same frame: the next, empty ones are those to show.
        for (int lane = 0; everyLaneHasOne && lane < kContainers; ++lane) {
            for (const Ref<Transform>& container : holder->Child(lane)->Children()) {
                if (std::find(leaving.begin(), leaving.end(), container) != leaving.end()) continue;
                container->SetActive(true);
                break;
            }
        }
    }
    SetActive(false);
}

Routine Level1Script::Win() {
    co_await Seconds(kWinAfter);
    if (const Ref<Transform> holder = Holder()) {
        for (int lane = 0; lane < kContainers && lane < holder->ChildCount(); ++lane) {
            if (holder->Child(lane)->ChildCount() > 0) SendAway(*holder->Child(lane));
        }
    }
    // Counted from the start of the departure, so the ending begins while the containers are still
    // in their nudge.
    co_await Seconds(kEndingAfter);
    QY::SoundManager::StopMusic();
    level1Controller->PlayEnding();
}

}  // namespace Cognara
