#pragma once

#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace Engine {

/// The base of the game's components: a component that can wait. This header brings in the whole object model.
class Behaviour : public Component {
public:
    /// Runs it now up to its first wait, and on until this object is deactivated or the component destroyed. Disabling
    /// the component does not stop it. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines() { EndRoutines(); }

    /// Like a routine, but only the component's destruction ends it.
    template <class T>
    RoutineHandle StartTask(Task<T> task) {
        return Engine::StartTask(this, std::move(task));
    }

    /// Calls `function` after `delay` seconds of game time, also on an inactive object.
    RoutineHandle CallAfter(float delay, std::function<void()> function) {
        return CallAfter({}, delay, std::move(function));
    }
    RoutineHandle CallAfter(std::string_view name, float delay, std::function<void()> function);
    RoutineHandle CallRepeating(std::string_view name, float delay, float period, std::function<void()> function);
    /// Every pending call of that name; with no name, all of them.
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name = {}) const;
};

}  // namespace Engine
