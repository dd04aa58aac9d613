/*
 * Deals ingredients into the scene one group at a time and throws each one that is dropped near
 * the cauldron into it. StartNewGame opens a random group; from then on the ingredients carry the
 * game themselves. A successful drop builds the throw, its end calls Landed, and Landed counts the
 * ingredient and takes it out of its group. The last to leave a group starts ActiveOtherAsync,
 * which opens another. Progress thus lives in two places: the children still left in the
 * hierarchy, and TotalCompleted on the controller.
 */
#include "worlds/cognara/levels/level12_controller.h"

#include "engine/math/random.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "framework/utilities/particle_lifetime_events.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kDropUnits = 1.5f;
constexpr float kAboveUnits = 2, kDropInSeconds = 0.5f;
constexpr float kColliderAfter = 1;
// The second half starts at kThrowHalf and lasts as long again, 0.375 + 0.375 = 0.75, so shrinking
// ends with the throw. Change the two together.
constexpr float kThrowSeconds = 0.75f, kThrowHalf = 0.375f, kThrowHeight = 1;
constexpr float kPieceStagger = 0.17f, kPieceArcUnits = 2.7f, kPieceSpread = 1.75f;
constexpr int kPieceOrderLift = 5;
constexpr float kPotPunch = 0.5f, kPotPunchSeconds = 1, kPotPunchElasticity = 0.3f;
constexpr int kPotPunchVibrato = 3;
constexpr float kNextGroupAfter = 1.25f;

// A random permutation of the three place indices, so that no two ingredients of a group share a
// place.
std::vector<int> ShuffledPlaces() {
    std::vector<int> places{0, 1, 2};
    QY::Functions::ListUtility::Shuffle(places);
    return places;
}

}  // namespace

void Level12Controller::Describe(Type<Level12Controller>& type) {
    using Self = Level12Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("Level12SceneObjects", &Self::Level12SceneObjects).Required();
    type.Field("StartPositions", &Self::StartPositions);
    type.Field("totalObjects", &Self::totalObjects);
    type.Field("TotalCompleted", &Self::TotalCompleted);
}
ENGINE_REGISTER(Level12Controller);

// The group is switched on before its ingredients are placed. With places {2, 0, 1}, child 0 drops
// to StartPositions[2] and child 1 to StartPositions[0]. An ingredient without a script or a place
// is skipped and stays where the scene has it.
void Level12Controller::StartNewGame() {
    Transform& groups = Level12SceneObjects->GetTransform();
    if (groups.ChildCount() == 0) return;
    const Ref<Transform> group = groups.Child(Random::Index(groups.ChildCount()));
    group->SetActive(true);
    const std::vector<int> places = ShuffledPlaces();
    for (int k = 0; k < 3 && k < group->ChildCount(); ++k) {
        const auto ingredient = group->Child(k)->GetComponent<Level12Script>();
        if (ingredient && StartPositions[places[k]])
            ingredient->GoToStart(StartPositions[places[k]]->GetTransform().Position());
    }
    CognaraDraggableItem::Raise(enableTutorial);
}

void Level12Script::Describe(Type<Level12Script>& type) {
    using Self = Level12Script;
    type.Base<CognaraDraggableItem>();
    type.Field("levelController", &Self::levelController).Required();
    type.Field("rewardParticles", &Self::rewardParticles).Required();
    type.Field("cauldronTarget", &Self::cauldronTarget).Required();
    type.Field("DragScale", &Self::DragScale);
}
ENGINE_REGISTER(Level12Script);

CognaraDraggableItem::DragRules Level12Script::Rules() const {
    return {.dragScale = DragScale,
            .failSound = DragRules::FailSound::MoveBackEnds,
            .quickKill = DragRules::QuickKill::Nothing,
            .endsOnlySiblingsBump = true,
            .enableTutorialAfterFail = true};
}

void Level12Script::OnEnable() {
    CognaraDraggableItem::OnEnable();
    GetLowestZPosition();
}

void Level12Script::OnStart() {
    SampleSceneObjects = levelController->StartPositions;
    MakeRecognizer(waitTime);
    m_parent = GetTransform().Parent();
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    // The collider stays off for one second, longer than the half-second drop-in, so the
    // ingredient comes to rest before the collider is back.
    if (const auto collider = GetComponent<CircleCollider>()) collider->SetEnabled(false);
    StartRoutine(EnableColliderAfterTime());
    LaunchBumpAnimation();
}

// The fall starts straight above the target, but two units over the ingredient's own height: from
// y 1 to a target at (3, -2) it starts at (3, 3). initialposition is set at once, not on landing,
// so GetStartPosition and RestingPlace give the final place even during the fall.
void Level12Script::GoToStart(Vec3 targetPosition) {
    Transform& self = GetTransform();
    self.SetPosition(Vec3(targetPosition.x, self.Position().y + kAboveUnits, 0));
    initialposition = targetPosition;
    Tweens::Move(self, targetPosition, kDropInSeconds).Easing(Ease::OutBack);
}

Routine Level12Script::EnableColliderAfterTime() {
    co_await Seconds(kColliderAfter);
    // Only for an ingredient that GoToStart did not place: it takes the spot where it stands as
    // its home.
    if (!initialposition) initialposition = GetTransform().Position();
    if (const auto collider = GetComponent<CircleCollider>()) collider->SetEnabled(true);
}

bool Level12Script::TestDrop() {
    return cauldronTarget && cauldronTarget->ActiveInHierarchy() &&
           Distance2D(GetTransform().Position(), cauldronTarget->Position()) < kDropUnits;
}

// Starts the throw only; counting waits for Landed, once the whole sequence is over. TestDrop has
// already made sure that cauldronTarget exists.
void Level12Script::OnDropSucceeded() {
    Level12Controller& level = *levelController;
    RemoveListeners();
    Transform& self = GetTransform();
    Sequence throwIn = Tweens::NewSequence(this);
    // One turn for the whole throw, so all pieces spin alike.
    const float turn = RandomTurn();
    ForceOggSounds();
    Raise(disableTutorial);
    const Vec3 pot = cauldronTarget->Position();
    const int pieces = self.ChildCount();
    if (pieces == 0) {
        const SoundString unscale = level.unscaleSound;
        throwIn.Append(
            Tweens::Jump(self, pot, kThrowHeight, 1, kThrowSeconds).OnStart(this, [unscale] { unscale.Play(); }));
        throwIn.Insert(kThrowHalf, Tweens::Move(self, pot, kThrowHalf).Easing(Ease::InSine));
        throwIn.Insert(kThrowHalf, Tweens::Scale(self, 0, kThrowHalf).Easing(Ease::OutSine));
        throwIn.Insert(0, Tweens::RotateBy(self, Vec3(0, 0, turn), kThrowSeconds).Easing(Ease::InOutSine));
    } else {
        level.unscaleSound.Play();
        for (int i = 0; i < pieces; ++i) {
            const Ref<Transform> piece = self.Child(i);
            // Piece i lands at the first child of the cauldron's child i, or at that child itself
            // if it has none. A piece beyond the cauldron's children falls back to the cauldron
            // and so to the cauldron's own first child: with two children, piece 2 lands at child
            // 0.
            const Ref<Transform> landingSpot =
                i < cauldronTarget->ChildCount() ? cauldronTarget->Child(i) : cauldronTarget;
            const Ref<Transform> landingPoint = landingSpot->ChildCount() > 0 ? landingSpot->Child(0) : landingSpot;
            const Vec3 landing = landingPoint->Position();
            float x = landing.x;
            // The first piece swings out to the left and the last to the right; a single piece
            // goes straight up.
            if (pieces >= 2 && i == 0) x -= kPieceSpread;
            if (pieces >= 2 && i == pieces - 1) x += kPieceSpread;
            if (const auto picture = piece->GetComponent<SpriteRenderer>()) picture->order += i + kPieceOrderLift;
            // Piece 1 sets off at 0.17 s, turns down at 0.545 s and is gone at 0.92 s. With three
            // pieces the sequence, and so the call to Landed, ends at 0.34 + 0.75 = 1.09 s.
            const float start = static_cast<float>(i) * kPieceStagger;
            throwIn.Insert(start, Tweens::Move(piece, Vec3(x, landing.y + kPieceArcUnits, landing.z), kThrowSeconds));
            throwIn.Insert(start + kThrowHalf, Tweens::Move(piece, landing, kThrowHalf).Easing(Ease::InOutSine));
            throwIn.Insert(start + kThrowHalf, Tweens::Scale(piece, 0, kThrowHalf).Easing(Ease::OutSine));
            throwIn.Insert(start, Tweens::RotateBy(piece, Vec3(0, 0, turn), kThrowSeconds).Easing(Ease::InOutSine));
        }
    }
    throwIn.OnComplete(this, [this] { Landed(); });
}

void Level12Script::PlayReward() {
    if (rewardParticles && !rewardParticles->IsPlaying()) rewardParticles->Play();
    levelController->rewardSound.Play();
}

void Level12Script::Landed() {
    Level12Controller& level = *levelController;
    RemoveMovingItem();
    Tweens::PunchScale(cauldronTarget, Vec3(kPotPunch, kPotPunch, 0), kPotPunchSeconds, kPotPunchVibrato,
                       kPotPunchElasticity);
    level.SendEvent_CurrentActionFinished(true);
    // Counted before the test: with a total of 12, the twelfth ingredient fails it and goes on to
    // the ending below.
    if (++level.TotalCompleted < level.totalObjects) {
        PlayReward();
        level.Event_StartNewAction();
        const Ref<Transform> group = GetTransform().Parent();
        // Leaving the group first makes its child count the number still to be thrown. It also
        // makes IsActive false for this ingredient.
        GetTransform().SetParent({});
        if (group && group->ChildCount() > 0) {
            Raise(enableTutorial);
            LaunchBumpAnimationOnAll();
            SetActive(false);
            return;
        }
        if (group) {
            // The root is noted before the group is detached, since the next group is picked from
            // the root's children. A detached group can't be picked again.
            m_rootParent = group->Parent();
            group->SetParent({});
            group->SetActive(false);
        }
        // This ingredient has left the group, so switching the group off does not touch it; it
        // stays on until the routine's last line.
        StartRoutine(ActiveOtherAsync());
        return;
    }
    Raise(disableTutorial);
    // Only the pieces are hidden. The ingredient holds the watcher, so it stays on until the
    // callback has played the ending.
    for (const Ref<Transform>& piece : GetTransform().Children()) piece->SetActive(false);
    const Ref<Transform> group = GetTransform().Parent();
    const Ref<Transform> root = group ? group->Parent() : nullptr;
    const auto watcher = GetOrAddComponent<QY::ParticleLifetimeEvents>();
    watcher->SetParticleSystem(rewardParticles);
    watcher->ParticleDied.Add(this, [this, root] {
        levelController->PlayEnding();
        if (root) root->SetActive(false);
        SetActive(false);
    });
    // The end waits for a particle of this burst to die, so the burst starts afresh even if one is still showing.
    if (rewardParticles) {
        rewardParticles->StopAndClear();
        rewardParticles->Play();
    }
    level.rewardSound.Play();
}

Routine Level12Script::ActiveOtherAsync() {
    co_await Seconds(kNextGroupAfter);
    // With no group left nothing is dealt, but the tutorial event is still raised and this
    // ingredient still goes.
    if (m_rootParent && m_rootParent->ChildCount() > 0) {
        const Ref<Transform> group = m_rootParent->Child(Random::Index(m_rootParent->ChildCount()));
        group->SetActive(true);
        const std::vector<int> places = ShuffledPlaces();
        for (int k = 0; k < 3 && k < group->ChildCount(); ++k) {
            const auto ingredient = group->Child(k)->GetComponent<Level12Script>();
            if (ingredient && SampleSceneObjects[places[k]])
                ingredient->GoToStart(SampleSceneObjects[places[k]]->GetTransform().Position());
        }
    }
    Raise(enableTutorial);
    SetActive(false);
}

}  // namespace Cognara
