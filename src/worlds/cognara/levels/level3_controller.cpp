/*
 * Runs a level in which shapes are dropped into holes, three on show at a time. OnStart counts the
 * shapes and raises the start event. StartNewGame shows one hidden shape from each of the three
 * groups, and a shape that is not a balloon then drops to its resting place in Enter. A drop near
 * Target2 sends the shape flying to Target, and ItemsSetCount rises only when that flight ends.
 * This shared count decides when the next three come and when the ending plays.
 */
#include "worlds/cognara/levels/level3_controller.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kDropUnits = 1.5f;
constexpr float kEntryDelay = 0.5f;
constexpr float kRestBelowUnits = 3.5f;
// The fall is 4 units and the resting place lies 3.5 below the start, so Enter passes on 4 - 3.5 =
// 0.5 units of overshoot. A shape shown at y = 5 rests at y = 1.5.
constexpr float kFallUnits = 4, kFallSeconds = 0.5f, kSettleSeconds = 0.3f;
constexpr int kPerIteration = 3;

}  // namespace

void Level3Controller::Describe(Type<Level3Controller>& type) {
    using Self = Level3Controller;
    type.Base<BaseLevelController>();
    type.Field("trianglesParent", &Self::trianglesParent).Required();
    type.Field("squaresParent", &Self::squaresParent).Required();
    type.Field("circularsParent", &Self::circularsParent).Required();
    type.Field("Level3SceneObjects", &Self::Level3SceneObjects);
    type.Field("ItemsSetCount", &Self::ItemsSetCount);
    type.Field("TotalItemsCount", &Self::TotalItemsCount);
}
ENGINE_REGISTER(Level3Controller);

void Level3Controller::OnStart() {
    for (const auto& group : {trianglesParent, squaresParent, circularsParent}) {
        if (group) TotalItemsCount += group->GetTransform().ChildCount();
    }
    Event_StartNewAction();
}

void Level3Controller::StartNewGame() {
    // PlacementLimit reads this name. While it is still empty the limit is 12, whatever the scene.
    if (const Ref<Scene> scene = Scenes::Active()) sceneName = scene->Name();
    std::vector<Ref<SceneObject>> groups{trianglesParent, squaresParent, circularsParent};
    // There are as many groups as places, so shuffling the groups gives each place a different
    // kind and never shows two of the same kind in one deal.
    QY::Functions::ListUtility::Shuffle(groups);
    for (int place = 0; place < kPerIteration; ++place) DisplayItem(groups[place], place);
}

void Level3Controller::DisplayItem(Ref<SceneObject> itemParent, int positionIndex) {
    if (ItemsSetCount == TotalItemsCount || !itemParent) return;
    Transform& group = itemParent->GetTransform();
    // A group with nothing left to show would never give a shape: the scene holds enough for every iteration.
    bool anyHidden = false;
    for (const Ref<Transform>& shape : group.Children()) anyHidden |= !shape->ActiveInHierarchy();
    if (!anyHidden) return;
    Ref<Transform> shape;
    // Draws again until a hidden shape turns up. Shapes already placed cannot come back, although
    // they are inactive too, because OnDropSucceeded takes them out of their group.
    do shape = group.Child(Random::Index(group.ChildCount()));
    while (shape->ActiveInHierarchy());
    shape->SetActive(true);
    if (Level3SceneObjects[positionIndex])
        shape->SetPosition(Level3SceneObjects[positionIndex]->GetTransform().Position());
}

int Level3Controller::PlacementLimit() const {
    // The 3 is tested first, so a name that holds both digits, such as one ending in 38, gives 15.
    if (sceneName.find('3') != std::string::npos) return 15;
    if (sceneName.find('8') != std::string::npos) return 10;
    return 12;
}

void Level3Controller::LaunchBump(Ref<SceneObject> itemParent) {
    if (!itemParent) return;
    // Hidden shapes are included here, while EndBump reaches only the active ones.
    for (const auto& item : itemParent->GetComponentsInChildren<CognaraDraggableItem>(Inactive::Include))
        item->LaunchBumpAnimation();
}

void Level3Controller::EndBump(Ref<SceneObject> itemParent) {
    if (!itemParent) return;
    for (const auto& item : itemParent->GetComponentsInChildren<CognaraDraggableItem>()) item->EndBumpAnimation();
}

void Level3Controller::LaunchBumpOnAllItems() {
    for (const auto& group : {trianglesParent, squaresParent, circularsParent}) LaunchBump(group);
}

void Level3Controller::EndBumpOnAllItems() {
    for (const auto& group : {trianglesParent, squaresParent, circularsParent}) EndBump(group);
}

void Level3Scriptnew::Describe(Type<Level3Scriptnew>& type) {
    using Self = Level3Scriptnew;
    type.Base<CognaraDraggableItem>();
    type.Field("level3Controller", &Self::level3Controller).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("Target2", &Self::Target2).Required();
    type.Field("DragScale", &Self::DragScale);
}
ENGINE_REGISTER(Level3Scriptnew);

CognaraDraggableItem::DragRules Level3Scriptnew::Rules() const {
    return {.dragScale = DragScale, .quickKill = DragRules::QuickKill::Everything};
}

Vec3 Level3Scriptnew::GetTarget() { return Target2 ? Target2->GetTransform().Position() : Vec3(0); }

void Level3Scriptnew::OnEnable() {
    CognaraDraggableItem::OnEnable();
    GetLowestZPosition();
}

void Level3Scriptnew::OnStart() {
    Parent = GetTransform().Parent();
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    LaunchBumpAnimation();
    if (!IsBalloon()) StartRoutine(Enter());
}

Routine Level3Scriptnew::Enter() {
    m_restingPlaceSet = false;
    // DisplayItem activates a shape before it moves it to its place. The position is read only
    // after this wait, so it is the place and not where the shape stood before.
    co_await Seconds(kEntryDelay);
    const Vec3 above = GetTransform().Position();
    m_initialPosition = above - Vec3(0, kRestBelowUnits, 0);
    // m_restingPlaceSet stays false through the wait and the fall, although GetStartPosition
    // already returns the resting place by then.
    ItemMoves::DropOnto(GetTransform(), m_initialPosition, kFallUnits - kRestBelowUnits, kFallSeconds, kSettleSeconds)
        .OnComplete(this, [this] { m_restingPlaceSet = true; });
}

// The null test has to come first: without Target2, GetTarget returns the origin, and a drop near
// the origin would count.
bool Level3Scriptnew::TestDrop() { return Target2 && Distance2D(GetTransform().Position(), GetTarget()) < kDropUnits; }

void Level3Scriptnew::OnDragEnded() {
    if (spriteRenderer && BringToFront) spriteRenderer->order = startSortOrder;
}

void Level3Scriptnew::OnDropSucceeded() {
    Level3Controller& level = *level3Controller;
    if (const auto hole = Target->GetComponent<SpriteRenderer>()) hole->SetEnabled(true);
    const float turn = Random::Chance(0.5f) ? 600.f : -600.f;
    Parent = GetTransform().Parent();
    GetTransform().SetAsFirstSibling();
    const int limit = level.PlacementLimit();
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    // This shape is not counted until it lands, hence the + 1. With a limit of 12 and 11 landed,
    // 12 < 12 is false and no further action is announced.
    if (level.ItemsSetCount + 1 < limit) level.Event_StartNewAction();

    const Ref<Transform> landing = Target->GetTransform().Child(0);
    const Vec3 point = landing ? landing->Position() : Target->GetTransform().Position();
    Sequence flight = ItemMoves::JumpInAndVanish(*this, point, turn, level.jumpSound, level.unscaleSound, true);
    // Leaves the group so that DisplayItem cannot draw this shape again once it has been switched
    // off at the end of the flight.
    GetTransform().SetParent({});
    flight.OnComplete(this, [this, landing] {
        Level3Controller& level = *level3Controller;
        ++level.ItemsSetCount;
        RemoveMovingItem();
        if (const Ref<Transform> board = Target->GetTransform().Parent()) ItemMoves::Punch(*board);
        if (landing) ItemMoves::PlayParticles(landing->Child(0));
        level.rewardSound.Play();
        // The count already includes this shape: after the first and second landing the others
        // bump, and after the third 3 % 3 is 0 and a new three are dealt.
        if (level.ItemsSetCount % kPerIteration != 0) {
            LaunchBumpAnimationOnAll();
        } else {
            Raise(disableTutorial);
            level.StartNewGame();
        }
        Raise(enableTutorial);
        SetActive(false);
        if (level.ItemsSetCount >= level.PlacementLimit()) level.PlayEnding();
    });
}

}  // namespace Cognara
