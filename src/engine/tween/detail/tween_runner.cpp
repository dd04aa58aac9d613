/*
 * Steps the timelines by index once a frame, drops those whose objects are gone and frees the dead
 * ones. Freed slots stay null until the loop is over, so Select, which a callback may call
 * meanwhile, has to skip them.
 */
#include "engine/tween/detail/tween_runner.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

void Run(Timeline& timeline, float gameSeconds) {
    if (!timeline.IsAlive()) return;
    // Stands before the paused check, so that a paused tween is also dropped once its object is
    // gone.
    if (timeline.IsOrphaned()) return timeline.Drop();
    const float seconds = timeline.realTime ? Time::kStep : gameSeconds;
    // A nested timeline gets its time from its sequence, and advancing it here would move it
    // twice.
    if (timeline.nested || timeline.paused || timeline.IsComplete()) return;
    // A setter that throws would do so again in every frame.
    if (!Guarded(timeline.target, [&] { timeline.Advance(seconds * timeline.timeScale); })) timeline.Drop();
}

}  // namespace

Ref<Timeline> TweenRunner::Adopt(std::unique_ptr<Timeline> timeline) {
    TweenRunner& runner = Get<TweenRunner>();
    timeline->serial = ++runner.m_lastSerial;
    return runner.m_timelines.emplace_back(std::move(timeline)).get();
}

std::vector<Tween> TweenRunner::Select(const std::function<bool(const Timeline&)>& accepts) {
    std::vector<Tween> selected;
    for (const auto& timeline : Get<TweenRunner>().m_timelines) {
        if (!timeline || !timeline->IsAlive() || timeline->nested) continue;
        if (accepts(*timeline) && !timeline->IsOrphaned()) selected.emplace_back(timeline.get());
    }
    return selected;
}

void TweenRunner::Step(Phase) {
    const float gameSeconds = Time::Delta();
    bool anyEnded = false;
    // Tweens that a callback starts wait for the next frame.
    for (size_t i = 0, count = m_timelines.size(); i < count; ++i) {
        Run(*m_timelines[i], gameSeconds);
        if (m_timelines[i]->IsAlive()) continue;
        m_timelines[i].reset();
        anyEnded = true;
    }
    if (anyEnded) std::erase(m_timelines, nullptr);
}

// The list is empty before the timelines are destroyed, so their destructors cannot reach a
// half-cleared one.
void TweenRunner::Shutdown() { std::exchange(m_timelines, {}); }

}  // namespace Engine
