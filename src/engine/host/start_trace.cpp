#include "engine/host/start_trace.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Engine::StartTrace {
namespace {

using Clock = std::chrono::system_clock;
using Seconds = std::chrono::duration<double>;

struct Trace {
    std::mutex mutex;
    bool on = false;
    bool over = false;
    Clock::time_point launch;
    Clock::time_point last;
};

Trace& Current() {
    static Trace trace;
    static std::once_flag read;
    std::call_once(read, [] {
        const char* given = std::getenv("KESTROVA_TRACE_START");
        trace.on = given && *given;
        trace.launch = trace.last = Clock::now();
        char* end = nullptr;
        const double launched = trace.on ? std::strtod(given, &end) : 0;
        if (launched > 0 && *end == '\0') {
            trace.launch = trace.last =
                Clock::time_point(std::chrono::duration_cast<Clock::duration>(Seconds(launched)));
        }
    });
    return trace;
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// The calling thread's processor time, and its time spent ready to run but waiting for a core.
std::pair<double, double> ThreadTimes() {
    timespec processor{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
    unsigned long long ran = 0, waited = 0;
    if (FILE* schedule = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(schedule, "%llu %llu", &ran, &waited) != 2) waited = 0;
        std::fclose(schedule);
    }
    return {processor.tv_sec * 1e3 + processor.tv_nsec / 1e6, waited / 1e6};
}

/// Page faults that had to wait for the disk, the calling thread's and the process's: what a launch from a cold page
/// cache pays for beside a later one.
std::pair<long, long> FaultsFromDisk() {
    rusage thread{}, process{};
    getrusage(RUSAGE_THREAD, &thread);
    getrusage(RUSAGE_SELF, &process);
    return {thread.ru_majflt, process.ru_majflt};
}

// Run as the program's own code starts, once its libraries are loaded.
[[maybe_unused]] const bool g_libraries = [] {
    Mark("libraries loaded");
    return true;
}();

}  // namespace

void Mark(std::string_view step) {
    Trace& trace = Current();
    if (!trace.on) return;
    const std::lock_guard lock(trace.mutex);
    if (trace.over) return;
    const Clock::time_point now = Clock::now();
    const auto [processor, waited] = ThreadTimes();
    const auto [threadFaults, processFaults] = FaultsFromDisk();
    timespec process{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
    fmt::print(
        stderr,
        "start {:7.1f} ms {:+7.1f}  {:<24} (this thread: {:.1f} ms run, {:.1f} waiting for a core, {} faults from "
        "the disk; all threads: {:.1f} ms run, {} faults)\n",
        Milliseconds(now - trace.launch), Milliseconds(now - trace.last), step, processor, waited, threadFaults,
        process.tv_sec * 1e3 + process.tv_nsec / 1e6, processFaults);
    std::fflush(stderr);
    trace.last = now;
}

void FirstPictureShown() {
    Trace& trace = Current();
    if (!trace.on) return;
    Mark("first picture shown");
    const std::lock_guard lock(trace.mutex);
    trace.over = true;
}

}  // namespace Engine::StartTrace
