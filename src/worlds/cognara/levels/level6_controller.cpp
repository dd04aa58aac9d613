/*
 * Runs a topping game in which draggable kinds are dropped again and again onto free slots of a
 * pizza. GenerateRandomPizza chooses the kinds, puts them off screen, gives them a resting place
 * through targetTween and lays out their samples. A successful drop flies the item to a slot; the
 * landing activates that slot, moves its sample from ingredients to pizza and sends the item round
 * again. An active slot therefore means a filled one, and the child count of ingredients decides
 * when the game ends.
 */
#include "worlds/cognara/levels/level6_controller.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr int kSamplesLeftAtTheEnd = 9;
constexpr float kEndAfter = 2;
constexpr float kEntryDelay = 1, kEntrySeconds = 0.7f;
constexpr float kHop = 0.3f;
constexpr float kPizzaPunch = 0.05f, kPunchDelay = 0.01f;

}  // namespace

void Level6Controller::Describe(Type<Level6Controller>& type) {
    using Self = Level6Controller;
    type.Base<BaseLevelController>();
    type.Field("pizza", &Self::pizza).Required();
    type.Field("ingredients", &Self::ingredients).Required();
    type.Field("samplePositions", &Self::samplePositions).Required();
    type.Field("draggableIngredients", &Self::draggableIngredients).Required();
    type.Field("outOfScreenLocation", &Self::outOfScreenLocation);
    type.Field("startLocation", &Self::startLocation);
    type.Field("maxNumberOfEvents", &Self::maxNumberOfEvents);
    type.Field("numberOfEventsSent", &Self::numberOfEventsSent);
}
ENGINE_REGISTER(Level6Controller);

void Level6Controller::GenerateRandomPizza() {
    Transform& samples = ingredients->GetTransform();
    std::vector<Vec3> positions;
    // The positions are all copied before the first one is written, because writing while reading
    // would lose places and put two samples on one spot.
    for (const Ref<Transform>& sample : samples.Children()) positions.push_back(sample->Position());
    QY::Functions::ListUtility::Shuffle(positions);
    for (int k = 0; k < samples.ChildCount(); ++k) samples.Child(k)->SetPosition(positions[k]);

    Transform& kinds = draggableIngredients->GetTransform();
    std::vector<int> order;
    for (int i = 0; i < kinds.ChildCount(); ++i) order.push_back(i);
    QY::Functions::ListUtility::Shuffle(order);
    Transform& places = samplePositions->GetTransform();
    // Runs on across the kinds, so no place is given out twice: if the first kind has three
    // samples, they take places 0 to 2 and the next kind starts at 3. Once the places run out,
    // further samples are neither moved nor activated.
    int nextPlace = 0;
    for (int i = 0; i < static_cast<int>(outOfScreenLocation.size()) && i < kinds.ChildCount(); ++i) {
        // The shuffled order picks the kind and i picks the spots: with order {2, 0, 1} and i = 0,
        // child 2 gets outOfScreenLocation[0] and startLocation[0].
        const Ref<Transform> item = kinds.Child(order[i]);
        item->SetActive(true);
        if (outOfScreenLocation[i]) item->SetPosition(outOfScreenLocation[i]->Position());
        if (const auto script = item->GetComponent<Level6Script>();
            script && i < static_cast<int>(startLocation.size()))
            script->targetTween = startLocation[i];
        for (const Ref<Transform>& sample : samples.Children()) {
            if (sample->Name() != item->Name() || nextPlace >= places.ChildCount()) continue;
            sample->SetPosition(places.Child(nextPlace++)->Position());
            sample->SetActive(true);
        }
    }
}

// Compares for equality, so only exactly 9 or 0 samples left in ingredients start the ending; it
// is asked only when an item has filled its last slot.
void Level6Controller::CheckGameIsOver() {
    const int left = ingredients->GetTransform().ChildCount();
    if (left == kSamplesLeftAtTheEnd || left == 0) StartRoutine(CheckGameIsOverAsync());
}

Routine Level6Controller::CheckGameIsOverAsync() {
    co_await Seconds(kEndAfter);
    PlayEnding();
}

void Level6Script::Describe(Type<Level6Script>& type) {
    using Self = Level6Script;
    type.Base<CognaraDraggableItem>();
    type.Field("level6Controller", &Self::level6Controller).Required();
    type.Field("draggableAreas", &Self::draggableAreas);
    type.Field("targetSlots", &Self::targetSlots);
    type.Field("DragScale", &Self::DragScale);
}
ENGINE_REGISTER(Level6Script);

CognaraDraggableItem::DragRules Level6Script::Rules() const {
    return {.dragScale = DragScale,
            .failSound = DragRules::FailSound::ShakeStarts,
            .quickKill = DragRules::QuickKill::Nothing,
            .holdsReturn = false,
            .enableTutorialAfterFail = true,
            .keepsRecognizer = true};
}

Vec3 Level6Script::RestingPlace() const {
    return targetTween ? targetTween->GetTransform().Position() : initialPosition;
}
Vec3 Level6Script::GetStartPosition() { return RestingPlace(); }

Vec3 Level6Script::GetTarget() {
    const int slot = GetValidSlotIndex(false);
    return slot ? targetSlots[slot - 1]->GetTransform().Position() : GetTransform().Position();
}

void Level6Script::OnStart() {
    if (!IsBalloon()) StartRoutine(Enter());
    // Enter waits before it moves anything, so this still records where the item stood at its
    // start; replacement pieces set out from here.
    initialPosition = GetTransform().Position();
    localscale = GetTransform().LocalScale();
    m_startScale = localscale;
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    GetLowestZPosition();
    LaunchBumpAnimation();
}

Routine Level6Script::Enter() {
    co_await Seconds(kEntryDelay);
    if (targetTween)
        Tweens::Move(GetTransform(), targetTween->GetTransform().Position(), kEntrySeconds).Easing(Ease::OutBack);
}

// Slots and areas pair up by index, and a slot is free while its object is inactive. With slot 0
// filled and slot 1 free the result is 2, provided that draggableAreas[1] holds the item when that
// check is asked for; a slot without an area fails the check.
int Level6Script::GetValidSlotIndex(bool checkItemIsInDragArea) {
    const Vec3 here = GetTransform().Position();
    for (size_t i = 0; i < targetSlots.size(); ++i) {
        if (!targetSlots[i] || targetSlots[i]->ActiveSelf()) continue;
        if (checkItemIsInDragArea &&
            (i >= draggableAreas.size() || !draggableAreas[i] || !draggableAreas[i]->Contains(here)))
            continue;
        return static_cast<int>(i) + 1;
    }
    return 0;
}

void Level6Script::BeforeDropTest() {
    if (!m_hasBegan) return;
    m_hasBegan = false;
    if (GetValidSlotIndex(true) != 0) return;
    GetTransform().SetLocalScale(localscale);
    Raise(disableTutorial);
}

void Level6Script::OnDropSucceeded() {
    Level6Controller& level = *level6Controller;
    // Relies on TestDrop having found a slot at this position, since an index of 0 would give -1.
    // The slot is captured now because the item moves during the flight.
    const Ref<SpriteRenderer> slot = targetSlots[GetValidSlotIndex(true) - 1];
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    if (++level.numberOfEventsSent < level.maxNumberOfEvents) level.Event_StartNewAction();
    Transform& place = slot->GetTransform();
    ItemMoves::FlyTo(*this, place.Position(), kHop, RandomTurn(), place.WorldScale(), level.jumpSound,
                     level.unscaleSound)
        .OnComplete(this, [this, slot] {
            Level6Controller& level = *level6Controller;
            RemoveMovingItem();
            slot->SetActive(true);
            // The sample must leave ingredients before ActiveOther runs, because CheckGameIsOver
            // counts the children that remain there.
            const Ref<Transform> sample = slot->GetTransform().Parent();
            if (sample) sample->SetParent(level.pizza);
            CallAfter(kPunchDelay, [&level] { ItemMoves::Punch(*level.pizza, kPizzaPunch); });
            ItemMoves::PlayParticles(slot->GetTransform().Child(0));
            level.rewardSound.Play();
            Transform& self = GetTransform();
            // The same object serves as the next piece: its scale and rotation are reset, then it
            // jumps to its starting point and slides in again.
            self.SetLocalScale(m_startScale);
            self.SetRotation(Quat(1, 0, 0, 0));
            self.SetPosition(initialPosition);
            if (targetTween)
                Tweens::Move(self, targetTween->GetTransform().Position(), kEntrySeconds).Easing(Ease::OutBack);
            if (sample) {
                if (const auto ghost = sample->GetComponent<SpriteRenderer>()) ghost->SetEnabled(false);
            }
            ActiveOther();
            LaunchBumpAnimationOnAll();
        });
}

// Retires the item once none of its slots is inactive; empty entries count as filled. Until then
// the ending is not checked.
void Level6Script::ActiveOther() {
    for (const Ref<SpriteRenderer>& slot : targetSlots) {
        if (slot && !slot->ActiveSelf()) return;
    }
    SetActive(false);
    level6Controller->CheckGameIsOver();
}

}  // namespace Cognara
