#include "play/report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/json.h"

namespace Play {
namespace {

using Engine::Value;

double Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return 0;
    const auto place = values.begin() + values.size() * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

std::string Report::ToJson() const {
    Value report;
    report.Set("frames", frames);
    report.Set("errors", errors);
    report.Set("cpu_ms_p50", Percentile(cpuMilliseconds, 50));
    report.Set("cpu_ms_p99", Percentile(cpuMilliseconds, 99));
    std::vector<Value> eachFrame;
    for (const double milliseconds : cpuMilliseconds) eachFrame.emplace_back(std::round(milliseconds * 100) / 100);
    report.Set("cpu_ms_each_frame", Value::List(std::move(eachFrame)));
    report.Set("draw_calls_max", drawCallsMax);
    report.Set("rss_mib_peak", PeakResidentMebibytes());
    report.Set("live_objects", static_cast<int64_t>(liveObjects));
    report.Set("scenes", Value::List({scenes.begin(), scenes.end()}));
    report.Set("components", Value::List({components.begin(), components.end()}));
    return Engine::WriteJson(report) + "\n";
}

}  // namespace Play
