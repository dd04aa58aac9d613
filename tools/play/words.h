#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>

#include "play/failure.h"

namespace Play {

/// Nothing unless all of the text is one number.
inline std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The words of a line, taken from the front. `what` names the expected word in a failure.
class Words {
public:
    explicit Words(std::span<const std::string> words) : m_words(words) {}

    size_t Left() const { return m_words.size(); }

    const std::string& Take(std::string_view what) {
        if (m_words.empty()) throw Failure("expected {}", what);
        return std::exchange(m_words, m_words.subspan(1)).front();
    }

    bool TakeIf(std::string_view word) {
        if (m_words.empty() || m_words.front() != word) return false;
        Take(word);
        return true;
    }

    /// A number that is not negative.
    double TakeNumber(std::string_view what) {
        const std::string& word = Take(what);
        const std::optional<double> number = ParseNumber(word);
        constexpr double kLargest = 1e6;
        if (!number || !(*number >= 0 && *number <= kLargest)) throw Failure("expected {}, not '{}'", what, word);
        return *number;
    }

    double TakeNumberOr(std::string_view what, double fallback) { return Left() > 0 ? TakeNumber(what) : fallback; }

    void ExpectEnd() const {
        if (!m_words.empty()) throw Failure("unexpected '{}'", m_words.front());
    }

private:
    std::span<const std::string> m_words;
};

}  // namespace Play
