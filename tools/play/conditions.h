#pragma once

#include <functional>
#include <map>
#include <string>

#include "play/journal.h"
#include "play/words.h"

namespace Play {

struct Condition {
    std::function<bool()> holds;
    /// What is there instead, for a failure's message.
    std::function<std::string()> explain = [] { return std::string(); };
};

/// Makes conditions from words, and remembers which sounds and log lines they have already counted.
class Conditions {
public:
    explicit Conditions(const Journal& journal) : m_journal(journal) {}

    Condition Parse(Words& words);

    /// The child does something new: the sounds and log lines that a condition has found so far no longer count.
    void BeginAction();
    /// The app starts anew, and so does its count of sounds.
    void ForgetSounds() { m_sounds.clear(); }

private:
    struct Tally {
        int found = 0;
        int spent = 0;

        bool HasNews(int count) { return (found = count) > spent; }
    };

    Condition Sound(std::string name);
    Condition Logged(std::string text);

    const Journal& m_journal;
    std::map<std::string, Tally> m_sounds;
    std::map<std::string, Tally> m_logLines;
};

}  // namespace Play
