/*
 * Gathers mistakes in a sorted set behind a mutex, so threads may report in any order and the
 * printed list still comes out sorted. `Attempt` turns exceptions into records and lets the caller
 * go on to the next piece of work.
 */
#include "pack/diagnostics.h"

#include <fmt/format.h>

#include "engine/core/read_context.h"

namespace Pack {

std::string UnknownName(std::string_view what, std::string_view name, std::span<const std::string> valid) {
    const std::string nearest = Engine::NearestName(name, valid);
    const std::string unknown = fmt::format("unknown {} '{}'", what, name);
    return nearest.empty() ? unknown : fmt::format("{}; did you mean '{}'?", unknown, nearest);
}

void Diagnostics::Error(Engine::SourcePosition where, std::string_view message) {
    const std::scoped_lock lock(m_mutex);
    // The record holds strings of its own and does not lean on the caller's text. In a set, the
    // same message at the same place is kept once.
    m_records.insert({std::string(where.file), where.line, std::string(message)});
}

bool Diagnostics::Attempt(std::string_view file, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const AlreadyReported&) {
    } catch (const Mistake& mistake) {
        // A `Mistake` knows its position better than the caller does; `file` steps in when that
        // position is blank. This handler must precede the one for `std::exception`, its base.
        Error(mistake.where.file.empty() ? Engine::SourcePosition{file} : mistake.where, mistake.what());
    } catch (const std::exception& error) {
        Error({file}, error.what());
    }
    return false;
}

size_t Diagnostics::Count() const {
    const std::scoped_lock lock(m_mutex);
    return m_records.size();
}

void Diagnostics::Print(std::ostream& out) const {
    const std::scoped_lock lock(m_mutex);
    for (const auto& [file, line, message] : m_records) {
        out << (line > 0 ? fmt::format("{}:{}", file, line) : file) << ": error: " << message << '\n';
    }
}

}  // namespace Pack
