#include "engine/core/workers.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine::Workers {
namespace {

class Pool : public Service {
public:
    Pool() {
        Subscribe(Phase::Deliver);
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Add(std::function<void()> work, Callback<> done) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(&m_jobs.emplace_back(std::move(work), std::move(done), Time::Frame()));
        m_changed.notify_all();
    }

    /// Hands over the finished jobs, in the order in which they were given. One given earlier in this frame, as the
    /// answer to a request is, waits for the next however soon it ends, so that the same run takes the same frames.
    void Step(Phase) override {
        std::list<Job> finished;
        {
            const std::lock_guard lock(m_mutex);
            for (auto job = m_jobs.begin(); job != m_jobs.end();) {
                const auto current = job++;
                if (current->finished && current->frame < Time::Frame())
                    finished.splice(finished.end(), m_jobs, current);
            }
        }
        for (const Job& job : finished) Guarded(job.done.Owner().GetHandle(), job.done);
    }

    void Settle() override {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return std::ranges::all_of(m_jobs, &Job::finished); });
    }

private:
    struct Job {
        std::function<void()> work;
        Callback<> done;
        int64_t frame = 0;  ///< when it was given
        bool finished = false;
    };

    /// A file that is being saved is saved to its end.
    void BeginShutdown() override { Settle(); }
    void Shutdown() override { Settle(); }

    void Serve(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        while (m_changed.wait(lock, stop, [this] { return !m_waiting.empty(); })) {
            Job& job = *m_waiting.front();
            m_waiting.pop_front();
            lock.unlock();
            try {
                job.work();
            } catch (const std::exception& error) {
                Log::Error("background work failed: {}", error.what());
            }
            lock.lock();
            job.finished = true;
            m_changed.notify_all();
        }
        // A picture that cannot be decoded leaves its message in what SDL keeps for this thread, which it frees by
        // itself only for threads that it made.
        SDL_TLSCleanup();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::list<Job> m_jobs;
    std::deque<Job*> m_waiting;
    std::vector<std::jthread> m_threads;  ///< last, so that they are joined first
};

}  // namespace

void Run(std::function<void()> work, Callback<> done) { Service::Get<Pool>().Add(std::move(work), std::move(done)); }

void Finish() {
    if (Pool* pool = Service::Find<Pool>()) pool->Settle();
}

}  // namespace Engine::Workers
