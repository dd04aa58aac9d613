#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Play {

/// Keeps the log of a run, and tells the errors that were expected from the others.
class Journal {
public:
    explicit Journal(bool echo);

    /// Errors that contain this text are expected.
    void Allow(std::string text);
    /// The unexpected errors logged since the last call.
    std::vector<std::string> TakeUnexpectedErrors();
    /// All of them, taken or not.
    int UnexpectedErrorCount() const;

    int CountContaining(std::string_view text) const;
    std::string Tail(size_t lines) const;

private:
    void Record(Engine::Log::Level level, std::string_view text);

    mutable std::mutex m_mutex;  ///< workers log too
    std::vector<std::string> m_entries;
    std::vector<std::string> m_uncheckedErrors;
    std::vector<std::string> m_allowed;
    int m_errorCount = 0;
    bool m_echo;
    Engine::Log::Capture m_capture;
};

}  // namespace Play
