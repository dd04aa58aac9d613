/*
 * Reads ABC tunes into cards of the facts that can be compared, and reports tunes that loop too
 * soon, repeat one section or resemble one another. ReadTuneCard splits header from body, expands
 * the repeats and works out how long the tune runs. CheckTunes gathers the cards of the shipped
 * tunes, judges each alone, then sets it against the tunes before it, so of two that clash the
 * later one gets the error. Errors go to the diagnostics of the build that the tune came from.
 */
#include "pack/tune_set.h"

#include "pack/step.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace Pack {
namespace {

constexpr double kShortestLoopSeconds = 45;
constexpr int kFewestDifferences = 2;  ///< of key, metre, tempo band and arrangement
/// A bar of fewer notes (a held note, a note and a rest) is too plain to be anyone's own.
constexpr int kFewestNotesOfAnOwnBar = 3;
constexpr double kSlowestBand = 80;
constexpr double kBandWidth = 20;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

/// The quarters in a bar of this metre.
double QuartersPerBar(const std::string& metre) {
    static const std::map<std::string, double> kQuarters = {{"4/4", 4}, {"C", 4}, {"2/4", 2}, {"3/4", 3}, {"6/8", 3}};
    const auto found = kQuarters.find(metre);
    if (found == kQuarters.end()) throw std::runtime_error(fmt::format("no such metre '{}'", metre));
    return found->second;
}

/// "Q:3/8=104": 104 beats of three eighths, that is 156 quarters a minute.
double QuartersPerMinute(const std::string& tempo, double& beatsPerMinute) {
    // The whole text has to match, so a bare '120' throws. The beats go out through the parameter
    // because TempoBand compares beats, while the length of a tune needs quarters.
    static const std::regex kTempo(R"((\d+)/(\d+)\s*=\s*(\d+(\.\d+)?))");
    std::smatch parts;
    if (!std::regex_match(tempo, parts, kTempo)) throw std::runtime_error(fmt::format("'Q:{}' is no tempo", tempo));
    beatsPerMinute = std::stod(parts.str(3));
    return beatsPerMinute * 4 * std::stod(parts.str(1)) / std::stod(parts.str(2));
}

/// A bar's notes alone, without its chord names, decorations and spaces.
std::string NotesOf(std::string_view bar) {
    // Note lengths, accidentals and octave marks stay, so bars match only when these agree too:
    // '"Am" !f!A2 B c' becomes 'A2Bc'. Dropping '[' also turns an ending's '[1' into the '1' that
    // BarsOf looks for.
    static const std::regex kExtras(R"("[^"]*"|![^!]*!|\s+|[\[\]:])");
    std::string notes = std::regex_replace(std::string(bar), kExtras, "");
    return notes;
}

int CountNotes(std::string_view notes) {
    return static_cast<int>(std::ranges::count_if(
        notes, [](char c) { return std::string_view("ABCDEFGabcdefg").find(c) != std::string_view::npos; }));
}

/// The bars once through, with `|: ... :|` played out, first and second endings too.
std::vector<std::string> BarsOf(const std::string& body) {
    // Alternatives are tried from left to right, so the plain '|' comes last; put first, it would
    // take the bar out of '|:' and the repeat would be missed.
    static const std::regex kBarLine(R"(:\|\]?|\|:|\|\]|\|\||\|)");
    std::vector<std::string> bars;
    std::size_t repeatFrom = 0;
    std::optional<std::size_t> firstEnding;
    const auto addBar = [&](std::string_view text) {
        std::string notes = NotesOf(text);
        // Taken before the bar is added, so this is the index of the first ending's first bar. '|:
        // A | B |1 C :|2 D |' holds A B C at ':|', replays A B up to that index 2, and ends as A B
        // C A B D.
        if (notes.starts_with('1')) firstEnding = bars.size();
        if (notes.starts_with('1') || notes.starts_with('2')) notes.erase(0, 1);
        if (!notes.empty()) bars.push_back(notes);
    };
    std::size_t start = 0;
    for (auto next = std::sregex_iterator(body.begin(), body.end(), kBarLine); next != std::sregex_iterator(); ++next) {
        addBar(std::string_view(body).substr(start, next->position() - start));
        start = next->position() + next->length();
        const std::string line = next->str();
        if (line.starts_with(":|")) {
            const auto from = bars.begin() + static_cast<std::ptrdiff_t>(repeatFrom);
            const auto to = bars.begin() + static_cast<std::ptrdiff_t>(firstEnding.value_or(bars.size()));
            // Copied first, because a vector may not be given a range of its own elements to
            // insert.
            const std::vector<std::string> again(from, to);
            bars.insert(bars.end(), again.begin(), again.end());
            repeatFrom = bars.size();
            firstEnding.reset();
        } else if (line == "|:") {
            repeatFrom = bars.size();
        }
    }
    addBar(std::string_view(body).substr(start));
    return bars;
}

/// Whether the bars are one stretch played over and over.
bool IsOneSectionOver(const std::vector<std::string>& bars) {
    // Comparing the bars with themselves shifted by `period` shows whether they recur: A B A B
    // matches at 2. Repeats are already played out, so a tune that is just '|: A | B :|' counts as
    // one section over.
    for (std::size_t period = 1; period <= bars.size() / 2; ++period) {
        if (bars.size() % period != 0) continue;
        if (std::equal(bars.begin() + static_cast<std::ptrdiff_t>(period), bars.end(), bars.begin())) return true;
    }
    return false;
}

/// What two tunes have in common, of the four things by which they must differ.
std::vector<std::string> Likenesses(const TuneCard& one, const TuneCard& other) {
    std::vector<std::string> alike;
    if (one.key == other.key) alike.push_back("key " + one.key);
    if (one.metre == other.metre) alike.push_back("metre " + one.metre);
    if (one.TempoBand() == other.TempoBand()) {
        alike.push_back(fmt::format("tempo ({:.0f} and {:.0f})", one.beatsPerMinute, other.beatsPerMinute));
    }
    if (one.arrangement == other.arrangement) alike.push_back("arrangement (" + one.arrangement + ")");
    return alike;
}

void CheckOne(const TuneCard& tune, Diagnostics& diagnostics) {
    if (tune.seconds < kShortestLoopSeconds) {
        diagnostics.Error({tune.label}, fmt::format("the tune comes round every {:.1f} s, less than {:.0f}: add a "
                                                    "section, or an instrument to %%melody",
                                                    tune.seconds, kShortestLoopSeconds));
    }
    if (IsOneSectionOver(tune.bars)) {
        diagnostics.Error({tune.label}, "the tune is one section played over: give it a second");
    }
}

}  // namespace

// Below 80 beats is band 0, 80 up to 100 is band 1, 100 up to 120 is band 2. Two tunes at 99 and
// 100 thus differ in tempo, while 80 and 99 do not.
int TuneCard::TempoBand() const {
    return beatsPerMinute < kSlowestBand ? 0 : 1 + static_cast<int>((beatsPerMinute - kSlowestBand) / kBandWidth);
}

TuneCard ReadTuneCard(const std::string& label, const std::string& abc) {
    TuneCard tune{.label = label, .metre = "4/4"};
    std::string tempo = "1/4=120";
    std::map<std::string, std::string> parts = {{"%%melody", "marimba"},
                                                {"%%bass", "bass"},
                                                {"%%chords", "guitar"},
                                                {"%%style", "bounce"},
                                                {"%%drums", "none"}};
    std::string body;
    std::istringstream lines(abc);
    for (std::string line; std::getline(lines, line);) {
        // A key that is set marks the end of the header, so settings after the K: line are not
        // read.
        if (!tune.key.empty()) {
            if (!line.starts_with('%')) body += line.substr(0, line.find('%')) + "\n";
            continue;
        }
        const std::string value = Trimmed(line.substr(std::min(line.find_first_of(": "), line.size()) + 1));
        if (line.starts_with("K:")) tune.key = value;
        if (line.starts_with("M:")) tune.metre = value;
        if (line.starts_with("Q:")) tempo = value;
        for (auto& [directive, setting] : parts) {
            // The space keeps a directive from matching a longer one that starts the same.
            // Settings left out keep their defaults, so two tunes without directives count as
            // alike in arrangement.
            if (line.starts_with(directive + " ")) setting = Trimmed(line.substr(directive.size()));
        }
    }
    if (tune.key.empty()) throw std::runtime_error("a tune's header ends with its key, such as 'K:C'");

    tune.melody = parts["%%melody"];
    tune.arrangement = fmt::format("{} style, {} bass, {} chords, {} drums", parts["%%style"], parts["%%bass"],
                                   parts["%%chords"], parts["%%drums"]);
    tune.bars = BarsOf(body);
    // The length counts one pass for each instrument named in %%melody. Sixteen bars of 4/4 at
    // 1/4=120 are 64 quarters or 32 s, too short for a loop; with 'marimba flute' there are two
    // passes and 64 s.
    const auto passes = static_cast<double>(std::ranges::count(" " + tune.melody, ' '));
    const double quarters = QuartersPerBar(tune.metre) * static_cast<double>(tune.bars.size());
    tune.seconds = passes * 60 * quarters / QuartersPerMinute(tempo, tune.beatsPerMinute);
    return tune;
}

std::vector<TuneCard> ShippedTunes(const PackBuilds& builds) {
    std::vector<TuneCard> tunes;
    for (const PackBuild& build : builds) {
        if (build.sources.isFixture) continue;
        for (const Source& source : build.sources.sources) {
            if (source.folder != "music" || source.path.extension() != ".abc") continue;
            try {
                tunes.push_back(ReadTuneCard(source.label, ReadFile(source.path)));
            } catch (const std::exception&) {
                // The music step reports what is wrong with it.
            }
        }
    }
    return tunes;
}

void CheckTunes(PackBuilds& builds) {
    const std::vector<TuneCard> tunes = ShippedTunes(builds);
    // A label must begin with its build's label and a slash, since a match is taken for granted
    // here; the slash keeps a build 'sea' from claiming 'seaside/...'.
    const auto diagnosticsOf = [&](const TuneCard& tune) -> Diagnostics& {
        return std::ranges::find_if(
                   builds, [&](const PackBuild& build) { return tune.label.starts_with(build.sources.label + "/"); })
            ->diagnostics;
    };
    std::map<std::string, const TuneCard*> ownerOfBar;
    for (const TuneCard& tune : tunes) {
        Diagnostics& diagnostics = diagnosticsOf(tune);
        CheckOne(tune, diagnostics);
        for (const TuneCard* earlier = tunes.data(); earlier != &tune; ++earlier) {
            const std::vector<std::string> alike = Likenesses(tune, *earlier);
            if (4 - static_cast<int>(alike.size()) >= kFewestDifferences) continue;
            diagnostics.Error({tune.label}, fmt::format("the tune is too like {}, in {}: change {} of key, metre, "
                                                        "tempo and arrangement",
                                                        earlier->label, fmt::join(alike, ", "),
                                                        kFewestDifferences - (4 - static_cast<int>(alike.size()))));
        }
        std::set<std::string> reported;
        for (const std::string& bar : tune.bars) {
            if (CountNotes(bar) < kFewestNotesOfAnOwnBar) continue;
            // The first tune with a bar stays its owner, and the pointers hold because `tunes`
            // does not change. A bar repeated within its own tune passes, and `reported` limits
            // the errors to one for each other tune.
            const auto [owner, isNew] = ownerOfBar.try_emplace(bar, &tune);
            if (isNew || owner->second == &tune || !reported.insert(owner->second->label).second) continue;
            diagnostics.Error({tune.label}, fmt::format("the tune shares the bar '{}' with {}: every bar of a tune is "
                                                        "its own",
                                                        bar, owner->second->label));
        }
    }
}

}  // namespace Pack
