/*
 * Runs a matching level: a target sign is shown, and three signs slide in, of which one has its
 * shape. GetRandomSigns deals a round and uses up its target. A correct drop starts the flight and
 * the car's hop, then hands over to FollowUp, a timed routine that clears the wrong signs, sends
 * the right one away and either plays the ending or deals the next round. MoveAllowed is false
 * from the drop until FollowUp is done. FollowUp's waits are matched to the lengths of the
 * animations, so change them together.
 */
#include "worlds/cognara/levels/level5_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kDropUnits = 1.5f;
// A sign placed at x = 8 slides left to 8 - 5.2 - 0.6 = 2.2, then settles back to its resting
// place at 2.8.
constexpr float kSlideDelay = 0.5f, kRestLeftUnits = 5.2f, kOvershootUnits = 0.6f;
constexpr float kSlideSeconds = 0.5f, kSettleSeconds = 0.3f;
constexpr float kDropAwayUnits = 1, kDropAwaySeconds = 1, kFlyAwayUnits = 5, kFlyAwaySeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kCarHop = 1.1f, kCarHopSeconds = 1;
// Wrong signs start leaving 0.5 s after the drop and take 2 s, so they are switched off at about
// 2.5 s. The next deal comes at 0.5 + 2 + 1 = 3.5 s. A shorter total could deal a sign that is
// still on its way out, and the end of that move would then hide it.
constexpr float kHideOthersAfter = 0.5f, kLeaveAfter = 2, kNextAfter = 1;
constexpr int kTargetsLeftToGoOn = 3;
constexpr char kCar[] = "Car";
constexpr char kPlay[] = "play";

// Held through State, so all signs work on the same flag and not on one each.
struct Shared {
    bool m_isMoveAllowed = true;
};

// Cars are found by object name, so number 2 needs an object called Car2. The callers accept a
// null result.
Ref<SceneObject> FindCar(int number) { return SceneObject::Find(kCar + std::to_string(number)); }

}  // namespace

void Level5Controller::Describe(Type<Level5Controller>& type) {
    using Self = Level5Controller;
    type.Base<BaseLevelController>();
    type.Field("Level3SceneObjects", &Self::Level3SceneObjects);
    type.Field("hexaSignsParent", &Self::hexaSignsParent).Required();
    type.Field("squareSignsParent", &Self::squareSignsParent).Required();
    type.Field("circleSignsParent", &Self::circleSignsParent).Required();
    type.Field("cubeSignsParent", &Self::cubeSignsParent).Required();
    type.Field("triangleSignsParent", &Self::triangleSignsParent).Required();
    type.Field("targetHexaSign", &Self::targetHexaSign).Required();
    type.Field("targetSquareSign", &Self::targetSquareSign).Required();
    type.Field("targetCircleSign", &Self::targetCircleSign).Required();
    type.Field("targetCubeSign", &Self::targetCubeSign).Required();
    type.Field("targetTriangleSign", &Self::targetTriangleSign).Required();
    type.Field("maxNumberOfEvents", &Self::maxNumberOfEvents);
    type.Field("Level5Index", &Self::Level5Index);
    type.Field("numberOfEventsSent", &Self::numberOfEventsSent);
    type.Field("carSound", &Self::carSound);
}
ENGINE_REGISTER(Level5Controller);

std::vector<Level5Controller::Sign> Level5Controller::Groups() const {
    using SHAPE = Sign::SHAPE;
    return {{SHAPE::Hexa, hexaSignsParent},
            {SHAPE::Square, squareSignsParent},
            {SHAPE::Circle, circleSignsParent},
            {SHAPE::Cube, cubeSignsParent},
            {SHAPE::Triangle, triangleSignsParent}};
}

void Level5Controller::OnStart() {
    // A match cut short by leaving blocks nothing here.
    Level5Script::MoveAllowed() = true;
    Event_StartNewAction();
    using SHAPE = Sign::SHAPE;
    m_targetSignList = {{SHAPE::Hexa, targetHexaSign},
                        {SHAPE::Square, targetSquareSign},
                        {SHAPE::Circle, targetCircleSign},
                        {SHAPE::Cube, targetCubeSign},
                        {SHAPE::Triangle, targetTriangleSign}};
}

int Level5Controller::TargetSignsLeft() const {
    const Ref<Transform> parent = targetHexaSign ? targetHexaSign->GetTransform().Parent() : nullptr;
    return parent ? parent->ChildCount() : 0;
}

Ref<SceneObject> Level5Controller::CurrentCar() const { return FindCar(Level5Index); }

// Does nothing, and does not call onComplete, once all targets have been used.
void Level5Controller::GetRandomSigns(std::function<void()> onComplete) {
    std::vector<Sign> candidates = Groups();
    if (m_targetSignList.empty()) return;
    QY::Functions::ListUtility::Shuffle(m_targetSignList);
    const size_t drawn = Random::Index(m_targetSignList.size());
    const Sign target = m_targetSignList[drawn];
    target.sceneObject->SetActive(true);
    // A drawn target leaves the list, so no shape is the target twice before OnStart fills the
    // list again.
    m_targetSignList.erase(m_targetSignList.begin() + static_cast<std::ptrdiff_t>(drawn));

    const auto matching = std::find_if(candidates.begin(), candidates.end(),
                                       [&](const Sign& group) { return group.shape == target.shape; });
    const Ref<SceneObject> matchingGroup = matching->sceneObject;
    // With the matching group gone, both wrong signs come from other groups, and exactly one of
    // the three has the target's shape. The lookup relies on Groups listing every shape that the
    // target list holds.
    candidates.erase(matching);

    std::vector<int> places{0, 1, 2};
    QY::Functions::ListUtility::Shuffle(places);
    GetRandomSign(matchingGroup, places[0], {});
    QY::Functions::ListUtility::Shuffle(candidates);
    GetRandomSign(candidates[0].sceneObject, places[1], {});
    // Only the last sign carries the callback. All three slides take the same time, so one of them
    // is enough to tell that the signs have arrived.
    GetRandomSign(candidates[1].sceneObject, places[2], std::move(onComplete));
}

Ref<Transform> Level5Controller::GetRandomSign(Ref<SceneObject> signParent, int index,
                                               std::function<void()> onComplete) {
    Transform& group = signParent->GetTransform();
    // An empty group shows no sign, and a callback passed with it is not called.
    if (group.ChildCount() == 0) return {};
    const Ref<Transform> sign = group.Child(Random::Index(group.ChildCount()));
    const auto script = sign->GetComponent<Level5Script>();
    // Wrong signs stay in their group and can be drawn again in a later round, so the position is
    // set afresh at each draw.
    if (Level3SceneObjects[index]) sign->SetPosition(Level3SceneObjects[index]->GetTransform().Position());
    // This is the place outside the resting point. GoToStart replaces it with the resting place
    // when the slide begins.
    if (script) script->InitialPosition = sign->Position();
    if (!sign->ActiveSelf()) sign->SetActive(true);
    if (script) {
        Sequence slide = script->GoToStart();
        if (onComplete) slide.Then(this, [onComplete] { onComplete(); });
    }
    m_currentSignsDisplayedList.push_back(sign);
    return sign;
}

void Level5Controller::HideWrongSigns(Ref<Transform> keep) {
    for (const Ref<Transform>& sign : m_currentSignsDisplayedList) {
        if (sign && sign != keep) HideSign(sign);
    }
    // The list covers one round only. Entries left in it would be hidden again after the next
    // match.
    m_currentSignsDisplayedList.clear();
}

Sequence Level5Controller::HideSignSequence(Ref<Transform> sign) {
    Sequence away = Tweens::NewSequence(sign);
    // Both moves are measured from this one position: a sign at y = 2 goes down to 1 and then up
    // to 7, not to 6.
    const Vec3 from = sign->Position();
    away.Append(Tweens::Move(sign, from - Vec3(0, kDropAwayUnits, 0), kDropAwaySeconds).Easing(Ease::OutBack));
    away.Append(Tweens::Move(sign, from + Vec3(0, kFlyAwayUnits, 0), kFlyAwaySeconds));
    return away;
}

void Level5Controller::HideSign(Ref<Transform> sign) {
    HideSignSequence(sign).OnComplete(this, [sign] {
        if (sign) sign->SetActive(false);
    });
}

void Level5Controller::LaunchBump(Ref<SceneObject> itemParent) {
    if (!itemParent) return;
    for (const auto& item : itemParent->GetComponentsInChildren<CognaraDraggableItem>(Inactive::Include))
        item->LaunchBumpAnimation();
}

void Level5Controller::EndBump(Ref<SceneObject> itemParent) {
    if (!itemParent) return;
    for (const auto& item : itemParent->GetComponentsInChildren<CognaraDraggableItem>()) item->EndBumpAnimation();
}

void Level5Controller::LaunchBumpOnAllItems() {
    for (const Sign& group : Groups()) LaunchBump(group.sceneObject);
}

void Level5Controller::EndBumpOnAllItems() {
    for (const Sign& group : Groups()) EndBump(group.sceneObject);
}

void Level5Script::Describe(Type<Level5Script>& type) {
    using Self = Level5Script;
    type.Base<CognaraDraggableItem>();
    type.Field("level5Controller", &Self::level5Controller).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("dragScale", &Self::dragScale);
}
ENGINE_REGISTER(Level5Script);

// OnDropSucceeded clears the flag, and FollowUp sets it again on both of its ways out.
bool& Level5Script::MoveAllowed() { return State<Shared>().m_isMoveAllowed; }

CognaraDraggableItem::DragRules Level5Script::Rules() const {
    return {.dragScale = dragScale,
            .failSound = DragRules::FailSound::ScaleBackStarts,
            .quickKill = DragRules::QuickKill::Everything,
            .holdsReturn = false};
}

bool Level5Script::IsActive() { return ActiveInHierarchy() && Target && Target->ActiveInHierarchy(); }

Vec3 Level5Script::GetTarget() { return Target ? Target->GetTransform().Position() : Vec3(0); }

void Level5Script::OnEnable() {
    CognaraDraggableItem::OnEnable();
    // Signs are switched on and off from round to round, so the recognizer is made at each enable
    // and removed at each disable.
    MakeRecognizer(0);
    GetLowestZPosition();
    LaunchBumpAnimation();
}

void Level5Script::OnDisable() {
    CognaraDraggableItem::OnDisable();
    RemoveRecognizer();
}

void Level5Script::OnStart() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
}

Sequence Level5Script::GoToStart() {
    Transform& self = GetTransform();
    Sequence slide = Tweens::NewSequence(self);
    // The resting place is worked out when the tween starts, not when the sequence is built, so it
    // follows from where the sign stands at that moment.
    slide.Append(
        Tweens::Between(this, 0.f, 1.f, kSlideSeconds)
            .OnStart(this, [this] { InitialPosition = GetTransform().Position() - Vec3(kRestLeftUnits, 0, 0); })
            .OnValue(this, [this](float share) {
                // Both ends are derived from InitialPosition, which is fixed by now. Reading the
                // current position here would shift the path with each step.
                const Vec3 to = InitialPosition - Vec3(kOvershootUnits, 0, 0);
                const Vec3 from = InitialPosition + Vec3(kRestLeftUnits, 0, 0);
                GetTransform().SetPosition(from + (to - from) * share);
            }));
    slide.Append(Tweens::Between(this, 0.f, 1.f, kSettleSeconds).OnValue(this, [this](float share) {
        const Vec3 from = InitialPosition - Vec3(kOvershootUnits, 0, 0);
        GetTransform().SetPosition(from + (InitialPosition - from) * share);
    }));
    slide.Delay(kSlideDelay).Easing(Ease::OutSine);
    return slide;
}

Routine Level5Script::GoToSceneView() {
    co_await Seconds(kSlideDelay);
    GoToStart();
}

bool Level5Script::TestDrop() {
    // An inactive Target refuses the drop. FollowUp switches a target off after its round, so it
    // takes no more signs.
    return Target && Target->ActiveInHierarchy() && Distance2D(GetTransform().Position(), GetTarget()) < kDropUnits;
}

void Level5Script::SetGroupColliders(Ref<Transform> group, bool enabled) {
    if (!group) return;
    for (const Ref<Transform>& sign : group->Children()) {
        if (const auto collider = sign->GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
    }
}

void Level5Script::OnDropSucceeded() {
    Level5Controller& level = *level5Controller;
    MoveAllowed() = false;
    const float turn = RandomTurn();
    ForceOggSounds();
    Raise(disableTutorial);
    const Ref<Transform> burst = Target->GetTransform().Child(0);
    ItemMoves::FlyTo(*this, GetTarget(), 1, turn, m_startScale, level.jumpSound, level.unscaleSound)
        .OnComplete(this, [this, burst] {
            RemoveMovingItem();
            ItemMoves::PlayParticles(burst);
            level5Controller->rewardSound.Play();
        });
    // The sign is still in its group, so its own collider goes off along with those of the other
    // signs there.
    SetGroupColliders(GetTransform().Parent(), false);
    if (const auto outline = Target->GetComponent<SpriteRenderer>()) Tweens::Fade(outline, 0, kFadeSeconds);

    if (const Ref<SceneObject> car = level.CurrentCar()) {
        const Ref<Animator> animator = car->GetComponent<Animator>();
        // The animator is off during the hop so that it cannot move the car at the same time as
        // the tween. It comes back on, with its play flag set, when the hop ends; a car without an
        // animator hops but does not honk.
        if (animator) animator->SetEnabled(false);
        Transform& body = car->GetTransform();
        const SoundString honk = level.carSound;
        // The jump ends where it began, so the car hops on the spot.
        Tweens::Jump(body, body.Position(), kCarHop, 1, kCarHopSeconds)
            .Easing(Ease::InBack)
            .OnComplete(this, [animator, honk] {
                if (!animator) return;
                animator->SetEnabled(true);
                animator->SetBool(kPlay, true);
                honk.Play();
            });
    }
    level.SendEvent_CurrentActionFinished(true);
    // OnStart has announced the first action already. Counting from 0 with a maximum of 4, drops
    // one to three announce another and the fourth does not, so starts and finishes both come to
    // four.
    if (++level.numberOfEventsSent < level.maxNumberOfEvents) level.Event_StartNewAction();
    StartRoutine(FollowUp());
}

Routine Level5Script::FollowUp() {
    Level5Controller& level = *level5Controller;
    co_await Seconds(kHideOthersAfter);
    level.HideWrongSigns(GetTransform());
    // The group is kept for the collider step at the end, since the next line cuts the link to it.
    // Once detached, this sign cannot be drawn again.
    m_parent = GetTransform().Parent();
    GetTransform().SetParent({});

    co_await Seconds(kLeaveAfter);
    level.HideSignSequence(GetTransform());
    if (level.TargetSignsLeft() < kTargetsLeftToGoOn) {
        level.PlayEnding();
        // The early return skips the end of the routine, so the flag has to be restored here as
        // well.
        MoveAllowed() = true;
        co_return;
    }
    // From here on CurrentCar means the next car, whose animator is switched on. The hop in
    // OnDropSucceeded needed the old number.
    ++level.Level5Index;
    if (const Ref<SceneObject> car = level.CurrentCar()) {
        if (const auto animator = car->GetComponent<Animator>()) animator->SetEnabled(true);
    }
    Target->SetActive(false);
    Target->GetTransform().SetParent({});

    co_await Seconds(kNextAfter);
    // The tutorial event waits for the new signs to finish sliding in.
    level.GetRandomSigns([this] { Raise(enableTutorial); });
    LaunchBumpAnimationOnAll();
    // This sign is no longer a child of the group, so its own collider stays off while the others
    // come back.
    SetGroupColliders(m_parent, true);
    // No wait follows, so the remaining lines do not depend on the routine being resumed on an
    // inactive sign.
    SetActive(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    MoveAllowed() = true;
}

}  // namespace Cognara
