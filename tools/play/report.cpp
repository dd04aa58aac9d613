/*
 * Turns the figures gathered during a run into JSON, and measures the process's memory and
 * processor time through Linux calls. Per-frame series are written whole as well as summed up by a
 * maximum, percentiles or a peak.
 */
#include "play/report.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/storage/json.h"

namespace Play {
namespace {

using Engine::Value;

// Works on a copy, as `nth_element` reorders it. The place is rounded down: of 200 frames, the
// 99th percentile is the value at index 198. `percent` must stay below 100, or the place is the
// end.
double Percentile(const Report::EachFrame& figures, size_t percent) {
    if (figures.empty()) return 0;
    std::vector<double> values(figures.begin(), figures.end());
    const auto place = values.begin() + values.size() * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

double Largest(const Report::EachFrame& figures) {
    return figures.empty() ? 0 : std::round(double(std::ranges::max(figures)) * 100) / 100;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kibibytes.
    return usage.ru_maxrss / 1024.0;
}

Value RoundedList(const Report::EachFrame& values) {
    std::vector<Value> items;
    items.reserve(values.size());
    // Rounded as a double, since a float's 1.1 would widen to 1.10000002.
    for (const float value : values) items.emplace_back(std::round(double(value) * 100) / 100);
    return Value::List(std::move(items));
}

}  // namespace

double ResidentMebibytes() {
    // The second figure is the pages resident.
    std::ifstream statm("/proc/self/statm");
    // Both stay 0 if the file cannot be opened, and so does the result.
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ProcessorSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

std::string Report::ToJson() const {
    Value report;
    report.Set("frames", frames);
    report.Set("errors", errors);
    report.Set("cpu_ms_p50", Percentile(cpuMilliseconds, 50));
    report.Set("cpu_ms_p99", Percentile(cpuMilliseconds, 99));
    report.Set("cpu_ms_max", Largest(cpuMilliseconds));
    report.Set("pictures_ms_max", Largest(picturesMilliseconds));
    // Added frame by frame before the maximum is taken: 10 and 2 ms with pictures of 1 and 9 ms
    // give 11, not 19.
    EachFrame mainThread = cpuMilliseconds;
    for (size_t i = 0; i < std::min(mainThread.size(), picturesMilliseconds.size()); ++i)
        mainThread[i] += picturesMilliseconds[i];
    report.Set("main_ms_max", Largest(mainThread));
    report.Set("cpu_ms_each_frame", RoundedList(cpuMilliseconds));
    report.Set("pictures_ms_each_frame", RoundedList(picturesMilliseconds));
    report.Set("draw_calls_max", drawCallsMax);
    report.Set("rss_mib_peak", PeakResidentMebibytes());
    report.Set("rss_mib_each_frame", RoundedList(residentMebibytes));
    std::vector<Value> pictures;
    for (const Shot& shot : shots) {
        Value& picture = pictures.emplace_back();
        picture.Set("name", shot.name);
        picture.Set("frame", shot.frame);
        picture.Set("processor_s", shot.processorSeconds);
    }
    report.Set("shots", Value::List(std::move(pictures)));
    report.Set("live_objects", static_cast<int64_t>(liveObjects));
    report.Set("scenes", Value::List({scenes.begin(), scenes.end()}));
    report.Set("components", Value::List({components.begin(), components.end()}));
    return Engine::WriteJson(report) + "\n";
}

}  // namespace Play
