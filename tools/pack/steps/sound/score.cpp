/*
 * Reads a tune's ABC text once and hands it out again for each pass with the accompaniment filled
 * in. The constructor sends defaults and then the source through ReadLine, which stores the
 * choices for the arrangement in members and returns one line for each it is given. AbcOfPass
 * joins those lines and puts Arrangement's directives between header and body. SourceLine undoes
 * that shift, so that a line of the generated text can be traced to the source.
 */
#include "pack/steps/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "pack/steps/sound/instruments.h"
#include "pack/steps/sound/words.h"

namespace Pack::Sound {
namespace {

struct Pattern {
    std::string_view name;
    std::string_view eighths;
};

/// Bars are built from patterns of eight eighths. These are the eighths that each metre takes.
constexpr Pattern kMetres[] = {
    {"4/4", "01234567"}, {"C", "01234567"}, {"2/4", "0123"}, {"3/4", "012367"}, {"6/8", "012456"}};

/// f: the bass note, c: the chord, b: both, g h i: the chord's notes one by one, z: a rest, -: held on.
constexpr Pattern kStyles[] = {{"bounce", "fzczfzcz"}, {"skip", "fzccfzcz"},   {"drive", "fcfcfcfc"},
                               {"island", "f-zcfczc"}, {"gentle", "fghifihg"}, {"calm", "b-------"}};

/// A drum's name and velocity on each eighth.
constexpr Pattern kDrumPatterns[] = {
    {"none", ""},
    {"shaker", "shaker:90 shaker:55 shaker:75 shaker:55 shaker:85 shaker:55 shaker:75 shaker:60"},
    {"soft", "kick:85 shaker:50 stick:70 shaker:50 kick:75 shaker:50 stick:70 shaker:55"},
    {"march", "kick:90 z snare:60 snare:40 kick:80 z snare:60 snare:45"},
    {"bongo", "low_conga:85 z bongo:70 low_bongo:60 conga:75 bongo:55 low_bongo:70 bongo:60"},
    {"clop", "low_woodblock:85 z woodblock:70 z low_woodblock:80 z woodblock:70 woodblock:50"}};

// Each symbol gets a length digit, which a following '-' raises: "island" in 4/4 gives
// f2z1c1f1c1z1c1. A style must not start with '-', as there would be no digit to raise yet.
std::string ChordPattern(std::string_view style, const std::vector<int>& eighths) {
    std::string pattern;
    for (const int eighth : eighths) {
        if (style[eighth] == '-') {
            ++pattern.back();
        } else {
            pattern += {style[eighth], '1'};
        }
    }
    return pattern;
}

// Keys and velocities are listed for hits alone, in the order of the d's: "march" in 2/4 gives
// dzdd, three keys and then 90 60 40. A pattern that is not empty needs eight entries, because
// metres pick from all eight positions.
std::string DrumDirectives(std::string_view drums, const std::vector<int>& eighths) {
    if (drums.empty()) return {};
    const std::vector<std::string> hits = Words(drums);
    std::string rhythm;
    std::string keys;
    std::string velocities;
    for (const int eighth : eighths) {
        const std::string& hit = hits[eighth];
        rhythm += hit == "z" ? 'z' : 'd';
        if (hit == "z") continue;
        keys += fmt::format(" {}", DrumKey(hit.substr(0, hit.find(':'))));
        velocities += " " + hit.substr(hit.find(':') + 1);
    }
    return fmt::format("%%MIDI drum {}{}{}\n%%MIDI drumon\n", rhythm, keys, velocities);
}

}  // namespace

Score::Score(Job& job) {
    // The defaults go in first so that the tune's own lines can replace them. What ReadLine
    // returns for them is dropped, so they do not shift the line numbers.
    for (const char* byDefault : {"M:4/4", "%%melody marimba", "%%bass bass", "%%chords guitar", "%%style bounce"}) {
        ReadLine(byDefault);
    }
    std::istringstream text(job.Text());
    for (std::string line; std::getline(text, line);) {
        try {
            m_lines.push_back(ReadLine(line));
        } catch (const std::runtime_error& error) {
            // The failing line has not been stored yet, so its number, counted from 1, is one more
            // than the lines so far.
            job.Fail(static_cast<int>(m_lines.size()) + 1, error.what());
        }
        if (m_headerLines == 0 && line.starts_with("K:")) m_headerLines = m_lines.size();
    }
    if (m_headerLines == 0) job.Fail(0, "a tune's header ends with its key, such as 'K:C'");
}

std::string Score::ReadLine(const std::string& line) {
    const std::vector<std::string> words = Words(line.starts_with("M:") ? "M: " + line.substr(2) : line);
    if (words.empty()) return "%";  // an empty line would end the tune
    if (words.size() < 2) return line;
    const std::string& key = words[0];
    const std::string& value = words[1];

    if (key == "M:") {
        m_eighths.clear();
        for (const char digit : Named(kMetres, value, "metre").eighths) m_eighths.push_back(digit - '0');
        return line;
    }
    if (key == "%%instrument") return fmt::format("%%MIDI program {}", InstrumentProgram(value));
    if (key == "%%melody") {
        m_melodies.clear();
        for (std::size_t i = 1; i < words.size() && words[i][0] != '%'; ++i)
            m_melodies.push_back(InstrumentProgram(words[i]));
    } else if (key == "%%bass") {
        m_bass = InstrumentProgram(value);
    } else if (key == "%%chords") {
        m_chords = InstrumentProgram(value);
    } else if (key == "%%style") {
        m_style = Named(kStyles, value, "style").eighths;
    } else if (key == "%%drums") {
        m_drums = Named(kDrumPatterns, value, "drum pattern").eighths;
    } else {
        return line;
    }
    // A directive that is used up leaves a comment in its place, which keeps m_lines in step with
    // the source for SourceLine. A later one replaces an earlier one of its kind for the whole
    // tune, since Arrangement sees only the final values.
    return "%";
}

std::string Score::Arrangement(std::size_t pass) const {
    // With or without drums the text ends in a line break, so AbcOfPass can put the body straight
    // after it.
    return fmt::format(
        "%%MIDI program {}\n%%MIDI bassprog {}\n%%MIDI chordprog {}\n%%MIDI bassvol 100\n%%MIDI chordvol 85\n"
        "%%MIDI gchord {}\n{}",
        m_melodies.at(pass), m_bass, m_chords, ChordPattern(m_style, m_eighths), DrumDirectives(m_drums, m_eighths));
}

std::string Score::AbcOfPass(std::size_t pass) const {
    const auto body = m_lines.begin() + m_headerLines;
    return fmt::format("{}\n{}{}\n", fmt::join(m_lines.begin(), body, "\n"), Arrangement(pass),
                       fmt::join(body, m_lines.end(), "\n"));
}

int Score::SourceLine(int abcLine) const {
    const int header = static_cast<int>(m_headerLines);
    const int added = static_cast<int>(std::ranges::count(Arrangement(0), '\n'));
    return abcLine <= header ? abcLine : std::max(abcLine - added, header);
}

// There are two eighths to a quarter, so 3/4 and 6/8, with six eighths each, both give 3.
double Score::QuartersPerBar() const { return m_eighths.size() / 2.0; }

}  // namespace Pack::Sound
