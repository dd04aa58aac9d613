#pragma once

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/tween/detail/timeline.h"

namespace Engine {

/// Owns every timeline, and advances them once a frame from the oldest to the newest.
class TweenRunner final : public Service {
public:
    TweenRunner() { Subscribe(Phase::Tweens); }

    /// Starts a `T` that animates `subject`, if that exists.
    template <class T, class... Args>
    static Tween Start(Lifetime subject, Args&&... args) {
        if (subject.Alive()) return Tween(Adopt(std::make_unique<T>(subject.GetHandle(), std::forward<Args>(args)...)));
        Log::Warning("A tween was started on something that does not exist.");
        return {};
    }
    static Ref<Timeline> Adopt(std::unique_ptr<Timeline> timeline);

    /// The live tweens that `accepts` takes, but for those inside a sequence.
    static std::vector<Tween> Select(const std::function<bool(const Timeline&)>& accepts);

    void Step(Phase phase) override;
    void Shutdown() override;

private:
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    int m_lastSerial = 0;
};

}  // namespace Engine
