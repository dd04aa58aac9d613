#include "support/peak_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace Testing {
namespace {

/// One figure of /proc/self/status, which it gives in KiB.
double StatusMebibytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
    }
    throw std::runtime_error("no " + name + " in /proc/self/status");
}

}  // namespace

PeakMemory::PeakMemory() {
    // "5" sets the peak of what is resident back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    m_startMebibytes = StatusMebibytes("VmHWM");
}

double PeakMemory::GrowthMebibytes() const { return StatusMebibytes("VmHWM") - m_startMebibytes; }

}  // namespace Testing
