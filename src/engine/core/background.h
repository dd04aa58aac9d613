#pragma once

#include <memory>
#include <optional>

#include "engine/core/routine.h"
#include "engine/core/workers.h"

namespace Engine {

/// Runs `work` on a worker (see `Workers::Run`), and gives what it returns or throws to the awaiting coroutine.
/// That coroutine may end first, so `work` must own everything that it uses.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> InBackground(Work work) {
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr error;
        bool delivered = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    const auto run = [outcome, work = std::move(work)]() mutable {
        try {
            outcome->result = work();
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    Workers::Run(run, {Lifetime::OfRuntime(), [outcome] { outcome->delivered = true; }});
    co_await Until([&] { return outcome->delivered; });
    if (outcome->error) std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->result);
}

}  // namespace Engine
