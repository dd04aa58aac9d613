/*
 * Runs a level played in groups of up to three items, where each item goes onto its own target.
 * StartNewGame shows a random group, and its items drop in through Enter. A successful drop counts
 * at once in totalcompleted, while its effects wait for the end of the flight. The item then
 * leaves its group; the drop that empties the group removes it and has ActiveOther show another.
 * The parent links therefore carry state: the children of a group are its unplaced items, and the
 * children of the root are the groups still to play.
 */
#include "worlds/cognara/levels/level4_controller.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/levels/item_moves.h"
#include "worlds/cognara/levels/three_way_order.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kDropUnits = 1.5f;
constexpr float kEntryDelay = 0.5f;
constexpr float kRestBelowUnits = 4;
// An item placed at y = 6 rests 4 units lower at y = 2, with an overshoot of half a unit before it
// settles.
constexpr float kOvershootUnits = 0.5f, kFallSeconds = 0.5f, kSettleSeconds = 0.3f;
constexpr float kSpinDegrees = 600;

}  // namespace

void Level4Controller::Describe(Type<Level4Controller>& type) {
    using Self = Level4Controller;
    type.Base<BaseLevelController>();
    type.Field("StartPositions", &Self::StartPositions);
    type.Field("draggableItemsParent", &Self::draggableItemsParent).Required();
    type.Field("totalObjects", &Self::totalObjects);
    type.Field("totalcompleted", &Self::totalcompleted);
}
ENGINE_REGISTER(Level4Controller);

void Level4Controller::StartNewGame() {
    if (draggableItemsParent->ChildCount() == 0) return;
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    const Ref<Transform> group = draggableItemsParent->Child(Random::Index(draggableItemsParent->ChildCount()));
    group->SetActive(true);
    for (int place = 0; place < 3 && place < group->ChildCount(); ++place) {
        // The order picks which child goes to each place. A group with fewer than three children
        // fills fewer places, and an index without a child is skipped.
        const Ref<Transform> item = group->Child(order[place]);
        if (item && StartPositions[place]) item->SetPosition(StartPositions[place]->GetTransform().Position());
    }
}

void Level3Script::Describe(Type<Level3Script>& type) {
    using Self = Level3Script;
    type.Base<CognaraDraggableItem>();
    type.Field("levelController", &Self::levelController).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("DragScale", &Self::DragScale);
}
ENGINE_REGISTER(Level3Script);

CognaraDraggableItem::DragRules Level3Script::Rules() const {
    return {.dragScale = DragScale, .quickKill = DragRules::QuickKill::Nothing, .holdsReturn = false};
}

Vec3 Level3Script::GetTarget() { return Target ? Target->GetTransform().Position() : Vec3(0); }

void Level3Script::OnStart() {
    localscale = GetTransform().LocalScale();
    // ActiveOther runs on the item and deals from this copy, so changes made to the controller's
    // StartPositions after this point do not reach it.
    m_startPlaces.assign(levelController->StartPositions.begin(), levelController->StartPositions.end());
    m_parent = GetTransform().Parent();
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    if (!IsBalloon()) {
        StartRoutine(Enter());
    } else {
        GetLowestZPosition();
        LaunchBumpAnimation();
    }
}

Routine Level3Script::Enter() {
    m_restingPlaceSet = false;
    co_await Seconds(kEntryDelay);
    m_initialPosition = GetTransform().Position() - Vec3(0, kRestBelowUnits, 0);
    ItemMoves::DropOnto(GetTransform(), m_initialPosition, kOvershootUnits, kFallSeconds, kSettleSeconds)
        .OnComplete(this, [this] {
            // The bump starts only now, after the settle, so that it does not run during the fall.
            // A balloon has no fall and starts it in OnStart.
            m_restingPlaceSet = true;
            GetLowestZPosition();
            LaunchBumpAnimation();
        });
}

bool Level3Script::TestDrop() {
    // An inactive Target refuses the drop even when the item lies right on it.
    return Target && Target->ActiveInHierarchy() && Distance2D(GetTransform().Position(), GetTarget()) < kDropUnits;
}

void Level3Script::OnDropSucceeded() {
    Level4Controller& level = *levelController;
    const float turn = Random::Chance(0.5f) ? kSpinDegrees : -kSpinDegrees;
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    Raise(disableTutorial);

    const Ref<Transform> landing = Target->GetTransform().Child(0);
    const Vec3 point = landing ? landing->Position() : GetTarget();
    Sequence flight = ItemMoves::JumpInAndVanish(*this, point, turn, level.jumpSound, level.unscaleSound, false);
    // The count holds the drops before this one. With totalObjects at 11, the first eleven drops
    // see 0 to 10 and raise it, and the twelfth sees 11 > 10 and is the last.
    const bool last = level.totalcompleted > level.totalObjects - 1;
    if (last) {
        if (m_parent && m_parent->Parent()) m_parent->Parent()->SetActive(false);
    } else {
        level.Event_StartNewAction();
        ++level.totalcompleted;
    }
    // The lambda takes last by value, as the count may have moved on through other drops by the
    // time this flight ends.
    flight.OnComplete(this, [this, last, landing] {
        Level4Controller& level = *levelController;
        SetActive(false);
        if (last) level.PlayEnding();
        RemoveMovingItem();
        ItemMoves::Punch(Target->GetTransform());
        if (landing) ItemMoves::PlayParticles(landing->Child(0));
        level.rewardSound.Play();
        Raise(enableTutorial);
    });

    // Detaching comes before the ChildCount test below, which would otherwise count this item and
    // never find the group empty.
    GetTransform().SetParent({});
    // The root has to be noted while the group still hangs under it, because the group is detached
    // below.
    if (m_parent) m_rootParent = m_parent->Parent();
    if (!m_parent || m_parent->ChildCount() > 0 || level.totalObjects < level.totalcompleted) {
        LaunchBumpAnimationOnAll();
        return;
    }
    const Ref<Transform> emptyGroup = m_parent;
    // Taken out of the root before Destroy, so that ActiveOther neither counts nor draws it,
    // whenever the destruction takes effect.
    emptyGroup->SetParent({});
    Destroy(Ref<SceneObject>(&emptyGroup->Owner()));
    ActiveOther();
}

void Level3Script::ActiveOther() {
    const int left = m_rootParent ? m_rootParent->ChildCount() : 0;
    // The ending plays with one group left as well as with none, so that group is not dealt.
    if (left <= 1) return levelController->PlayEnding();
    const Ref<Transform> group = m_rootParent->Child(Random::Index(left));
    std::vector<int> places;
    for (int i = 0; i < static_cast<int>(m_startPlaces.size()); ++i) places.push_back(i);
    QY::Functions::ListUtility::Shuffle(places);
    for (int j = 0; j < group->ChildCount() && j < static_cast<int>(places.size()); ++j) {
        // Places {2, 0, 1} put child 0 at the third place, child 1 at the first and child 2 at the
        // second.
        if (m_startPlaces[places[j]]) group->Child(j)->SetPosition(m_startPlaces[places[j]]->GetTransform().Position());
    }
    // Activated after the items have been moved, so they do not show at their old positions first.
    group->SetActive(true);
}

}  // namespace Cognara
