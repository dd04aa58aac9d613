/*
 * Runs the joining of one constellation, from the stars' entrance to the exit that gives the lines
 * back. Init starts the entrance, and touch is allowed once the last star has appeared. A drag
 * (OnTouchBegan, OnTouchUpdated) and a tap (OnTouchEnded) both go through CompleteLine and then
 * EndLine, which stores the line and advances currentIndex, the state behind Current and Next. The
 * last star leads through DrawLastLine and CompleteConstellation to canEnd, after which a touch
 * runs AnimationDispose.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/constellations/minigame_constellation.h"

#include "engine/pool/pools.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace {
// Vec3(0) passed as a position means "none given"; InitLine, CompleteLine and GetTweenDuration
// then put in one of their own. Only x and y count, so (0, 0, 5) is the origin too.
constexpr float kAtOrigin = 1e-5f;
bool IsOrigin(Vec3 point) { return Length(Vec2(point)) < kAtOrigin; }
}  // namespace

void MinigameConstellation::Describe(Type<MinigameConstellation>& type) {
    using Self = MinigameConstellation;
    type.Field("spawnDelay", &Self::spawnDelay);
    type.Field("lineInertia", &Self::lineInertia);
    type.Field("endAnimDuration", &Self::endAnimDuration);
    type.Field("tweenTransform", &Self::tweenTransform).Required();
    type.Field("lineContainer", &Self::lineContainer).Required();
    type.Field("endSprite", &Self::endSprite).Required();
    type.Field("spriteOutPos", &Self::spriteOutPos).Required();
    type.Field("starContainer", &Self::starContainer);
    type.Field("stars", &Self::stars);
    type.Field("tuto", &Self::tuto);
    type.Field("sfxConstellationConnectLastLine", &Self::sfxConstellationConnectLastLine);
    type.Field("sfxConstellationComplete", &Self::sfxConstellationComplete);
    type.Field("sfxConstellationFinishedTracing", &Self::sfxConstellationFinishedTracing);
    type.Field("sfxEndDiscard", &Self::sfxEndDiscard);
    type.Field("OnFinished", &Self::OnFinished);
    type.Field("OnDispose", &Self::OnDispose);
    type.Field("currentIndex", &Self::currentIndex);
    type.Field("canEnd", &Self::canEnd);
    type.Operation("UpdateStarList", &Self::UpdateStarList);
    type.Check([](const Self& self, Checker& checker) {
        // An empty list passes because Init then gathers the stars from the children.
        if (!self.stars.empty() && self.stars.size() < 2) checker.Fail("a constellation needs two stars at least");
    });
}
ENGINE_REGISTER(MinigameConstellation);

void MinigameConstellation::OnDestroy() {
    if (!stars.empty() && stars.back()) stars.back()->OnAppearEnd.Remove(this);
    // AnimationDispose may have taken the listener off already.
    if (m_listening) QY::TouchManager::RemoveTouchListener(this);
}

// Replaces the list with the stars below the container, or below this object if none is set. The
// number shown is one above the index: stars[0] reads 1.
void MinigameConstellation::UpdateStarList() {
    stars =
        (starContainer ? *starContainer : GetTransform()).Owner().GetComponentsInChildren<MinigameConstellationsStar>();
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]->numberField) stars[i]->numberField->SetText(std::to_string(i + 1));
    }
}

void MinigameConstellation::Init(Ref<SceneObject> lines) {
    lineTemplate = std::move(lines);
    currentIndex = 0;
    isDragging = canEnd = false;
    currentLine = {};
    oldLines.clear();
    QY::TouchManager::AddTouchListener(this);
    m_listening = true;
    if (stars.empty()) {
        Log::Warning("Star array is empty, fetching manually, this is bad");
        stars = GetComponentsInChildren<MinigameConstellationsStar>();
    }
    if (stars.size() < 2) return Log::Error("{} has fewer than two stars", Name());
    // The first star gets no MakeAppear: this pulse grows it from the zero scale that Wake leaves.
    stars[0]->Pulse(0, kForever);
    // The last star waits longest, so the end of its appearance counts as the end of the entrance.
    stars.back()->OnAppearEnd.Add(this, &MinigameConstellation::Stars_OnEndAppear);
    const int count = int(stars.size());
    for (int i = 1; i < count; ++i) {
        // With five stars and a spawnDelay of 0.25, star 1 comes after 0.25 s at pitch 0.875 and
        // star 4 after 1 s at 1.25. The check for two stars keeps the divisor above zero.
        const float pitch = Lerp(kMinPitch, kMaxPitch, float(i) / float(count - 1));
        stars[i]->MakeAppear(spawnDelay * float(i), pitch);
    }
    endSprite->SetAlpha(0);
}

void MinigameConstellation::Stars_OnEndAppear() {
    SetAllowTouch(true);
    stars.back()->OnAppearEnd.Remove(this);
    ShowTuto();
}

void MinigameConstellation::ShowTuto() {
    // HasNext keeps Next from reading past the last star.
    if (tuto && HasNext()) tuto->Init(Current()->GetTransform().Position(), Next()->GetTransform().Position());
}

// A disabled collider contains nothing, which is how SetColliderState shuts the stars off from
// touch.
bool MinigameConstellation::Contains(const Ref<MinigameConstellationsStar>& star, Vec3 point) const {
    return star->touchCollider->Enabled() && star->touchCollider->Contains(Vec2(point));
}

void MinigameConstellation::OnTouchBegan(Vec3 worldPos) {
    if (canEnd) {
        // Cleared first, so that a further touch cannot start the exit twice.
        canEnd = false;
        return AnimationDispose();
    }
    // A drag starts on the current star only; a touch on the next one is left to OnTouchEnded as a
    // tap.
    if (!Contains(Current(), worldPos)) return;
    isDragging = true;
    StartLine(Current());
    if (tuto) tuto->Remove();
}

// currentIndex must already stand on startStar, since the line and the pulsing star are taken from
// Current and Next.
void MinigameConstellation::StartLine(const Ref<MinigameConstellationsStar>& startStar) {
    if (HasNext()) Next()->Pulse(0, kForever);
    startStar->Select();
    SetupCurrentLine();
}

void MinigameConstellation::SetupCurrentLine() {
    // A line hidden by an abandoned drag is still held here and is used again.
    if (currentLine) return InitLine(Current()->GetTransform().Position());
    SetupNewLine();
}

void MinigameConstellation::SetupNewLine() {
    const Ref<SceneObject> line = Pools::Take(lineTemplate, {.parent = lineContainer});
    currentLine = line ? line->GetComponent<LineRenderer>() : nullptr;
    if (currentLine) InitLine(Current()->GetTransform().Position());
}

void MinigameConstellation::InitLine(Vec3 startPos) {
    if (IsOrigin(startPos)) startPos = Current()->GetTransform().Position();
    startPos.z = 0;
    currentLine->SetEnabled(true);
    // A follow tween left running would pull tweenTransform away from the start. With all points
    // on one spot the line has no length until point 1 moves.
    Tweens::Kill(tweenTransform);
    tweenTransform->SetPosition(startPos);
    for (int i = 0; i < currentLine->PositionCount(); ++i) currentLine->SetPosition(i, startPos);
}

void MinigameConstellation::OnTouchUpdated(Vec3 worldPos) {
    if (!isDragging || !currentLine || !HasNext()) return;
    Tweens::Kill(tweenTransform);
    Tweens::Move(tweenTransform, Vec3(worldPos.x, worldPos.y, 0), kFollowSeconds);
    // The line's end copies the trailing transform, not the finger, so it lags a little behind the
    // touch.
    currentLine->SetPosition(1, tweenTransform->Position());
    const Ref<MinigameConstellationsStar> next = Next();
    if (!Contains(next, worldPos)) return;
    const Vec3 touch(worldPos.x, worldPos.y, 0);
    // Only the stretch from the finger to the star is left to grow: 0.5 units take 0.1 s at a
    // lineInertia of 0.2. EndLine comes after, because CompleteLine sets the line up from the old
    // Current.
    CompleteLine(Current(), next, GetTweenDuration(next, touch), touch);
    EndLine();
    if (next == stars.back()) {
        // EndLine has made HasNext false, so a touch end arriving now leaves the stars alone.
        if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
        DrawLastLine(next, 0);
    } else {
        // The same drag goes on from the star just reached, which is now Current.
        StartLine(next);
    }
}

// Grows the line by moving its own transform to the end star and copying that position to point 1
// on each update. SetupCurrentLine has to run before tweenTransform is read: it puts it on the
// current star, where growth starts if no position is given. The result is empty when there is no
// line.
Sequence MinigameConstellation::CompleteLine(const Ref<MinigameConstellationsStar>& startStar,
                                             const Ref<MinigameConstellationsStar>& endStar, float duration,
                                             Vec3 startPosition) {
    startStar->Use(0);
    SetupCurrentLine();
    if (IsOrigin(startPosition)) startPosition = tweenTransform->Position();
    // EndLine may clear currentLine while this line is still growing, so the tween holds its own
    // reference.
    const Ref<LineRenderer> line = currentLine;
    if (!line) return {};
    Transform& end = line->GetTransform();
    end.SetPosition(startPosition);
    return Tweens::NewSequence(line).Append(
        Tweens::Move(end, endStar->GetTransform().Position(), duration).Easing(Ease::InOutSine).OnUpdate(line, [line] {
            line->SetPosition(1, line->GetTransform().Position());
        }));
}

void MinigameConstellation::EndLine() {
    if (currentLine) oldLines.push_back(currentLine);
    currentLine = {};
    // The wrap serves the closing line: with five stars, index 4 goes to 0 and Current stays in
    // range.
    currentIndex = (currentIndex + 1) % int(stars.size());
}

// Three units take 0.6 s at a lineInertia of 0.2. Without a start position it measures from
// Current, so it must be called before EndLine.
float MinigameConstellation::GetTweenDuration(const Ref<MinigameConstellationsStar>& nextStar, Vec3 startPos) const {
    if (IsOrigin(startPos)) startPos = Current()->GetTransform().Position();
    return Distance(startPos, nextStar->GetTransform().Position()) * lineInertia;
}

void MinigameConstellation::OnTouchEnded(Vec3 worldPos, float, float) {
    CheckShouldAppearNewTuto();
    if (!HasNext()) return;
    const Ref<MinigameConstellationsStar> next = Next();
    // The finger lifted short of the next star. The line is hidden but kept for another try, the
    // current star pulses again and the next one goes back to rest.
    if (isDragging) {
        if (currentLine) {
            currentLine->SetPosition(1, Current()->GetTransform().Position());
            currentLine->SetEnabled(false);
        }
        isDragging = false;
        Current()->Pulse(0, kForever);
        next->DODeselect(0);
        return;
    }
    if (!Contains(next, worldPos)) return;
    if (tuto) tuto->Remove();
    Tweens::Complete(tweenTransform);
    // A tap has no finger position to start from, so the line grows over the whole way between the
    // two stars.
    const float duration = GetTweenDuration(next, Vec3(0));
    next->Select();
    CompleteLine(Current(), next, duration, Vec3(0));
    EndLine();
    // The closing line waits until the tapped segment has grown. Otherwise Next is already the
    // star after the tapped one, as EndLine has run.
    if (next == stars.back())
        DrawLastLine(next, duration);
    else if (HasNext())
        Next()->Pulse(0, kForever);
}

void MinigameConstellation::DrawLastLine(const Ref<MinigameConstellationsStar>& currentStar, float delay) {
    isDragging = false;
    SetColliderState(false);
    const Ref<MinigameConstellationsStar> first = stars.front();
    const float duration =
        Distance(currentStar->GetTransform().Position(), first->GetTransform().Position()) * lineInertia;
    sfxConstellationConnectLastLine.Play();
    // For a closing line of 3.9 s the two sounds are given 1.2 and 1.3.
    sfxConstellationFinishedTracing.Play(duration / kFinishedTracingShare);
    sfxConstellationComplete.Play(duration / kCompleteShare);
    const Sequence closing = CompleteLine(currentStar, first, duration, Vec3(0));
    // Without a line there is no tween to wait for, so the picture comes at once.
    if (!closing) return CompleteConstellation();
    closing.Delay(delay)
        .OnStart(this, [this, currentStar] { tweenTransform->SetPosition(currentStar->GetTransform().Position()); })
        .OnComplete(this, [this] {
            // currentLine has held the closing line until now; storing it lets the exit thin and
            // release it with the others.
            EndLine();
            CompleteConstellation();
        });
}

void MinigameConstellation::SetColliderState(bool state) {
    for (const auto& star : stars) star->touchCollider->SetEnabled(state);
}

void MinigameConstellation::CompleteConstellation() {
    if (tuto) tuto->Remove();
    timeTutoManagement.Stop();
    // OnFinished goes out as the fade starts, but canEnd is set only when it completes, so a touch
    // during the fade does not dismiss the picture.
    Tweens::Fade(endSprite, 1, kPictureFadeSeconds).OnComplete(this, [this] {
        Tweens::RotateBy(endSprite, kRockDegrees, kRockSeconds).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
        canEnd = true;
    });
    OnFinished.Invoke();
}

void MinigameConstellation::AnimationDispose() {
    QY::TouchManager::RemoveTouchListener(this);
    m_listening = false;
    sfxEndDiscard.Play();
    SetAllowTouch(false);
    const float baseWidth = oldLines.empty() ? 1 : oldLines.front()->Style().width;
    const float count = float(stars.size());
    // With five stars and 2 s, each star shrinks for 0.4 s and starts 0.04 s after the one before,
    // on the sequence's own time before its easing.
    const float shrink = endAnimDuration / count;
    Tweens::Kill(endSprite->GetTransform());
    Sequence exit =
        Tweens::NewSequence(this).Insert(0, Tweens::Move(endSprite, spriteOutPos->Position(), endAnimDuration));
    for (size_t i = 0; i < stars.size(); ++i) {
        exit.Insert(shrink * kStarShrinkStagger * float(i), Tweens::Scale(stars[i]->sprite, 0.f, shrink));
    }
    exit.Insert(0, Tweens::Between(this, 0.f, 1.f, endAnimDuration, [this, baseWidth](float elapsed) {
                       // The width reaches zero a third of the way through and is held there: at
                       // elapsed 1/6 it is half the base width.
                       const float width = std::max(0.f, baseWidth * (1 - elapsed / kLinesGoneBy));
                       for (const auto& line : oldLines) line->EditStyle().width = width;
                   }).Easing(Ease::Linear));
    exit.Easing(Ease::InOutSine).OnComplete(this, [this, baseWidth] {
        for (const auto& line : oldLines) {
            // The lines go back to a pool that later constellations draw from, so they need their
            // width again.
            line->EditStyle().width = baseWidth;
            Pools::Release(line->Owner());
        }
        oldLines.clear();
        // Must stay last: the controller's handler destroys this object.
        OnDispose.Invoke();
    });
}

void MinigameConstellation::CheckShouldAppearNewTuto() {
    // Each release restarts the wait, so a single countdown runs at a time.
    timeTutoManagement.Stop();
    timeTutoManagement = StartRoutine(TimeBeforeNewTuto());
}

Routine MinigameConstellation::TimeBeforeNewTuto() {
    co_await Seconds(tuto ? tuto->TimeBeforeReappear() : 3);
    // Checked after the wait, since the picture may have come up meanwhile.
    if (!canEnd && AllowTouch()) ShowTuto();
}
