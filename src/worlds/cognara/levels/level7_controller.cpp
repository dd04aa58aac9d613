/*
 * Runs a car-building game, one car at a time. FadeOutRandomCar picks an outline, fades it in and
 * sends the matching pieces to shuffled slots; a piece dropped in its dragArea flies to its
 * Target, and GoodMoveCounter counts the landings. The piece that lands fourth takes over: it
 * detaches the finished outline, starts its bounce and drive, and then either ends the level or
 * asks the controller for another car. Outlines and pieces are paired by child index alone, so
 * both groups have to be reordered and emptied alike.
 */
#include "worlds/cognara/levels/level7_controller.h"

#include <set>

#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "worlds/cognara/core/cognara_tutorial.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kFadeSeconds = 0.7f;
constexpr int kPieces = 4;
constexpr int kHintRefreshFrames = 30;
constexpr float kEntrySeconds = 1, kEntryDelay = 0.75f, kEntryStagger = 0.2f, kEntryOvershoot = 2.2f;
constexpr float kHop = 0.4f;
constexpr float kBuiltPunch = 0.15f, kDriveAfter = 1, kDriveUnits = 5, kDriveSeconds = 2, kNextCarAfter = 2;

}  // namespace

void Level7Controller::Describe(Type<Level7Controller>& type) {
    using Self = Level7Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("targetsGroup", &Self::targetsGroup).Required();
    type.Field("carPiecesGroup", &Self::carPiecesGroup).Required();
    type.Field("startsPosition", &Self::startsPosition);
    type.Field("slotsPosition", &Self::slotsPosition);
    type.Field("maxNumberOfEvents", &Self::maxNumberOfEvents);
    type.Field("numberOfEventsSent", &Self::numberOfEventsSent);
    type.Field("GoodMoveCounter", &Self::GoodMoveCounter);
}
ENGINE_REGISTER(Level7Controller);

void Level7Controller::Update() {
    if (++count < kHintRefreshFrames) return;
    count = 0;
    if (const auto hint = tutorialController.As<CognaraTutorial>()) hint->SetCognaraTutorialPositions();
}

// Despite the name, the outline's picture goes from alpha 0 up to 1. With no outline left, nothing
// happens and onComplete is not called.
void Level7Controller::FadeOutRandomCar(std::function<void()> onComplete) {
    if (targetsGroup->ChildCount() == 0) return;
    const int r = Random::Index(targetsGroup->ChildCount());
    const Ref<Transform> outline = targetsGroup->Child(r);
    const auto picture = outline->GetComponent<SpriteRenderer>();
    if (picture) picture->SetAlpha(0);
    outline->SetActive(true);
    outline->SetAsFirstSibling();
    Tween fade = picture ? Tweens::Fade(picture, 1, kFadeSeconds) : Tweens::Between(this, 0.f, 1.f, kFadeSeconds);
    fade.OnComplete(this, [this, r, onComplete] {
        if (r >= carPiecesGroup->ChildCount()) return;
        // The outline has already moved to the front of its group but the pieces have not, so r
        // still finds them; moving them to the front below brings the two orders together again.
        // With r = 1, A B C becomes B A C in both.
        const Ref<Transform> pieces = carPiecesGroup->Child(r);
        pieces->SetActive(true);
        // Four different places, drawn again until no two agree.
        std::array<int, kPieces> order{};
        // Of the 256 possible draws 24 have no repeat, so with even chances this takes about
        // eleven passes on average.
        do {
            for (int& place : order) place = Random::Index(kPieces);
        } while (std::set<int>(order.begin(), order.end()).size() < kPieces);
        for (int k = 0; k < kPieces && k < pieces->ChildCount(); ++k) {
            const auto piece = pieces->Child(k)->GetComponent<Level7Script>();
            if (!piece) continue;
            if (startsPosition[order[k]]) piece->GetTransform().SetPosition(startsPosition[order[k]]->Position());
            piece->targetTween = slotsPosition[order[k]];
            // Later siblings start later, so the fourth piece arrives last and carries the
            // callback: its delay is 0.75 + 0.2 * 3 = 1.35 seconds, and it arrives after 2.35.
            piece->GoToStart(k == kPieces - 1 ? onComplete : std::function<void()>());
        }
        CognaraDraggableItem::Raise(enableTutorial);
        pieces->SetAsFirstSibling();
    });
}

void Level7Script::Describe(Type<Level7Script>& type) {
    using Self = Level7Script;
    type.Base<CognaraDraggableItem>();
    type.Field("levelController", &Self::levelController).Required();
    type.Field("dragArea", &Self::dragArea).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("DragScale", &Self::DragScale);
}
ENGINE_REGISTER(Level7Script);

CognaraDraggableItem::DragRules Level7Script::Rules() const {
    return {.dragScale = DragScale,
            .failSound = DragRules::FailSound::ScaleBackEnds,
            .quickKill = DragRules::QuickKill::Everything,
            .enableTutorialAfterFail = true};
}

Vec3 Level7Script::GetTarget() { return dragArea ? dragArea->GetTransform().Position() : Vec3(0); }

void Level7Script::OnStart() {
    MakeRecognizer(waitTime);
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    GetLowestZPosition();
    LaunchBumpAnimation();
}

void Level7Script::GoToStart(std::function<void()> onComplete) {
    if (!targetTween) return;
    const Vec3 rest = targetTween->GetTransform().Position();
    // Set before the move starts, so a piece still on its way already reports its final resting
    // place.
    m_initialPosition = Vec3(Vec2(rest), 0);
    const float delay = kEntryDelay + kEntryStagger * static_cast<float>(GetTransform().SiblingIndex());
    Tweens::Move(GetTransform(), m_initialPosition, kEntrySeconds)
        .Easing(Ease::OutBack, kEntryOvershoot)
        .Delay(delay)
        .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
        });
}

void Level7Script::OnDropSucceeded() {
    Level7Controller& level = *levelController;
    EndBumpAnimation();
    Raise(disableTutorial);
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    if (++level.numberOfEventsSent < level.maxNumberOfEvents) level.Event_StartNewAction();
    Transform& place = Target->GetTransform();
    const Vec3 point(Vec2(place.Position()), GetTransform().Position().z);
    ItemMoves::FlyTo(*this, point, kHop, RandomTurn(), place.WorldScale(), level.jumpSound, level.unscaleSound)
        .OnComplete(this, [this] {
            Level7Controller& level = *levelController;
            RemoveMovingItem();
            ItemMoves::PlayParticles(Target->GetTransform().Child(0));
            level.rewardSound.Play();
            LaunchBumpAnimationOnAll();
            // The first three pieces to land switch themselves off. The fourth hides only its
            // picture, because its object still has to run the routines below.
            if (++level.GoodMoveCounter > 3) {
                if (spriteRenderer) spriteRenderer->SetEnabled(false);
                level.GoodMoveCounter = 0;
                const Ref<Transform> outline = Target->GetTransform().Parent();
                const Ref<Transform> pieces = GetTransform().Parent();
                Parent = level.targetsGroup;
                StartRoutine(waitanimation(outline));
                // Detached before the children are counted: if this was the last outline, the
                // count is now 0 and the level ends.
                if (outline) outline->SetParent({});
                if (Parent->ChildCount() == 0) {
                    level.PlayEnding();
                    SetActive(false);
                } else {
                    StartRoutine(startAnimation(outline, pieces));
                }
            } else {
                SetActive(false);
                Raise(enableTutorial);
            }
            if (const auto onCar = Target->GetComponent<SpriteRenderer>()) onCar->SetEnabled(true);
        });
    // Runs as soon as the flight is set up, not after the landing, so the piece has no enabled
    // collider in the air.
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
}

Routine Level7Script::waitanimation(Ref<Transform> car) {
    if (!car) co_return;
    ItemMoves::Punch(*car, kBuiltPunch);
    co_await Seconds(kDriveAfter);
    if (car) Tweens::Move(car, car->Position() + Vec3(kDriveUnits, 0, 0), kDriveSeconds).Easing(Ease::InQuad);
}

// Waits side by side with waitanimation: the drive begins after 1 second, and after 2 the car is
// switched off and the next one is fetched.
Routine Level7Script::startAnimation(Ref<Transform> car, Ref<Transform> pieces) {
    co_await Seconds(kNextCarAfter);
    if (car) car->SetActive(false);
    // The pieces must leave their group before the next pick, as the outline did at the landing;
    // otherwise one index would stand for two different cars.
    if (pieces) pieces->SetParent({});
    levelController->FadeOutRandomCar([this] {
        Raise(enableTutorial);
        SetActive(false);
    });
}

}  // namespace Cognara
