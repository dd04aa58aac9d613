/*
 * Deals house pieces in threes, puts each dropped piece into its place and lets finished houses
 * fly off in sets of three. Batches come from the controller, except the first one after a flight,
 * which MakeHousesFlyAway deals itself; level13bool tells the controller to leave that one out.
 * ActiveOther is where a landed piece updates the shared counters and starts the next batch or the
 * flight. The delays of the two routines depend on each other, so change them together.
 */
#include "worlds/cognara/levels/level2_controller.h"

#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "worlds/cognara/levels/item_moves.h"
#include "worlds/cognara/levels/three_way_order.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr int kPlaces = 4;  // in a house; its decorations come after them
constexpr int kHousesInASet = 3;
constexpr float kDropUnits = 1.8f;
constexpr float kHop = 0.6f;
constexpr float kEntryDelay = 0.5f, kAboveUnits = 0.25f, kRiseSeconds = 0.5f, kSettleSeconds = 0.3f;
constexpr float kBatchAfter = 0.5f, kBatchAfterFlight = 2.5f;
constexpr float kFlyAfter = 0.4f, kDecorationStagger = 0.2f, kDecorationSeconds = 1;
// Row 0 rises from 0.45 to 2.65 s and row 2 from 1.35 to 3.55 s, so the next pieces, due after 3
// s, are dealt while the last house is still rising.
constexpr float kRiseStagger = 0.45f, kRiseUnits = 5, kRiseFlightSeconds = 2.2f, kNextSetAfter = 3;
constexpr float kEndAfter = 4;

}  // namespace

void Level2Controller::Describe(Type<Level2Controller>& type) {
    using Self = Level2Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("maxNumerOfHousePieces", &Self::maxNumerOfHousePieces);
    type.Field("itemsParent", &Self::itemsParent).Required();
    type.Field("StartPositions", &Self::StartPositions);
    type.Field("SlotsPositions", &Self::SlotsPositions);
    type.Field("ItemsSetCount", &Self::ItemsSetCount);
    type.Field("HouseFullySetCount", &Self::HouseFullySetCount);
    type.Field("HouseCountSet", &Self::HouseCountSet);
    type.Operation("LaunchNewIteration", &Self::LaunchNewIteration);
}
ENGINE_REGISTER(Level2Controller);

// Takes the children first, first + group and first + 2 * group: with first = 1 and group = 3
// these are 1, 4 and 7. Children that are missing or have no Level2Script are skipped.
void Level2Controller::DealBatch(int first, int group) {
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    Transform& pieces = itemsParent->GetTransform();
    std::array<Ref<Level2Script>, 3> batch;
    for (int k = 0; k < 3; ++k) {
        const Ref<Transform> piece = pieces.Child(first + k * group);
        if (piece) batch[k] = piece->GetComponent<Level2Script>();
    }
    for (int k = 0; k < 3; ++k) {
        if (!batch[k]) continue;
        const int place = order[k];
        batch[k]->targetTween = SlotsPositions[place];
        batch[k]->SetActive(true);
        if (StartPositions[place])
            batch[k]->GetTransform().SetPosition(StartPositions[place]->GetTransform().Position());
        std::function<void()> arrived;
        // Only the third piece carries the callback, so the tutorial is raised once for the batch
        // and not three times.
        if (k == 2) arrived = [this] { CognaraDraggableItem::Raise(enableTutorial); };
        batch[k]->GoToStart(arrived);
    }
}

// m_offset is the number of pieces left in each of the three groups. Starting from 4, this batch
// uses 4 and later ones use 3, 2 and 1, which makes the 12 pieces of three houses with four
// places.
void Level2Controller::StartNewGame() {
    DealBatch(Random::Range(0, m_offset), m_offset);
    if (--m_offset == 0) m_offset = 4;
}

void Level2Controller::LaunchNewIteration() { StartRoutine(LaunchNewAsync()); }

Routine Level2Controller::LaunchNewAsync() {
    // ActiveOther requests the batch before it starts the flight, so this wait also gives
    // MakeHousesFlyAway time to set level13bool before it is tested.
    co_await Seconds(kBatchAfter);
    if (level13bool) co_await Seconds(kBatchAfterFlight);
    ItemsSetCount = 0;
    // m_offset can be 0 here, in the round after a fourth batch; max keeps the range valid, and
    // the draw goes unused when level13bool is set.
    const int first = Random::Range(0, std::max(1, m_offset));
    // Placed pieces detach themselves, so an empty parent means that all have been used. This is
    // tested before the flag, so the ending also plays after a flight.
    if (itemsParent->GetTransform().ChildCount() == 0) {
        PlayEnding();
    } else if (!level13bool) {
        DealBatch(first, m_offset);
    }
    level13bool = false;
    // After a flight this goes from 0 to -1 and so to 3, which fits because MakeHousesFlyAway then
    // deals the batch of group size 4.
    if (--m_offset < 0) m_offset = 3;
}

void Level2Script::Describe(Type<Level2Script>& type) {
    using Self = Level2Script;
    type.Base<CognaraDraggableItem>();
    type.Field("levelController", &Self::levelController).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("child", &Self::child);
    type.Field("dragScale", &Self::dragScale);
}
ENGINE_REGISTER(Level2Script);

CognaraDraggableItem::DragRules Level2Script::Rules() const {
    return {.dragScale = dragScale,
            .failSound = DragRules::FailSound::ScaleBackEnds,
            .failSoundOnQuickReturn = true,
            .quickKill = DragRules::QuickKill::CurrentTween,
            .enableTutorialAfterFail = true};
}

Vec3 Level2Script::GetStartPosition() { return targetTween ? targetTween->GetTransform().Position() : Vec3(0); }
Vec3 Level2Script::GetTarget() { return Target ? Target->GetTransform().Position() : Vec3(0); }

// The entry move is not started here; whoever deals the piece calls GoToStart.
void Level2Script::OnStart() {
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    GetLowestZPosition();
    LaunchBumpAnimation();
}

void Level2Script::GoToStart(std::function<void()> onComplete) { StartRoutine(GoToStartAsync(std::move(onComplete))); }

// Without a targetTween the routine ends early, and onComplete is not called.
Routine Level2Script::GoToStartAsync(std::function<void()> onComplete) {
    m_restingPlaceSet = false;
    co_await Seconds(kEntryDelay);
    if (!targetTween) co_return;
    m_initialPosition = targetTween->GetTransform().Position();
    Transform& self = GetTransform();
    Sequence entry = Tweens::NewSequence(self);
    // Overshoots and settles: for a resting height of 2 the piece goes to 2.25 and then down to 2.
    entry.Append(Tweens::Move(self, m_initialPosition + Vec3(0, kAboveUnits, 0), kRiseSeconds).Easing(Ease::Linear));
    entry.Append(Tweens::Move(self, m_initialPosition, kSettleSeconds).Easing(Ease::Linear));
    entry.Easing(Ease::OutSine).OnComplete(this, [this, onComplete] {
        m_restingPlaceSet = true;
        if (onComplete) onComplete();
    });
}

bool Level2Script::TestDrop() {
    return Target && Target->ActiveInHierarchy() && Distance2D(GetTransform().Position(), GetTarget()) < kDropUnits;
}

void Level2Script::OnDropSucceeded() {
    Level2Controller& level = *levelController;
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    if (level.maxNumerOfHousePieces >= level.HouseFullySetCount) level.Event_StartNewAction();
    const Ref<Transform> place = Target->GetTransform().Child(child);
    if (!place) return;
    ItemMoves::FlyTo(*this, place->Position(), kHop, RandomTurn(), place->WorldScale(), level.jumpSound,
                     level.unscaleSound)
        .OnComplete(this, [this, place] {
            RemoveMovingItem();
            // ActiveOther decides from these active flags whether the house is complete, so the
            // place is switched on first.
            place->SetActive(true);
            ItemMoves::PlayParticles(place->Child(0));
            levelController->rewardSound.Play();
            Raise(disableTutorial);
            LaunchBumpAnimationOnAll();
            ActiveOther();
        });
}

void Level2Script::ActiveOther() {
    Level2Controller& level = *levelController;
    // Kept before detaching, because MakeHousesFlyAway deals the next pieces from this parent.
    Parent = GetTransform().Parent();
    GetTransform().SetParent({});
    // The piece is hidden but not deactivated, since it may go on to run MakeHousesFlyAway.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    const int ownChildren = GetTransform().ChildCount();
    if (ownChildren > 0) GetTransform().Child(0)->SetActive(false);
    if (ownChildren == 2) GetTransform().Child(1)->SetActive(false);
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);

    if (++level.ItemsSetCount == 3) level.LaunchNewIteration();
    Transform& house = Target->GetTransform();
    // Only the first four children count; the decorations after them do not affect completeness.
    bool complete = house.ChildCount() >= kPlaces;
    for (int i = 0; complete && i < kPlaces; ++i) complete = house.Child(i)->ActiveSelf();
    if (complete) {
        if (++level.HouseCountSet == kHousesInASet) {
            level.HouseCountSet = level.ItemsSetCount = 0;
            if (level.HouseFullySetCount == 9) StartRoutine(DisplayLevelCompleteAndLoadLevelSelectionMenuAsync());
        }
        // This is the running total, so a flight starts at 3, 6, 9 and so on, while HouseCountSet
        // begins again with each set. Returning here leaves the tutorial to the next batch, which
        // raises it on arrival.
        if (++level.HouseFullySetCount % kHousesInASet == 0) {
            StartRoutine(MakeHousesFlyAway());
            return;
        }
    } else {
        level.Event_StartNewAction();
    }
    Raise(enableTutorial);
}

// Sends off the active houses in all rows, shows the next house in each, then deals the first
// pieces for them. The rows are Target's siblings' parents, reached through the holder two levels
// above Target.
Routine Level2Script::MakeHousesFlyAway() {
    Level2Controller& level = *levelController;
    level.level13bool = true;
    const Ref<Transform> side = Target->GetTransform().Parent();
    const Ref<Transform> holder = side ? side->Parent() : nullptr;
    co_await Seconds(kFlyAfter);
    bool aSideIsEmpty = false;
    for (int s = 0; holder && s < holder->ChildCount(); ++s) {
        const Ref<Transform> row = holder->Child(s);
        // A row with no more than one house has nothing to follow the one leaving, so no new batch
        // is dealt below.
        if (s < kHousesInASet && row->ChildCount() <= 1) aSideIsEmpty = true;
        for (const Ref<Transform>& house : row->Children()) {
            // Child(kPlaces) is the fifth child, so a house without one must be skipped.
            if (!house->ActiveSelf() || house->ChildCount() <= kPlaces) continue;
            const Ref<Transform> decorations = house->Child(kPlaces);
            decorations->SetActive(true);
            Sequence away = Tweens::NewSequence(house);
            for (const auto& picture : decorations->GetComponentsInChildren<SpriteRenderer>()) {
                away.Insert(static_cast<float>(s) * kDecorationStagger, Tweens::Fade(picture, 1, kDecorationSeconds));
            }
            away.Insert(static_cast<float>(s + 1) * kRiseStagger,
                        Tweens::Move(house, house->Position() + Vec3(0, kRiseUnits, 0), kRiseFlightSeconds)
                            .Easing(Ease::InSine));
            away.OnComplete(this, [house, row] {
                if (!house) return;
                house->SetActive(false);
                // Moving the house to the end makes Child(0) the next house, whether or not the
                // destroyed one is still listed in the row.
                house->SetAsLastSibling();
                Destroy(Ref<SceneObject>(&house->Owner()));
                if (row && row->ChildCount() > 0) row->Child(0)->SetActive(true);
            });
        }
    }
    co_await Seconds(kNextSetAfter);
    if (aSideIsEmpty || !Parent) co_return;
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    for (int k = 0; k < 3; ++k) {
        // Takes children 0, 4 and 8, the first piece of each group of four in the new set.
        const Ref<Transform> piece = Parent->Child(k * kPlaces);
        const auto script = piece ? piece->GetComponent<Level2Script>() : nullptr;
        if (!script) continue;
        script->targetTween = level.SlotsPositions[order[k]];
        piece->SetActive(true);
        if (level.StartPositions[order[k]])
            piece->SetPosition(level.StartPositions[order[k]]->GetTransform().Position());
        std::function<void()> arrived;
        if (k == 2) arrived = [&level] { Raise(level.enableTutorial); };
        script->GoToStart(arrived);
    }
}

Routine Level2Script::DisplayLevelCompleteAndLoadLevelSelectionMenuAsync() {
    co_await Seconds(kEndAfter);
    DisplayLevelCompleteAndLoadLevelSelectionMenu();
}

}  // namespace Cognara
