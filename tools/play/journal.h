#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "play/script.h"

namespace Play {

/// Keeps the log of a run, tells the errors that were expected from the others, and counts those that were.
class Journal {
public:
    explicit Journal(bool echo);

    /// Errors that contain the text are expected, as many as it says. A text allowed again expects as many more.
    void Allow(const AllowedError& allowed);
    /// The unexpected errors logged since the last call.
    std::vector<std::string> TakeUnexpectedErrors();
    /// All of them, taken or not.
    int UnexpectedErrorCount() const;
    /// What went amiss with each allowed text that more or fewer errors have held than it expects: a failure that
    /// logs its error on every frame, or an error that is no longer logged at all.
    std::vector<std::string> MiscountedAllowances() const;

    int CountContaining(std::string_view text) const;
    std::string Tail(size_t lines) const;

private:
    struct Allowance {
        AllowedError expected;
        std::vector<std::string> held;  ///< the errors that contain the text
    };

    void Record(Engine::Log::Level level, std::string_view text);

    mutable std::mutex m_mutex;  ///< workers log too
    std::vector<std::string> m_entries;
    std::vector<std::string> m_uncheckedErrors;
    std::vector<Allowance> m_allowances;
    int m_errorCount = 0;
    bool m_echo;
    Engine::Log::Capture m_capture;
};

}  // namespace Play
