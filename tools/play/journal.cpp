#include "play/journal.h"

#include <algorithm>

namespace Play {

using Engine::Log::Level;

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

Journal::Journal(bool echo)
    : m_echo(echo), m_capture([this](Level level, std::string_view text) { Record(level, text); }) {}

void Journal::Record(Level level, std::string_view text) {
    const std::lock_guard lock(m_mutex);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    m_entries.push_back(prefix + std::string(text));
    if (m_echo) fmt::print(stderr, "    {}\n", m_entries.back());
    const auto allows = [&](const std::string& allowed) { return Contains(text, allowed); };
    if (level != Level::Error || std::ranges::any_of(m_allowed, allows)) return;
    ++m_errorCount;
    m_uncheckedErrors.emplace_back(text);
}

void Journal::Allow(std::string text) {
    const std::lock_guard lock(m_mutex);
    m_allowed.push_back(std::move(text));
}

std::vector<std::string> Journal::TakeUnexpectedErrors() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_uncheckedErrors, {});
}

int Journal::UnexpectedErrorCount() const {
    const std::lock_guard lock(m_mutex);
    return m_errorCount;
}

int Journal::CountContaining(std::string_view text) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::count_if(m_entries, [&](const std::string& entry) { return Contains(entry, text); });
}

std::string Journal::Tail(size_t lines) const {
    const std::lock_guard lock(m_mutex);
    std::string tail;
    for (const std::string& entry : std::span(m_entries).last(std::min(lines, m_entries.size()))) {
        tail += "    " + entry + "\n";
    }
    return tail;
}

}  // namespace Play
