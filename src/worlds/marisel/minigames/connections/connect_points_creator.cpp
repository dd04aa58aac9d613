/*
 * Runs a connect-the-dots puzzle, from fading in the numbered dots to sending the finished picture
 * off the screen. Init sets up the state; after it, currentPointIndex, the last dot joined or -1
 * for none, decides what a touch means. A touch on a fitting dot starts a pull or lays the next
 * segment by itself, and OnTouchUpdated joins the dots a pulling finger reaches. Line position i
 * belongs to dot i, and one extra position closes the shape. EndGame starts a chain of tweens, and
 * a touch after it makes the picture leave, which ends in ResetGame.
 */
#include "worlds/marisel/minigames/connections/connect_points_creator.h"

#include "components/looks/sprite_cone_mask_controller.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/fish/fish_animator.h"
#include "worlds/marisel/map/score/score_manager.h"
#include "worlds/marisel/minigames/connections/connections_point.h"
#include "worlds/marisel/minigames/connections/minigame_connections_controller.h"

using namespace Engine;

namespace WX {
namespace {

namespace Layers = Constants::Layers;

constexpr float kAppearSeconds = 1;  // the numbers and discs fading in
// The dot's bump is slightly shorter than its number's, so it is over by the time the number's
// completion starts the pulse on both.
constexpr float kBumpScale = 1.2f, kBumpSeconds = 0.245f, kNumberBumpSeconds = 0.25f;
constexpr float kPulseScale = 0.9f, kPulseSeconds = 0.25f;
// A tap may land farther from a dot than a pulling finger may: its cast circle is twice as wide.
constexpr float kTouchRadius = 1, kPullRadius = 0.5f, kPullCastDistance = 10;
constexpr float kPullCheckSeconds = 0.2f;  // between tests for a dot under a pulling finger
constexpr float kAutoplaceSeconds = 0.6f;
constexpr float kShakeDegrees = 15, kShakeLegSeconds = 0.1f;
// An even count, so that the yoyo loops leave the number at the angle it started from.
constexpr int kShakeLegs = 4;
constexpr float kReachedNumberSeconds = 0.25f, kReachedPointSeconds = 0.5f, kReachedPointDelay = 0.25f;
constexpr float kLineSettleSeconds = 0.5f, kLineSettledWithin = 0.05f;
constexpr float kEndingSoundDelay = 1.25f;
constexpr float kClosingSeconds = 1;
constexpr float kLineFadeSeconds = 1;
constexpr float kLeaveSeconds = 2, kOffscreen = 40;  // world units
constexpr float kFallOvershoot = 5, kFallScale = 0.25f;
constexpr float kDeleteAfterReset = 3;
// A hit this far or farther from the centre of its object does not count as a touch.
constexpr float kFarestHit = 100;

Engine::SortingLayer ToEngine(Layers::SortingLayer layer) {
    return Engine::SortingLayerNamed(Layers::SortingLayerName(layer));
}

}  // namespace

void ConnectPointsCreator::Describe(Type<ConnectPointsCreator>& type) {
    using Self = ConnectPointsCreator;
    type.Field("movingTransform", &Self::movingTransform);
    type.Field("pointsParent", &Self::pointsParent);
    type.Field("lineRenderer", &Self::lineRenderer).Required();
    type.Field("pointCircle", &Self::pointCircle);
    type.Field("points", &Self::points).Required();
    type.Field("shaderController", &Self::shaderController);
    type.Field("numberColors", &Self::numberColors);
    type.Field("lineSortingLayer", &Self::lineSortingLayer);
    type.Field("lineSortingOrder", &Self::lineSortingOrder);
    type.Field("pointsSortingLayer", &Self::pointsSortingLayer);
    type.Field("pointsSortingOrder", &Self::pointsSortingOrder);
    type.Field("autoplaceToNextPoint", &Self::autoplaceToNextPoint);
    type.Field("animationTime", &Self::animationTime);
    type.Field("numberNotClickedScale", &Self::numberNotClickedScale);
    type.Field("pointNotClickedScale", &Self::pointNotClickedScale);
    type.Field("numberTargetScale", &Self::numberTargetScale);
    type.Field("pointTargetScale", &Self::pointTargetScale);
    type.Field("colliderPointsSize", &Self::colliderPointsSize);
    type.Field("endingAnimation", &Self::endingAnimation);
    type.Field("endAnimationTime", &Self::endAnimationTime);
    type.Field("endAnimationDelay", &Self::endAnimationDelay);
    // StartPointBump and the touch methods index numberColors by dot without testing its size,
    // hence one colour for each dot. The line has a position for each dot and one more that
    // returns to the first: 5 dots need 6 positions.
    type.Check([](const Self& self, Checker& checker) {
        if (self.numberColors.size() < self.points.size()) checker.Fail("numberColors needs a colour for every dot");
        if (self.lineRenderer && self.lineRenderer->PositionCount() != static_cast<int>(self.points.size()) + 1) {
            checker.Fail("the line needs one position more than there are dots");
        }
    });
}
ENGINE_REGISTER(ConnectPointsCreator);

void ConnectPointsCreator::Start() {
    allowTouch = true;
    Manager::ScoreManager::OnScoreChanged().Add(this, &ConnectPointsCreator::SetStarTouched);
}

// Undoes the subscription made in Start, which was registered for this object.
void ConnectPointsCreator::OnDestroy() { Manager::ScoreManager::OnScoreChanged().Remove(this); }

// The score itself does not matter: a change of it is only noted here, and the next OnTouchUpdated
// acts on it by ending the pull.
void ConnectPointsCreator::SetStarTouched(int /*score*/) { m_starTouched = true; }

void ConnectPointsCreator::ForceEndTouch() const {
    if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
}

// The index is clamped because it is -1 before the first dot is joined and runs past the last dot
// in EndGame; those cases give the first and the last dot.
Ref<ConnectionsPoint> ConnectPointsCreator::GetCurrentPoint() const {
    if (points.empty()) return nullptr;
    return points[std::clamp(currentPointIndex, 0, static_cast<int>(points.size()) - 1)];
}

// Wraps round to close the shape: with 5 dots and index 4, the next would be 5, so dot 0 is
// returned. Index -1 gives dot 0 as well.
Ref<ConnectionsPoint> ConnectPointsCreator::GetNextPoint() const {
    if (points.empty()) return nullptr;
    const int next = currentPointIndex + 1;
    return next >= 0 && next < static_cast<int>(points.size()) ? points[next] : points.front();
}

// Puts the puzzle into its starting state: nothing joined, line hidden, dots small and invisible.
// It then fades the dots in and bumps the first one when the fade is done.
void ConnectPointsCreator::Init() {
    m_firstTouchEndgame = true;
    inEndingAnimation = inEndingConnected = movingLine = m_tweeningLine = m_touchedNextPoint = m_starTouched = false;
    // This is the flag the touch methods read and switch during play; allowTouch, set in Start, is
    // a separate one.
    m_allowTouch = true;
    currentPointIndex = -1;
    // Done before the dots' positions are read below, since dots placed under this object move
    // along with it.
    GetTransform().SetPosition(Vec3(0));

    m_controller = FindComponent<MinigameConnectionsController>();
    if (m_controller && m_controller->SelectedNumberOutline()) {
        m_controller->SelectedNumberOutline()->Owner().SetActive(true);
        m_controller->ResumeParticles();
    }
    m_fishAnimator = GetComponentInChildren<FishAnimator>(Inactive::Include);
    // The fish holds still until EndGame, because the line is laid from where the dots were at the
    // moment they were touched.
    if (m_fishAnimator) m_fishAnimator->allowMovement = false;
    if (!movingTransform) movingTransform = GetTransform();

    lineRenderer->SetEnabled(false);
    lineRenderer->order = lineSortingOrder;
    lineRenderer->sortingLayer = ToEngine(lineSortingLayer);
    const Vec3 first = points.empty() ? Vec3(0) : points.front()->GetTransform().Position();
    // With all positions on dot 0 the line has no length, so enabling it later shows nothing until
    // a position is moved.
    for (int i = 0; i < lineRenderer->PositionCount(); ++i) lineRenderer->SetPosition(i, first);
    // The renderer's own loop would join the loose end to dot 0 from the start; EndGame closes the
    // shape by moving the last position instead.
    lineRenderer->SetLoop(false);
    SetLineAlpha(1);

    if (pointCircle) {
        for (const auto& point : points) {
            if (const auto disc = point->svgRend()) disc->sprite = pointCircle;
        }
    }
    if (!shaderController) shaderController = GetComponentInChildren<SpriteConeMaskController>(Inactive::Include);
    if (!shaderController) {
        Log::Error("No shader controller found ({})", Path());
    } else {
        shaderController->SetAlpha(0);
    }

    for (size_t i = 0; i < points.size(); ++i) {
        ConnectionsPoint& point = *points[i];
        point.Owner().SetLayer(Layers::active_animation);
        if (point.number) {
            point.number->sortingLayer = ToEngine(pointsSortingLayer);
            point.number->order = pointsSortingOrder;
            // The number becomes a sibling of its dot, so that scaling the dot does not scale the
            // number too. This comes before its local scale is read, as that depends on the
            // parent.
            point.number->GetTransform().SetParent(point.GetTransform().Parent());
        }
        if (const auto disc = point.svgRend()) disc->color = Color(0, 0, 0, 0);
        // The scales set up on the first dot are kept as the full size for all dots. They must be
        // read here, before the lines below shrink it.
        if (i == 0) {
            if (point.number) m_numberFinishedScale = point.number->GetTransform().LocalScale().x;
            m_pointFinishedScale = point.GetTransform().LocalScale().x;
        }
        if (point.number) {
            point.number->GetTransform().SetLocalScale(Vec3(numberNotClickedScale));
            point.number->color = Color(0, 0, 0, 0);
        }
        point.GetTransform().SetLocalScale(Vec3(pointNotClickedScale));
        if (const auto collider = point.GetComponent<CircleCollider>()) collider->SetRadius(colliderPointsSize);
    }
    // The first bump waits for the fade to finish: ColorAll paints all dots black at each step and
    // would wipe out the colour StartPointBump gives.
    Tweens::Between(this, 0.f, 1.f, kAppearSeconds, [this](float alpha) {
        ColorAll(alpha);
    }).OnComplete(this, &ConnectPointsCreator::BumpFirstPoint);
    if (m_controller) m_controller->StopTutorial();
}

// Dots and numbers are black until StartPointBump gives them their own colour; only the alpha
// changes here.
void ConnectPointsCreator::ColorAll(float alpha) {
    for (const auto& point : points) {
        if (point->number) point->number->color = Color(0, 0, 0, alpha);
        if (const auto disc = point->svgRend()) disc->color = Color(0, 0, 0, alpha);
    }
}

void ConnectPointsCreator::SetLineAlpha(float alpha) {
    lineRenderer->SetColors(Color(1, 1, 1, alpha), Color(1, 1, 1, alpha));
}

// Moves this position and all later ones together, so the part of the line not yet laid stays
// bunched at one point. A first index below 0 counts as 0.
void ConnectPointsCreator::SetLineFrom(int first, Vec3 position) {
    for (int i = std::max(first, 0); i < lineRenderer->PositionCount(); ++i) lineRenderer->SetPosition(i, position);
}

void ConnectPointsCreator::BumpFirstPoint() {
    StartPointBump(0);
    // Score changes during the fade-in are forgotten, so they cannot cut short a later pull.
    m_starTouched = false;
}

// Shrinks the part to 0.9 of its present scale and back again, so 0.6 goes to 0.54 and returns.
// The scale is read at the call, so a bump has to be over first.
void ConnectPointsCreator::PulseScale(Transform& part) {
    Tweens::Scale(&part, part.LocalScale() * kPulseScale, kPulseSeconds).Easing(Ease::InOutSine).PingPong();
}

// Marks a dot as the one to go for: it gets its colour, grows, and pulses once its number has
// grown. An index outside the list is ignored, so callers may pass the dot after the last. A dot
// without a number grows but does not pulse.
void ConnectPointsCreator::StartPointBump(int index) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;
    const Ref<ConnectionsPoint> point = points[index];
    Transform& dot = point->GetTransform();
    // The factor applies to the scale the dot has now: from 0.5 it grows to 0.6.
    Tweens::Scale(&dot, dot.LocalScale() * kBumpScale, kBumpSeconds);
    const Color color = numberColors[index];
    if (const auto disc = point->svgRend()) disc->color = color;
    if (!point->number) return;
    point->number->color = color;
    Tweens::Scale(point->number, Vec3(m_numberFinishedScale), kNumberBumpSeconds).OnComplete(this, [this, point] {
        if (!point || !point->number) return;
        PulseScale(point->number->GetTransform());
        PulseScale(point->GetTransform());
    });
}

// Stops the tweens of the dots joined so far and sets them to their target scales. Callers move
// currentPointIndex first, so that the newest dot is included, and bump the next dot afterwards.
// The second bound matters once EndGame has taken the index past the last dot.
void ConnectPointsCreator::CancelPriorNumberBumps() {
    for (int i = 0; i <= currentPointIndex && i < static_cast<int>(points.size()); ++i) {
        ConnectionsPoint& point = *points[i];
        Tweens::Kill(point.GetTransform());
        point.GetTransform().SetLocalScale(Vec3(pointTargetScale));
        if (!point.number) continue;
        Tweens::Kill(point.number->GetTransform());
        point.number->GetTransform().SetLocalScale(Vec3(numberTargetScale));
    }
}

// Tells whether the hit is one of this puzzle's dots, and which. Init puts the dots on the
// active_animation layer, and a collider on another layer is refused before the search; found is
// null whenever the result is false.
bool ConnectPointsCreator::PointTouched(const PhysicsHit& hit, Ref<ConnectionsPoint>& found) const {
    found = nullptr;
    if (!hit || hit.collider->Owner().Layer() != Layers::active_animation) return false;
    const SceneObject& object = hit.collider->Owner();
    if (Length(Vec3(hit.point, 0) - object.GetTransform().Position()) >= kFarestHit) return false;
    // Objects are compared by address, so an object on the same layer that is not in points does
    // not match.
    const auto dot = std::ranges::find_if(points, [&object](const auto& point) { return &point->Owner() == &object; });
    if (dot == points.end()) return false;
    found = *dot;
    return true;
}

bool ConnectPointsCreator::PointTouched(const std::vector<PhysicsHit>& hits, Ref<ConnectionsPoint>& found) const {
    found = nullptr;
    // Starting from the limit means that a hit at that distance or beyond is skipped without a
    // test of its own.
    float nearest = kFarestHit;
    for (const PhysicsHit& hit : hits) {
        if (!hit) continue;
        const float distance = Length(Vec3(hit.point, 0) - hit.collider->GetTransform().Position());
        if (distance >= nearest) continue;
        nearest = distance;
        const auto dot = std::ranges::find_if(
            points, [&hit](const auto& point) { return &point->Owner() == &hit.collider->Owner(); });
        if (dot != points.end()) found = *dot;
    }
    return found != nullptr;
}

// Decides what a new touch does from the touched dot's index against currentPointIndex: the first
// dot or the last joined one starts a pull, the one after it is joined by a tween, and any other
// shakes. A touch that starts no pull is ended at once through ForceEndTouch.
void ConnectPointsCreator::OnTouchBegan(Vec3 worldPos) {
    if (!m_allowTouch || m_tweeningLine) return ForceEndTouch();
    // Tested before selectedPoint and inEndingConnected, because a game ended by pulling onto dot
    // 0 leaves both set, and they would refuse the touch that sends the picture away.
    // m_firstTouchEndgame lets this happen once per Init.
    if (inEndingAnimation && m_firstTouchEndgame) {
        PlayFishLeaveScreenEndingAnimation();
        m_firstTouchEndgame = false;
        m_allowTouch = false;
        return ForceEndTouch();
    }
    // selectedPoint stays set while a dot is being pulled, so a second touch cannot take over.
    if (selectedPoint || inEndingConnected) return ForceEndTouch();
    const PhysicsHit hit = Physics::CircleCast(Vec2(worldPos), kTouchRadius, Vec2(0), 0);
    Ref<ConnectionsPoint> touched;
    if (!PointTouched(hit, touched)) return ForceEndTouch();
    selectedPoint = touched;

    const int index = touched->index, last = static_cast<int>(points.size()) - 1;
    if (index == 0 || index == 1) lineRenderer->SetEnabled(true);
    if (m_controller) m_controller->ClearAndPauseParticles();
    lineRenderer->SetPosition(0, points.front()->GetTransform().Position());
    const auto ring = m_controller ? m_controller->SelectedNumberOutline() : nullptr;

    // At index -1, dot 0 is also currentPointIndex + 1, so this case has to be tested before that
    // one; otherwise the first dot would be autoplaced instead of starting a pull.
    if (index == 0 && currentPointIndex == -1) {
        movingLine = true;
        m_controller->StopTutorial();
        QY::SoundManager::PlaySound(m_controller->soundCorrect);
        // Set before CancelPriorNumberBumps, which stops at this index and so takes in dot 0 and
        // ends its pulse.
        currentPointIndex = 0;
        CancelPriorNumberBumps();
        if (ring) {
            ring->Owner().SetActive(true);
            m_controller->SetOutlineColor(numberColors[0], true);
            m_controller->SetOutlinePosition(touched->GetTransform().Position());
        }
        if (last > 0) StartPointBump(1);
    } else if (index == currentPointIndex) {
        m_controller->StopTutorial();
        movingLine = true;
        QY::SoundManager::PlaySound(m_controller->soundCorrect);
        CancelPriorNumberBumps();
        if (currentPointIndex != last) StartPointBump(currentPointIndex + 1);
    } else if (index == currentPointIndex + 1) {
        m_controller->StopTutorial();
        // Makes OnTouchUpdated drop its next update, which would otherwise throw the free part of
        // the line to the finger.
        m_touchedNextPoint = true;
        QY::SoundManager::PlaySound(m_controller->soundCorrect);
        AutoplaceToNextPoint(worldPos, kAutoplaceSeconds);
        if (ring) {
            m_controller->SetOutlinePosition(touched->GetTransform().Position());
            m_controller->SetOutlineColor(numberColors[std::clamp(currentPointIndex, 0, last)], true);
        }
        selectedPoint = nullptr;
        ForceEndTouch();
        CancelPriorNumberBumps();
        // AutoplaceToNextPoint has already moved currentPointIndex on to the tapped dot, so one
        // more is the dot after it.
        if (index != last) StartPointBump(currentPointIndex + 1);
    } else {
        // Touch stays off while the number shakes, 4 legs of 0.1 s or 0.4 s in all, so another tap
        // cannot start a second shake from a tilted angle.
        m_allowTouch = false;
        if (touched->number) {
            Tweens::RotateLocal(touched->number, Vec3(0, 0, kShakeDegrees), kShakeLegSeconds)
                .Easing(Ease::InOutSine)
                .Loops(kShakeLegs, Loop::Yoyo)
                .OnComplete(this, [this] {
                    if (currentPointIndex <= static_cast<int>(points.size())) m_allowTouch = true;
                });
        } else {
            m_allowTouch = true;
        }
        QY::SoundManager::PlaySound(m_controller->soundIncorrect);
        selectedPoint = nullptr;
        ForceEndTouch();
    }
}

// Draws the free end of the line to the finger and, at intervals, looks for a dot beneath it to
// join.
void ConnectPointsCreator::OnTouchUpdated(Vec3 worldPos) {
    if (inEndingAnimation || inEndingConnected) return;
    if (m_starTouched) {
        QY::Trace("Debug", "star touched, reseting touch");
        m_starTouched = false;
        // The pull ends here: let go of it as a lifted finger would, or the shape stays held.
        LiftFinger();
        return ForceEndTouch();
    }
    if (m_touchedNextPoint) {
        m_touchedNextPoint = false;
        return;
    }
    const Vec3 finger(worldPos.x, worldPos.y, 0);
    // With dot 2 joined, positions 0 to 2 stay where they are and those from 3 on follow the
    // finger.
    SetLineFrom(currentPointIndex + 1, finger);

    m_touchTickTimer += Time::Delta();
    // The line follows each update, but the cast waits until more than 0.2 s has gathered. The
    // timer goes back to 0 only after a cast.
    if (m_touchTickTimer <= kPullCheckSeconds) return;
    const PhysicsHit hit = Physics::CircleCast(Vec2(worldPos), kPullRadius, Vec2(0), kPullCastDistance);
    Ref<ConnectionsPoint> under;
    PointTouched(hit, under);
    const int last = static_cast<int>(points.size()) - 1;
    // Dots count only in order: passing over an earlier or a later one changes nothing, except
    // that dot 0 closes the shape once the last dot is joined.
    if (under && under->index == currentPointIndex + 1) {
        if (m_controller) QY::SoundManager::PlaySound(m_controller->soundCorrect);
        ++currentPointIndex;
        // The routine moves only the position of the dot just joined, while the next updates move
        // those after it, so the two do not pull against each other.
        StartRoutine(TweenLineRendToPosition(currentPointIndex, finger, under->GetTransform().Position()));
        if (m_controller && m_controller->SelectedNumberOutline()) {
            m_controller->SetOutlinePosition(under->GetTransform().Position());
            m_controller->SetOutlineColor(numberColors[currentPointIndex], true);
            m_controller->ClearAndPauseParticles();
        }
        CancelPriorNumberBumps();
        // With the last dot joined, dot 0 bumps again as the place to finish. This has to follow
        // CancelPriorNumberBumps, which would stop that bump.
        StartPointBump(currentPointIndex == last ? 0 : currentPointIndex + 1);
        if (under->number) {
            Tweens::Scale(under->number, Vec3(m_numberFinishedScale), kReachedNumberSeconds).Easing(Ease::InOutSine);
        }
        Tweens::Scale(&under->GetTransform(), Vec3(m_pointFinishedScale), kReachedPointSeconds)
            .Delay(kReachedPointDelay)
            .Easing(Ease::InOutSine);
    } else if (currentPointIndex == last && under && under->index == 0) {
        // From here touch stays off until AllowTouchAfterTimeAndSpawnCoins turns it on again.
        m_allowTouch = false;
        EndGame();
        ForceEndTouch();
    }
    m_touchTickTimer = 0;
}

// With touch off this does nothing, so lifting the finger during an autoplace or a shake leaves
// the line alone.
void ConnectPointsCreator::OnTouchEnded(Vec3 /*worldPos*/, float /*velocityXScreen*/, float /*velocityYScreen*/) {
    if (inEndingAnimation || !m_allowTouch || inEndingConnected) return;
    LiftFinger();
}

// Lets go of the line. Short of the last dot, its free end snaps back to the last joined dot,
// which stays joined and can be pulled from again. After the last dot, letting go finishes the
// puzzle, so pulling back to dot 0 is not required.
void ConnectPointsCreator::LiftFinger() {
    movingLine = false;
    const int count = static_cast<int>(points.size());
    if (currentPointIndex >= 0 && currentPointIndex < count - 1) {
        SetLineFrom(currentPointIndex, points[currentPointIndex]->GetTransform().Position());
        if (m_controller) m_controller->ResumeParticles();
    }
    // With 5 dots this holds at index 4. The index becomes 5 here and 6 in EndGame, past all the
    // dots.
    if (count == currentPointIndex + 1) {
        ++currentPointIndex;
        EndGame();
    }
    selectedPoint = nullptr;
}

// Joins the next dot without a pull: a tween carries the free end from the last joined dot to the
// next one, with touch off until it completes.
void ConnectPointsCreator::AutoplaceToNextPoint(Vec3 /*worldPos*/, float time) {
    const int count = static_cast<int>(points.size());
    if (currentPointIndex >= count - 1) {
        CancelPriorNumberBumps();
        EndGame();
        return;
    }
    if (m_controller) m_controller->StopTutorial();
    m_allowTouch = false;
    m_tweeningLine = true;
    const Vec3 from = points[std::max(currentPointIndex, 0)]->GetTransform().Position();
    const Vec3 to = points[currentPointIndex + 1]->GetTransform().Position();
    // The lambda reads currentPointIndex when it runs, so after the increment below it moves the
    // new dot's position and those after it. Tapping dot 2 with dot 1 joined moves positions 2 and
    // up from dot 1 to dot 2.
    Tweens::Between(this, from, to, time, [this](Vec3 point) { SetLineFrom(currentPointIndex, point); })
        .Easing(Ease::InOutSine)
        .OnComplete(this, &ConnectPointsCreator::OnAutoplacementComplete);
    ++currentPointIndex;
}

void ConnectPointsCreator::OnAutoplacementComplete() {
    m_tweeningLine = false;
    // Reaching the last dot by a tap finishes the puzzle straight away, with no pull back to dot
    // 0.
    if (currentPointIndex == static_cast<int>(points.size()) - 1) EndGame();
    inEndingConnected = false;
    m_allowTouch = true;
}

// Eases one line position from the finger onto its dot. The loop ends within 0.05 units and the
// goal is then set exactly, so no small gap remains; a finger already that close skips the easing.
Routine ConnectPointsCreator::TweenLineRendToPosition(int index, Vec3 worldPos, Vec3 pointPos) {
    Vec3 point(worldPos.x, worldPos.y, 0);
    const Vec3 goal(pointPos.x, pointPos.y, 0);
    Vec3 velocity(0);
    while (Length(point - goal) > kLineSettledWithin) {
        co_await EndOfFrame{};
        if (index < lineRenderer->PositionCount()) lineRenderer->SetPosition(index, point);
        point = SmoothDamp(point, goal, velocity, kLineSettleSeconds, Time::Delta());
    }
    if (index < lineRenderer->PositionCount()) lineRenderer->SetPosition(index, goal);
}

// Finishes the puzzle, whether the last dot was tapped, the finger was lifted after it, or the
// line was pulled back to dot 0. The closing tween carries the ending on through its completion,
// so the line needs at least one position.
void ConnectPointsCreator::EndGame() {
    inEndingConnected = true;
    ++currentPointIndex;
    if (m_fishAnimator) m_fishAnimator->allowMovement = true;
    if (!m_controller) m_controller = FindComponent<MinigameConnectionsController>();
    if (m_controller) {
        QY::SoundManager::PlaySound(m_controller->soundCorrect);
        QY::SoundManager::PlaySoundWithDelay(m_controller->soundEnding, kEndingSoundDelay, true);
        m_controller->TweenBackground(true);
        if (!points.empty()) m_controller->SetOutlinePosition(points.front()->GetTransform().Position());
        if (!numberColors.empty()) m_controller->SetOutlineColor(numberColors[0], true);
    }
    const int last = lineRenderer->PositionCount() - 1;
    if (last >= 0) {
        // The last position is the extra one; gliding it onto position 0 closes the outline, from
        // wherever the finger or the last dot left it.
        Tweens::Between(this, lineRenderer->GetPosition(last), lineRenderer->GetPosition(0), kClosingSeconds,
                        [this, last](Vec3 point) { lineRenderer->SetPosition(last, point); })
            .Easing(Ease::InOutSine)
            .WithId("closing_" + std::to_string(GetTransform().GetHandle().index))
            .OnComplete(this, &ConnectPointsCreator::PlayFishAppearanceAnimation);
    }
    if (m_controller) m_controller->ClearAndPauseParticles();
}

// Fades the picture in while the ring, the line and the dots fade out, and starts the wait for the
// coins.
void ConnectPointsCreator::PlayFishAppearanceAnimation() {
    if (shaderController) shaderController->AnimateAlpha(1, endAnimationTime, endAnimationDelay);
    if (m_controller && m_controller->SelectedNumberOutline()) {
        if (const auto ring = m_controller->SelectedNumberOutline()->GetComponent<SpriteRenderer>()) {
            Tweens::Fade(ring, 0, endAnimationTime).Delay(endAnimationDelay).Easing(Ease::InOutSine);
        }
    }
    // With a delay of 1 s and a time of 3 s, touch returns after 2.67 s, while the fade below runs
    // from 2 s to 3 s. Only at its end is inEndingAnimation set, which a touch needs to send the
    // picture away.
    StartRoutine(AllowTouchAfterTimeAndSpawnCoins((endAnimationDelay + endAnimationTime) / 3 * 2));
    Tweens::Between(this, 1.f, 0.f, kLineFadeSeconds,
                    [this](float alpha) {
                        SetLineAlpha(alpha);
                        // The alpha is written into numberColors itself, so the stored colours are
                        // transparent once the fade is over.
                        for (size_t i = 0; i < points.size() && i < numberColors.size(); ++i) {
                            numberColors[i].a = alpha;
                            if (points[i]->number) points[i]->number->color = numberColors[i];
                            if (const auto disc = points[i]->svgRend()) disc->color = numberColors[i];
                        }
                    })
        .Delay(endAnimationDelay + endAnimationTime / 3)
        .OnComplete(this, [this] { inEndingAnimation = true; });
}

Routine ConnectPointsCreator::AllowTouchAfterTimeAndSpawnCoins(float time) {
    co_await Seconds(time);
    m_allowTouch = true;
    if (m_controller) m_controller->SpawnRewardCoins();
}

void ConnectPointsCreator::PlayFishLeaveScreenEndingAnimation() {
    if (m_controller) QY::SoundManager::PlaySound(m_controller->soundFinalTween);
    Transform& fish = *movingTransform;
    // Each case hangs this on just one of its tweens, so ResetGame runs once even where several
    // play together.
    const auto done = [this] { ResetGame(); };
    switch (endingAnimation) {
        case AnimationType::goLeft:
            Tweens::MoveX(&fish, -kOffscreen, kLeaveSeconds).Easing(Ease::InSine).OnComplete(this, done);
            break;
        case AnimationType::goTop:
            Tweens::MoveY(&fish, kOffscreen, kLeaveSeconds).Easing(Ease::InSine).OnComplete(this, done);
            break;
        case AnimationType::fallDown:
            Tweens::Rotate(&fish, Vec3(0, 0, -360), kLeaveSeconds, Tweens::Turn::Beyond360).Easing(Ease::InOutSine);
            Tweens::Scale(&fish, Vec3(fish.LocalScale().x * kFallScale), kLeaveSeconds).Easing(Ease::InOutSine);
            // InBack first draws the picture upwards, against its path, before it drops.
            Tweens::MoveY(&fish, -kOffscreen, kLeaveSeconds)
                .Easing(Ease::InBack, kFallOvershoot)
                .OnComplete(this, done);
            break;
        case AnimationType::scaleToZero:
            Tweens::Rotate(&fish, Vec3(0, 0, 360), kLeaveSeconds, Tweens::Turn::Beyond360).Easing(Ease::InOutSine);
            Tweens::Scale(&fish, Vec3(0), kLeaveSeconds).Easing(Ease::InOutSine).OnComplete(this, done);
            break;
        case AnimationType::goTopRight:
            Tweens::Move(&fish, Vec3(kOffscreen, kOffscreen, 0), kLeaveSeconds)
                .Easing(Ease::InSine)
                .OnComplete(this, done);
            break;
        case AnimationType::goRight:
        // A value outside the listed ones leaves to the right too.
        default:
            Tweens::MoveX(&fish, kOffscreen, kLeaveSeconds).Easing(Ease::InSine).OnComplete(this, done);
            break;
    }
}

void ConnectPointsCreator::ResetGame() {
    if (!m_controller) m_controller = FindComponent<MinigameConnectionsController>();
    if (m_controller) m_controller->ResetGame();
    // The object itself stays for another 3 s after the controller has been told to reset.
    Destroy(&Owner(), kDeleteAfterReset);
}

}  // namespace WX
