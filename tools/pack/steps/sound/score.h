#pragma once

#include <string>
#include <vector>

#include "pack/step.h"

namespace Pack::Sound {

/// A tune's ABC source, whose directives of our own (%%melody, %%bass, %%chords, %%style, %%drums, %%instrument) it
/// rewrites as abc2midi's.
class Score {
public:
    /// Fails the job at the line of a mistake.
    explicit Score(Job& job);

    /// The tune is played through once on each of its melody instruments.
    std::size_t PassCount() const { return m_melodies.size(); }
    std::string AbcOfPass(std::size_t pass) const;
    /// The line of the source that a line of `AbcOfPass` came from.
    int SourceLine(int abcLine) const;
    double QuartersPerBar() const;

private:
    /// Gives what abc2midi is to see in the line's place.
    std::string ReadLine(const std::string& line);
    std::string Arrangement(std::size_t pass) const;

    std::vector<std::string> m_lines;
    std::size_t m_headerLines = 0;  ///< up to the first "K:"
    std::vector<int> m_eighths;     ///< which eighths of a pattern in 4/4 a bar of this metre plays
    std::vector<int> m_melodies;
    int m_bass = 0;
    int m_chords = 0;
    std::string m_style;
    std::string m_drums;
};

}  // namespace Pack::Sound
