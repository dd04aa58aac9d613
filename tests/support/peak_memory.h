#pragma once

namespace Testing {

/// How much more memory the process has held at its peak since this was made than it held then, as the system counts
/// what it holds: what a decoder sets aside and fills counts, whatever it frees afterwards.
class PeakMemory {
public:
    /// Sets the process's peak back to what it holds now.
    PeakMemory();

    double GrowthMebibytes() const;

private:
    double m_startMebibytes;
};

}  // namespace Testing
