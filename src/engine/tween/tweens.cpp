/*
 * Finds live tweens and acts on them in groups, and starts sequences and plain number tweens. A
 * `Filter` asks the runner for matching timelines and gets back a list of handles, on which the
 * group functions call the matching `Tween` method.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/tween/detail/sequence_timeline.h"
#include "engine/tween/detail/tween_runner.h"

namespace Engine::Tweens {
namespace {

std::vector<Tween> All() {
    return TweenRunner::Select([](const Timeline&) { return true; });
}

template <class Action>
int ForEach(const std::vector<Tween>& tweens, Action action) {
    // Walks a list made beforehand, and the count is its size, whether or not the action had an
    // effect.
    for (const Tween& tween : tweens) std::invoke(action, tween);
    return static_cast<int>(tweens.size());
}

}  // namespace

Tween Between(Lifetime owner, float from, float to, float seconds) {
    // The setter does nothing, as the value is meant for a listener.
    return Between(owner, from, to, seconds, [](float) {});
}

Sequence NewSequence() { return Sequence(TweenRunner::Adopt(std::make_unique<SequenceTimeline>())); }

Sequence NewSequence(Lifetime target) {
    const Sequence sequence = NewSequence();
    // Sets the target on the shared timeline. The result is a plain `Tween`, so the `Sequence`
    // handle is returned instead.
    sequence.WithTarget(target);
    return sequence;
}

std::vector<Tween> Filter::Select() const {
    // An id takes precedence, and the target is then not looked at.
    if (!m_id.empty()) return TweenRunner::Select([&](const Timeline& timeline) { return timeline.id == m_id; });
    if (!m_target.Alive()) return {};
    const auto* object = dynamic_cast<const SceneObject*>(m_target.Get());
    return TweenRunner::Select([&](const Timeline& timeline) {
        // For a scene object, a tween on one of its nodes matches through the node's owner. Other
        // targets are compared by handle.
        const auto* node = object ? dynamic_cast<const Node*>(timeline.target.Get()) : nullptr;
        return node ? &node->Owner() == object : timeline.target == m_target;
    });
}

int Kill(const Filter& filter) { return ForEach(filter.Select(), &Tween::Kill); }

int Complete(const Filter& filter) {
    int completed = 0;
    // Counts only real completions: of three tweens with one endless, it gives 2.
    for (const Tween& tween : filter.Select()) completed += tween.Complete();
    return completed;
}

int CompleteAndKill(const Filter& filter) {
    return ForEach(filter.Select(), [](const Tween& tween) {
        // Completing comes first so that completion callbacks run; the kill then ends endless and
        // kept tweens.
        tween.Complete();
        tween.Kill();
    });
}

int Pause(const Filter& filter) { return ForEach(filter.Select(), &Tween::Pause); }

int Play(const Filter& filter) { return ForEach(filter.Select(), &Tween::Play); }

int Restart(const Filter& filter) { return ForEach(filter.Select(), &Tween::Restart); }

int KillAll() { return ForEach(All(), &Tween::Kill); }

// False when nothing is picked, since `all_of` is true for an empty list.
bool IsTweening(const Filter& filter) { return !std::ranges::all_of(filter.Select(), &Tween::IsDone); }

Tween FindBySerial(int serial) {
    const auto found = TweenRunner::Select([serial](const Timeline& timeline) { return timeline.serial == serial; });
    return found.empty() ? Tween() : found.front();
}

int Count() { return static_cast<int>(All().size()); }

}  // namespace Engine::Tweens
