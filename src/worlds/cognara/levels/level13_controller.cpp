/*
 * Offers three road pieces for one open gap and, when the fitting one is dropped there, sends the
 * waiting car on and sets up the next gap. The controller deals only the first round; after that
 * the piece just placed runs the chain from flight to car to ActiveOther. The order of children
 * under the two parents is what pairs pieces with gaps, so code that moves them must keep both
 * lists in step. Level5Index on the controller tells which car is next and when to end.
 */
#include "worlds/cognara/levels/level13_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kDropUnits = 1.2f;
constexpr float kEntryDelay = 1, kEntrySeconds = 1;
constexpr float kAwayDownUnits = 1, kAwayUpUnits = 5, kAwaySeconds = 1;
constexpr float kCarHop = 1.1f, kCarHopSeconds = 1;
constexpr float kBlinkAfter = 0.7f, kBlinkSeconds = 0.5f, kNextAfter = 1.2f, kRefillAfter = 1;
constexpr int kLastCar = 3;
constexpr char kPlay[] = "play";

Ref<SceneObject> FindCar(int number) { return SceneObject::Find("Car" + std::to_string(number)); }

// Alpha goes to zero before the object is switched on, so it doesn't show at full strength first.
// An object without a sprite just appears.
void FadeIn(const Ref<Transform>& object) {
    const auto picture = object->GetComponent<SpriteRenderer>();
    if (picture) picture->SetAlpha(0);
    object->SetActive(true);
    if (picture) Tweens::Fade(picture, 1, kFadeInSeconds);
}

// Moves the piece in x and y and keeps its own depth. targetTween may be set after the piece is
// switched on, because GoToStart reads it only after its delay of one second. A missing rest
// leaves the former one in force.
void SetPlace(const Ref<Transform>& piece, const Ref<SceneObject>& place, const Ref<SceneObject>& rest) {
    if (place) piece->SetPosition(Vec3(Vec2(place->GetTransform().Position()), piece->Position().z));
    if (const auto script = piece->GetComponent<Level13Script>(); script && rest)
        script->targetTween = rest->GetTransform();
}

}  // namespace

void Level13Controller::Describe(Type<Level13Controller>& type) {
    using Self = Level13Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("missingRoadPartsParent", &Self::missingRoadPartsParent).Required();
    type.Field("roadPartsParent", &Self::roadPartsParent).Required();
    type.Field("Level1SceneObjects", &Self::Level1SceneObjects);
    type.Field("Level3SceneObjects", &Self::Level3SceneObjects);
    type.Field("maxNumberOfEvents", &Self::maxNumberOfEvents);
    type.Field("numberOfEventsSent", &Self::numberOfEventsSent);
    type.Field("Level5Index", &Self::Level5Index);
    type.Field("carSound", &Self::carSound);
}
ENGINE_REGISTER(Level13Controller);

std::array<int, 2> Level13Controller::OtherPlaces(int fitting) {
    switch (fitting) {
        case 0:
            return {1, 2};
        case 1:
            return {0, 2};
        case 2:
            return {1, 0};
        default:
            return {0, 0};
    }
}

// Opens one gap at random. StartNewGame finds it again by looking for the first active one, so the
// others must be off in the scene.
void Level13Controller::OnStart() {
    Transform& gaps = missingRoadPartsParent->GetTransform();
    if (gaps.ChildCount() > 0) gaps.Child(Random::Index(gaps.ChildCount()))->SetActive(true);
    Event_StartNewAction();
}

void Level13Controller::StartNewGame() {
    Transform& gaps = missingRoadPartsParent->GetTransform();
    Transform& pieces = roadPartsParent->GetTransform();
    int k = 0;
    while (k < gaps.ChildCount() && !gaps.Child(k)->ActiveSelf()) ++k;
    // With no gap open, k ends at the number of gaps; with as many pieces as gaps, say four of
    // each, that is 4 >= 4 and nothing is dealt.
    if (k >= pieces.ChildCount() || Level1SceneObjects.empty()) return;
    const Ref<Transform> fitting = pieces.Child(k);
    FadeIn(fitting);
    const int c = Random::Index(Level1SceneObjects.size());
    const auto rest = [this](int place) {
        return place < static_cast<int>(Level3SceneObjects.size()) ? Level3SceneObjects[place] : nullptr;
    };
    SetPlace(fitting, Level1SceneObjects[c], rest(c));
    // The fitting piece becomes child 0, which is why the other two are taken from children 1 and
    // 2. If k is 2, the order 0, 1, 2, 3 turns into 2, 0, 1, 3.
    fitting->SetAsFirstSibling();
    const std::array<int, 2> others = OtherPlaces(c);
    for (int i = 0; i < 2 && i + 1 < pieces.ChildCount(); ++i) {
        const Ref<Transform> piece = pieces.Child(i + 1);
        // With fewer than three places the index is held to the last one: for c = 0 and two
        // places, the pair {1, 2} becomes 1 and 1.
        const int place = std::min(others[i], static_cast<int>(Level1SceneObjects.size()) - 1);
        piece->SetActive(true);
        SetPlace(piece, Level1SceneObjects[place], rest(place));
    }
    CognaraDraggableItem::Raise(enableTutorial);
}

void Level13Script::Describe(Type<Level13Script>& type) {
    using Self = Level13Script;
    type.Base<CognaraDraggableItem>();
    type.Field("levelController", &Self::levelController).Required();
    type.Field("Target", &Self::Target).Required();
    type.Field("Target2", &Self::Target2).Required();
    type.Field("targetTween", &Self::targetTween);
    type.Field("DragScale", &Self::DragScale);
    type.Field("localscale", &Self::localscale);
}
ENGINE_REGISTER(Level13Script);

CognaraDraggableItem::DragRules Level13Script::Rules() const {
    return {.dragScale = DragScale,
            .failSound = DragRules::FailSound::ScaleBackStarts,
            .quickKill = DragRules::QuickKill::Everything,
            .enableTutorialAfterFail = true};
}

Vec3 Level13Script::GetStartPosition() { return targetTween ? targetTween->Position() : GetTransform().Position(); }
Vec3 Level13Script::GetTarget() { return Target ? Target->GetTransform().Position() : Vec3(0); }

void Level13Script::OnStart() {
    // Kept because ActiveOther takes the piece out of this parent for a while and has to put it
    // back.
    m_localParent = GetTransform().Parent();
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    LaunchBumpAnimation();
}

// Pieces are switched off and on between rounds, so each return makes a new recognizer, plays the
// entry again and turns back on the collider that OnDropSucceeded turned off.
void Level13Script::OnEnable() {
    CognaraDraggableItem::OnEnable();
    if (!IsBalloon()) {
        MakeRecognizer(waitTime);
        StartRoutine(GoToStart());
        if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(true);
    }
    GetLowestZPosition();
}

void Level13Script::OnDisable() {
    CognaraDraggableItem::OnDisable();
    RemoveRecognizer();
}

Routine Level13Script::GoToStart() {
    // The resting place counts as unset until the move is over, about two seconds in: one of
    // waiting and one of moving. Without a targetTween it stays unset.
    m_restingPlaceSet = false;
    co_await Seconds(kEntryDelay);
    if (!targetTween) co_return;
    Transform& self = GetTransform();
    Tweens::Move(self, Vec3(Vec2(targetTween->Position()), self.Position().z), kEntrySeconds)
        .Easing(Ease::OutBack)
        .OnComplete(this, [this] {
            m_initialPosition = GetTransform().Position();
            m_restingPlaceSet = true;
        });
}

// GetTarget gives the origin when there is no Target, so that is ruled out first. An inactive gap
// accepts nothing, which keeps out pieces whose gap is already mended.
bool Level13Script::TestDrop() {
    return Target && Target->ActiveInHierarchy() && Distance2D(GetTransform().Position(), GetTarget()) < kDropUnits;
}

void Level13Script::OnDropSucceeded() {
    Level13Controller& level = *levelController;
    ForceOggSounds();
    level.SendEvent_CurrentActionFinished(true);
    // The round is counted at the drop, before the flight. With a maximum of 4, the fourth drop
    // gives 4 < 4 and starts no further action.
    if (++level.numberOfEventsSent < level.maxNumberOfEvents) level.Event_StartNewAction();
    if (m_localParent) {
        // Every piece loses its collider, not just this one, until OnEnable gives it back in the
        // next round.
        for (const Ref<Transform>& piece : m_localParent->Children()) {
            if (const auto collider = piece->GetComponent<BoxCollider>()) collider->SetEnabled(false);
        }
    }
    Raise(disableTutorial);
    const Vec3 point(Vec2(GetTarget()), m_initialPosition.z);
    ItemMoves::FlyTo(*this, point, 1, 0, Target->GetTransform().WorldScale(), level.jumpSound, level.unscaleSound)
        .OnComplete(this, [this] {
            Level13Controller& level = *levelController;
            RemoveMovingItem();
            // Only the picture is hidden. The object itself stays on, as it still has the delayed
            // calls and ActiveOther to run.
            if (spriteRenderer) spriteRenderer->SetEnabled(false);
            Target2->SetActive(true);
            ItemMoves::PlayParticles(Target2->GetTransform().Child(0));
            level.rewardSound.Play();
            Target->SetActive(false);
            if (m_localParent) {
                for (const Ref<Transform>& piece : m_localParent->Children()) {
                    if (!piece->ActiveInHierarchy() || piece.Get() == &GetTransform()) continue;
                    // Both moves are measured from the same starting point: a piece at y 0 dips to
                    // -1 and then rises to 5, not to 4.
                    const Vec3 from = piece->Position();
                    Sequence away = Tweens::NewSequence(piece);
                    away.Append(Tweens::Move(piece, from - Vec3(0, kAwayDownUnits, 0), kAwaySeconds));
                    away.Append(Tweens::Move(piece, from + Vec3(0, kAwayUpUnits, 0), kAwaySeconds));
                    away.Easing(Ease::OutBack);
                }
            }
            ActivateOtherAfterTime(FindCar(level.Level5Index), 0);
        });
}

// After the hop come the animation and the sound, then the fade at 0.7 s and ActiveOther at 1.2 s.
// The first fade lasts 0.5 s, so the mended stretch reaches zero just as ActiveOther switches it
// off.
void Level13Script::ActivateOtherAfterTime(Ref<SceneObject> car, float time) {
    CallAfter(time, [this, car] {
        const SoundString honk = levelController->carSound;
        const auto drive = [this, car, honk] {
            if (car) {
                if (const auto animator = car->GetComponent<Animator>()) {
                    animator->SetEnabled(true);
                    animator->SetBool(kPlay, true);
                }
            }
            honk.Play();
            CallAfter(kBlinkAfter, [this] {
                const auto stretch = Target2->GetComponent<SpriteRenderer>();
                if (!stretch) return Target2->SetActive(false);
                Tweens::Fade(stretch, 0, kBlinkSeconds).Loops(2, Loop::Yoyo).OnComplete(this, [this] {
                    Target2->SetActive(false);
                });
            });
            CallAfter(kNextAfter, [this] { StartRoutine(ActiveOther()); });
        };
        // Without a car there is no hop, but the rest of the chain still runs, so the level goes
        // on.
        if (!car) return drive();
        // The animator is off while the hop moves the car; drive turns it on again.
        if (const auto animator = car->GetComponent<Animator>()) animator->SetEnabled(false);
        Transform& body = car->GetTransform();
        Tweens::Jump(body, body.Position(), kCarHop, 1, kCarHopSeconds).Easing(Ease::InBack).OnComplete(this, drive);
    });
}

Routine Level13Script::ActiveOther() {
    Level13Controller& level = *levelController;
    Target2->SetActive(false);
    // Cars are numbered from 0, so index 3 is the fourth and last.
    if (level.Level5Index >= kLastCar) {
        level.PlayEnding();
        co_return;
    }
    ++level.Level5Index;
    // Out of the parent, this piece is neither switched off by the loop below nor dealt again in
    // the coming round.
    GetTransform().SetParent({});
    if (m_localParent) {
        // All pieces go off first, so that switching some back on runs OnEnable and with it the
        // entry.
        for (const Ref<Transform>& piece : m_localParent->Children()) piece->SetActive(false);
    }
    co_await Seconds(kRefillAfter);
    for (int i = 0; m_localParent && i < 3 && i < m_localParent->ChildCount(); ++i) {
        const Ref<Transform> piece = m_localParent->Child(i);
        const auto rest = i < static_cast<int>(level.Level3SceneObjects.size()) ? level.Level3SceneObjects[i] : nullptr;
        if (i < static_cast<int>(level.Level1SceneObjects.size())) SetPlace(piece, level.Level1SceneObjects[i], rest);
        const auto script = piece->GetComponent<CognaraDraggableItem>();
        if (script) script->EndBumpAnimation();
        piece->SetActive(true);
        if (script) script->LaunchBumpAnimation();
    }
    if (const Ref<SceneObject> car = FindCar(level.Level5Index)) {
        if (const auto animator = car->GetComponent<Animator>()) animator->SetEnabled(true);
    }
    const Ref<Transform> gaps = Target->GetTransform().Parent();
    // The mended gap leaves its list as the used piece left its own, so child 0 of both still
    // belong together. If piece 2 was used first, pieces and gaps both read 0, 1, 3, and piece 0
    // is among those dealt for gap 0.
    Target->GetTransform().SetParent({});
    if (gaps && gaps->ChildCount() > 0) FadeIn(gaps->Child(0));
    GetTransform().SetParent(m_localParent);
    // At the end of the list it can't upset that pairing. It comes back in later rounds as one of
    // the wrong pieces.
    GetTransform().SetAsLastSibling();
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    Raise(level.enableTutorial);
    SetActive(false);
}

}  // namespace Cognara
