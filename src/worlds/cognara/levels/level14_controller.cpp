/*
 * Runs rounds in which the child taps the apples that have the bird's colour and the bird flies
 * over to eat them. The controller paints bird and apples and keeps the two counters; each apple
 * judges its own tap by comparing colours. A wrong apple falls, a right one calls the bird, and
 * when the last right one is eaten, that apple shrinks the whole tree and asks the controller for
 * another round or the ending. CurrentGoodApplesCount and GoodTouchCount hold for one round and
 * must be zero before the apples are painted.
 */
#include "worlds/cognara/levels/level14_controller.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/levels/item_moves.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kBounceStagger = 0.18f;
constexpr float kBounceSeconds = 1, kUnBounceSeconds = 1, kUnScaleSeconds = 0.7f;
// So short a hold that a plain tap passes for a long press.
constexpr float kTapHold = 0.01f;
constexpr float kPunch = 0.3f, kPunchSeconds = 1;
constexpr float kEatAt = 0.2f, kJumpAt = 0.8f;  // shares of the beak's opening and closing

Ref<SpriteRenderer> Picture(const Ref<SceneObject>& part) {
    return part ? part->GetComponent<SpriteRenderer>() : nullptr;
}

void Paint(const Ref<SceneObject>& part, Color color) {
    if (const auto picture = Picture(part)) picture->SetColor(color);
}

}  // namespace

void Level14Controller::Describe(Type<Level14Controller>& type) {
    using Self = Level14Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("disableTutorial", &Self::disableTutorial);
    type.Field("BirdBody", &Self::BirdBody).Required();
    type.Field("BirdWing", &Self::BirdWing).Required();
    type.Field("BirdTopWink", &Self::BirdTopWink);
    type.Field("BirdBottomWink", &Self::BirdBottomWink);
    type.Field("BirdThought", &Self::BirdThought);
    type.Field("level14Sprite", &Self::level14Sprite);
    type.Field("Level14Apples", &Self::Level14Apples);
    type.Field("bird", &Self::bird).Required();
    type.Field("fallAppleSound", &Self::fallAppleSound);
    type.Field("birdgamecolors", &Self::birdgamecolors);
    type.Field("birdwingcolors", &Self::birdwingcolors);
    type.Field("maxIterationCount", &Self::maxIterationCount);
    type.Field("maxGoodAppleCount", &Self::maxGoodAppleCount);
    type.Field("CurrentGoodApplesCount", &Self::CurrentGoodApplesCount);
    type.Field("GoodTouchCount", &Self::GoodTouchCount);
    type.Field("IterationCount", &Self::IterationCount);
    type.Operation("ResetLevelState", &Self::ResetLevelState);
}
ENGINE_REGISTER(Level14Controller);

// Read back from the painted body rather than stored, so the bird's colour has a single source.
Color Level14Controller::BirdColor() const {
    const auto picture = Picture(BirdBody);
    return picture ? picture->color : Color();
}

void Level14Controller::StartNewGame() {
    CognaraDraggableItem::Raise(disableTutorial);
    // The first round has just one right apple, and the others share one colour;
    // LaunchNewIteration allows up to maxGoodAppleCount. This and the counters must be set before
    // the painting, which reads them.
    m_maxGoodAppleCountForCurrentIteration = 1;
    CurrentGoodApplesCount = GoodTouchCount = 0;
    SetRandomColorForBirdAndApples(true);
    CognaraDraggableItem::Raise(enableTutorial);
    float delay = 0;
    for (size_t i = 0; i < Level14Apples.size(); ++i) {
        const auto apple = Level14Apples[i] ? Level14Apples[i]->GetComponent<Level14Script>() : nullptr;
        if (!apple) {
            Log::Error("Be careful. Apple {0} without proper components or null!", i);
            continue;
        }
        m_level14Scripts.push_back(apple);
        // The recognizer is made now, without waiting for the bounce to finish; the call at the
        // end of the bounce then finds it in place.
        apple->AssignReferences();
        apple->Bounce(apple->GetTransform(), delay);
        // Grows only for apples that do bounce: if apple 1 is missing, apple 2 starts at 0.18 s
        // and no gap is heard or seen.
        delay += kBounceStagger;
    }
    ++IterationCount;
}

void Level14Controller::ResetLevelState() { CurrentGoodApplesCount = GoodTouchCount = 0; }

// Returns true if another round was dealt and false if the ending was started; EndIteration brings
// the bird back only on true. IterationCount counts rounds begun, so with a maximum of 4 the call
// after the fourth round ends the level.
bool Level14Controller::LaunchNewIteration() {
    SendEvent_CurrentActionFinished(true);
    if (IterationCount < maxIterationCount) {
        Event_StartNewAction();
        CurrentGoodApplesCount = GoodTouchCount = 0;
        m_maxGoodAppleCountForCurrentIteration = maxGoodAppleCount;
        SetRandomColorForBirdAndApples(false);
        ++IterationCount;
        return true;
    }
    if (!Level14Apples.empty() && Level14Apples[0]) {
        if (const Ref<Transform> tree = Level14Apples[0]->GetTransform().Parent()) tree->SetActive(false);
    }
    if (bird) bird->SetActive(false);
    if (level14Sprite) level14Sprite->SetActive(false);
    PlayEnding();
    return false;
}

void Level14Controller::SetRandomColorForBirdAndApples(bool uniqueRandomColorForOtherApples) {
    if (birdgamecolors.empty()) return;
    // Every colour has been the bird's once: a palette shorter than the level's rounds starts over rather than hang.
    if (m_previousRandomColorIndexList.size() >= birdgamecolors.size()) m_previousRandomColorIndexList.clear();
    int index = 0;
    // Draws until it hits an index not yet used. The clearing above leaves at least one free, so
    // the loop can end. With three colours, the fourth round starts a new cycle and may repeat the
    // third round's colour.
    do index = Random::Index(birdgamecolors.size());
    while (std::find(m_previousRandomColorIndexList.begin(), m_previousRandomColorIndexList.end(), index) !=
           m_previousRandomColorIndexList.end());
    m_previousRandomColorIndexList.push_back(index);
    const Color bodyColor = birdgamecolors[index];
    // Wing colours go by the same index as body colours; where the list is too short, the wing
    // takes the body's colour.
    const Color wingColor = index < static_cast<int>(birdwingcolors.size()) ? birdwingcolors[index] : bodyColor;
    SetRandomColorToBird(bodyColor, wingColor);
    SetRandomColorToApples(bodyColor, uniqueRandomColorForOtherApples);
}

void Level14Controller::SetRandomColorToBird(Color bodyColor, Color wingColor) {
    for (const auto& part : {BirdBody, BirdThought, BirdTopWink, BirdBottomWink}) Paint(part, bodyColor);
    Paint(BirdWing, wingColor);
}

// Despite its name, a true flag gives all the wrong apples one shared colour, while false draws
// one for each. The list itself is shuffled, so handing the bird's colour to the first apples in
// it picks them at random.
void Level14Controller::SetRandomColorToApples(Color color, bool uniqueRandomColorForOtherApples) {
    QY::Functions::ListUtility::Shuffle(Level14Apples);
    const int most = std::min(static_cast<int>(Level14Apples.size()), m_maxGoodAppleCountForCurrentIteration);
    // At least one, even when the maximum is zero, so that a round has something to find.
    const int good = most <= 1 ? 1 : Random::Range(1, most);
    std::optional<Color> shared;
    const auto otherColor = [&] {
        Color other;
        do other = birdgamecolors[Random::Index(birdgamecolors.size())];
        while (other == color && birdgamecolors.size() > 1);
        return other;
    };
    for (const Ref<SceneObject>& apple : Level14Apples) {
        const auto script = apple ? apple->GetComponent<Level14Script>() : nullptr;
        if (!script) continue;
        // With good at 2 and five apples, the first two in the shuffled list get the bird's colour
        // and the other three don't. Apples without a script are passed over and don't use up the
        // count.
        if (CurrentGoodApplesCount < good) {
            script->SetColor(color);
            ++CurrentGoodApplesCount;
        } else if (uniqueRandomColorForOtherApples) {
            if (!shared) shared = otherColor();
            script->SetColor(*shared);
        } else {
            script->SetColor(otherColor());
        }
    }
    // Switched on only after all are painted, since OnEnable starts the bounce and the new colour
    // should already be there.
    for (const Ref<SceneObject>& apple : Level14Apples) {
        if (apple && !apple->ActiveSelf()) apple->SetActive(true);
    }
}

void Level14Script::Describe(Type<Level14Script>& type) {
    using Self = Level14Script;
    type.Base<CognaraDraggableItem>();
    type.Field("onLevelCompleteEvent", &Self::onLevelCompleteEvent);
    type.Field("rigidBody", &Self::rigidBody);
    type.Field("levelController", &Self::levelController).Required();
    type.Operation("Bounce", [](Self& self) { self.Bounce(self.GetTransform(), 0); });
    type.Operation("BounceAfter", [](Self& self, float delay) { self.Bounce(self.GetTransform(), delay); });
}
ENGINE_REGISTER(Level14Script);

void Level14Script::SetColor(Color color) {
    // Looked up here too, as the controller may paint an apple before Wake has fetched its
    // picture.
    if (!m_currentRenderer) m_currentRenderer = GetComponent<SpriteRenderer>();
    if (m_currentRenderer) m_currentRenderer->SetColor(color);
}

bool Level14Script::IsGood() const {
    if (!m_currentRenderer || !levelController) return false;
    // An exact comparison works because a right apple and the bird's body are painted with the
    // same palette entry.
    return m_currentRenderer->color == levelController->BirdColor();
}

bool Level14Script::IsActive() {
    const Ref<Transform> tree = GetTransform().Parent();
    return tree && tree->ActiveInHierarchy() && ActiveInHierarchy() && IsGood();
}

// As it wakes rather than as it starts: the level may deal its first round, and bounce the apples in, before they
// start.
void Level14Script::Wake() {
    m_startPosition = GetTransform().Position();
    // The scale must be noted before it is set to zero; otherwise each later bounce would grow the
    // apple to nothing.
    m_startScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(0);
    m_currentRenderer = GetComponent<SpriteRenderer>();
    m_birdBodyRenderer = Picture(levelController->BirdBody);
}

void Level14Script::OnEnable() {
    if (m_startPosition) GetTransform().SetPosition(*m_startPosition);
    Bounce(GetTransform(), 0);
}

// Puts the apple back on the tree from whatever state it is in: the running tween is killed, a
// fallen body is frozen and returned to its place, and growth starts from zero. Before Wake has
// noted the scale it does nothing and returns an empty tween.
Tween Level14Script::Bounce(Ref<Transform> target, float delay) {
    if (!m_startScale || !target) return {};
    m_currentTween.Kill();
    target->SetLocalScale(0);
    if (rigidBody) rigidBody->SetFrozen(Freeze::All);
    if (m_startPosition) target->SetPosition(*m_startPosition);
    m_currentTween = Tweens::Scale(target, *m_startScale, kBounceSeconds)
                         .Easing(Ease::OutBounce)
                         .Delay(delay)
                         .OnComplete(this, [this] { AssignReferences(); });
    return m_currentTween;
}

Tween Level14Script::UnBounce(Ref<Transform> target) { return Tweens::Scale(target, 0, kUnBounceSeconds); }

// Kept in m_currentTween so that a following Bounce kills it; UnBounce leaves its tween to the
// caller instead.
void Level14Script::UnScale() { m_currentTween = Tweens::Scale(GetTransform(), 0, kUnScaleSeconds); }

void Level14Script::AssignReferences() {
    // Called both by the controller and after each bounce, so a second call must not add a second
    // recognizer.
    if (LongPressGesture) return;
    LongPressGesture = Gestures::Add<Engine::LongPressGesture>({this, &Level14Script::LongPressGestureUpdated});
    LongPressGesture->minimumDuration = kTapHold;
    LongPressGesture->exclusive = true;
    LongPressGesture->BindTo(*this);
}

void Level14Script::PlayBite() {
    // The bite particles are the second child; an apple with fewer children is eaten without them.
    if (GetTransform().ChildCount() > 1) ItemMoves::PlayParticles(GetTransform().Child(1));
}

void Level14Script::LongPressGestureUpdated(Engine::LongPressGesture& press) {
    if (press.State() != GestureState::Ended) return;
    Level14Controller& level = *levelController;
    // Removed on the first release, whether right or wrong, so one apple can't be counted twice in
    // a round.
    RemoveRecognizer();
    Raise(disableTutorial);
    if (!IsGood()) {
        // Unfrozen, the apple is left to the physics and falls; OnBecameInvisible tidies it up
        // once it is out of sight.
        if (rigidBody) rigidBody->SetFrozen(Freeze::None);
        level.fallAppleSound.Play();
        if (level.GoodTouchCount < level.CurrentGoodApplesCount) Raise(enableTutorial);
        return;
    }
    const SoundString lift = level.scaleSound;
    const Tween punch =
        Tweens::PunchScale(GetTransform(), Vec3(kPunch), kPunchSeconds, 1, 1).OnStart(this, [lift] { lift.Play(); });
    // Counted at the tap, not when the bird arrives, so neither of the callbacks below counts it
    // again. Arrived then knows of every right apple touched so far.
    ++level.GoodTouchCount;
    ForceOggSounds();
    level.scaleSound.SetForceToOgg(true);
    if (level.level14Sprite) level.level14Sprite->SetActive(false);
    level.bird->Apple = Ref<SceneObject>(&Owner());
    level.bird->MoveTo(
        GetTransform().Position(), [this, punch] { Arrived(punch); },
        [this, punch] {
            levelController->bird->StopOpeningPeak();
            punch.Kill();
            PlayBite();
            UnScale();
        });
}

void Level14Script::Arrived(Tween) {
    Level14Controller& level = *levelController;
    Bird& bird = *level.bird;
    PlayBite();
    level.rewardSound.Play();
    Sequence beak = bird.MakePeakOpen([this] { UnScale(); });
    // The full time of the beak's movement. At 0.25 s and 4 loops it is 1 s, so the apple is
    // swallowed at 0.2 s and the jump begins at 0.8 s.
    const float chew = bird.peakOpenDuration * static_cast<float>(bird.numberOfPeakLoops);
    const SoundString gulp = level.unscaleSound;
    beak.CallAt(chew * kEatAt, this, [this, gulp] {
        UnScale();
        gulp.Play();
    });
    if (level.GoodTouchCount < level.CurrentGoodApplesCount) {
        beak.Append(bird.ComeBack(
            [this] {
                Level14Controller& level = *levelController;
                if (level.level14Sprite) level.level14Sprite->SetActive(true);
                // Tested again because another apple may have been touched on the way back. If
                // that was the last one, neither the tutorial nor this apple's switching off is
                // wanted here.
                if (level.GoodTouchCount < level.CurrentGoodApplesCount) {
                    SetActive(false);
                    Raise(enableTutorial);
                }
            },
            {}));
        return;
    }
    // All right apples are touched: the jump overlaps the end of the beak's movement, the exit
    // follows, and only then does the round end.
    beak.Insert(chew * kJumpAt, bird.JumpingBird());
    beak.Append(bird.LeaveScreen());
    beak.OnComplete(this, [this] { EndIteration(); });
}

void Level14Script::EndIteration() {
    const Ref<Transform> tree = GetTransform().Parent();
    if (!tree || tree->ChildCount() == 0) return;
    // All apples shrink over the same time from the same moment, so the last tween's end stands
    // for all. The check for children above makes sure there is one.
    Tween last;
    for (const Ref<Transform>& apple : tree->Children()) {
        const auto script = apple->GetComponent<Level14Script>();
        last = script ? script->UnBounce(apple) : Tweens::Scale(apple, 0, kUnBounceSeconds);
    }
    // The next round is dealt only now, so the apples change colour while they are too small to be
    // seen. The complete event is raised after each round, the last included.
    last.OnComplete(this, [this] {
        Level14Controller& level = *levelController;
        if (level.LaunchNewIteration()) {
            level.bird->ResetToStart();
            level.bird->MoveToStart([&level] { Raise(level.enableTutorial); });
        }
        Raise(onLevelCompleteEvent);
    });
}

// The freeze tells the two cases apart: apples on the tree are frozen, and only a wrong tap
// unfreezes one. Scale and freeze are restored before it is switched off, so it is ready for its
// next OnEnable.
void Level14Script::OnBecameInvisible() {
    // Only a fallen apple: one that has shrunk away on the tree stays for its next bounce.
    if (!m_startScale || !rigidBody || rigidBody->Frozen() == Freeze::All) return;
    GetTransform().SetLocalScale(*m_startScale);
    if (rigidBody) rigidBody->SetFrozen(Freeze::All);
    // Left on while a tween still runs on it, such as the shrinking at the end of a round.
    if (!Tweens::IsTweening(GetTransform())) SetActive(false);
}

}  // namespace Cognara
