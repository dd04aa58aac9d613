/*
 * Captures the log of a run and sorts its errors into expected and unexpected ones. Messages
 * arrive in `Record`, possibly from several threads, so it and the public methods take the same
 * mutex. An error is expected only if its allowance exists when it is logged; a later `Allow` does
 * not reclassify it.
 */
#include "play/journal.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Play {

using Engine::Log::Level;

namespace {

/// Of the errors that an allowed text has held, those that a failure shows.
constexpr size_t kShownErrors = 4;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

Journal::Journal(bool echo)
    : m_echo(echo), m_capture([this](Level level, std::string_view text) { Record(level, text); }) {}

void Journal::Record(Level level, std::string_view text) {
    const std::lock_guard lock(m_mutex);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // Entries carry the prefix, so `CountContaining` can match "error: " as well. Allowances are
    // compared with the bare text.
    m_entries.push_back(prefix + std::string(text));
    if (m_echo) fmt::print(stderr, "    {}\n", m_entries.back());
    if (level != Level::Error) return;
    bool expected = false;
    // The loop does not stop at the first match: one error counts for each allowance whose text it
    // contains.
    for (Allowance& allowance : m_allowances) {
        if (!Contains(text, allowance.expected.text)) continue;
        allowance.held.emplace_back(text);
        expected = true;
    }
    if (expected) return;
    // The count only grows, while the list is emptied by `TakeUnexpectedErrors`.
    ++m_errorCount;
    m_uncheckedErrors.emplace_back(text);
}

void Journal::Allow(const AllowedError& allowed) {
    const std::lock_guard lock(m_mutex);
    const auto same = std::ranges::find(m_allowances, allowed.text,
                                        [](const Allowance& a) -> const std::string& { return a.expected.text; });
    if (same == m_allowances.end()) {
        m_allowances.push_back({allowed, {}});
    } else if (!same->expected.times || !allowed.times) {
        same->expected.times.reset();
    } else {
        *same->expected.times += *allowed.times;
    }
}

std::vector<std::string> Journal::MiscountedAllowances() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> miscounted;
    for (const auto& [expected, held] : m_allowances) {
        if (!expected.times || std::cmp_equal(held.size(), *expected.times)) continue;
        // With 6 held and 2 expected, the first 4 are shown, then "...".
        const auto shown = std::span(held).first(std::min(held.size(), kShownErrors));
        miscounted.push_back(fmt::format("allow \"{}\": {} logged, {} expected{}{}", expected.text, held.size(),
                                         *expected.times, held.empty() ? "" : ":\n    ", fmt::join(shown, "\n    ")));
        if (held.size() > shown.size()) miscounted.back() += "\n    ...";
    }
    return miscounted;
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
    // `last` must not ask for more than there is, hence the minimum.
    for (const std::string& entry : std::span(m_entries).last(std::min(lines, m_entries.size()))) {
        tail += "    " + entry + "\n";
    }
    return tail;
}

}  // namespace Play
