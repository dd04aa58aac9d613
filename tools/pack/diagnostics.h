#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace Pack {

/// A mistake in content that ends the work on its file.
class Mistake : public std::runtime_error {
public:
    Mistake(Engine::SourcePosition where, const std::string& message) : std::runtime_error(message), where(where) {}

    Engine::SourcePosition where;
};

/// Ends the work on a file whose mistakes are on record.
struct AlreadyReported {};

/// "unknown `what` 'name'", with the nearest valid name.
std::string UnknownName(std::string_view what, std::string_view name, std::span<const std::string> valid);

/// The mistakes found in one pack, from any thread. A mistake in a template counts once, however often it is used.
class Diagnostics {
public:
    /// Line 0 stands for the whole file.
    void Error(Engine::SourcePosition where, std::string_view message);
    /// Runs `work`, and records what it throws: against `file`, unless it is a `Mistake`. False when it threw.
    bool Attempt(std::string_view file, const std::function<void()>& work);

    size_t Count() const;
    /// One "file:line: error: message" a line, in order of file and line.
    void Print(std::ostream& out) const;

private:
    struct Record {
        std::string file;
        int line = 0;
        std::string message;

        auto operator<=>(const Record&) const = default;
    };

    mutable std::mutex m_mutex;
    std::set<Record> m_records;
};

}  // namespace Pack
