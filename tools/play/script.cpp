/*
 * Turns the text of a script into a tree of lines, splitting each line into words and putting
 * included files in place. Load fetches the text and Parse hands it to a Reader, which walks it
 * line by line: a block runs the reading loop again on the same stream, while an include starts
 * another Reader on a stream of its own. The readers share one Script, so allowances land there as
 * they are met, but each reader holds its options back until its file is done.
 */
#include "play/script.h"

#include <fmt/ranges.h>

#include <charconv>
#include <iostream>
#include <sstream>

#include "engine/storage/files.h"
#include "play/failure.h"

namespace Play {
namespace {

namespace fs = std::filesystem;

// The first file has depth 0, so sixteen includes may nest and the next one throws; a file that
// includes itself ends there instead of recursing without end.
constexpr int kDeepestInclude = 16;

/// Blanks part words, quotes join them, and a # at the start of a word begins a comment.
std::vector<std::string> SplitWords(const Line& line) {
    std::vector<std::string> words;
    bool quoted = false, inWord = false;
    for (const char letter : line.text) {
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        if (!inWord && letter == '#') break;
        // A word starts even at a quote, so "" gives an empty word, and a"b c"d gives the one word
        // ab cd.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (letter == '"') {
            quoted = !quoted;
        } else {
            words.back() += letter;
        }
    }
    if (quoted) throw Failure("{}: a quote is not closed", line.place);
    return words;
}

fs::path FindInclude(const Line& line, const fs::path& from) {
    if (line.words.size() != 2) throw Failure("{}: expected: include FILE", line.place);
    const std::string& name = line.words[1];
    // The first step drops the file's own name: from /a/b/s the folders tried are /a/b, /a and /,
    // and the nearest match wins.
    for (fs::path folder = fs::absolute(from); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_regular_file(folder / name)) return fs::proximate(folder / name);
    }
    if (!fs::is_regular_file(name)) throw Failure("{}: cannot find {}", line.place, name);
    return name;
}

/// Nothing unless all of the word is a whole number.
std::optional<int> ParseWholeNumber(std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

/// "allow TEXT [TIMES|any]": a last word that counts belongs to the line, and the words before it to the text.
AllowedError ReadAllowance(const Line& line, std::span<const std::string> arguments) {
    if (arguments.empty()) throw Failure("{}: expected: allow TEXT [TIMES|any]", line.place);
    AllowedError allowed;
    const std::optional<int> times = ParseWholeNumber(arguments.back());
    // A lone word is the text even if it is a number: "allow 404" expects 404 once, while "allow
    // lost 3" expects lost three times.
    const bool counts = arguments.size() > 1 && (times || arguments.back() == "any");
    if (counts) {
        if (times && *times < 1) throw Failure("{}: an allowed error is expected once or more", line.place);
        // For "any" this is empty and replaces the default of one.
        allowed.times = times;
        arguments = arguments.first(arguments.size() - 1);
    }
    allowed.text = fmt::format("{}", fmt::join(arguments, " "));
    return allowed;
}

std::string ReadScriptFile(const fs::path& file) {
    std::optional<std::string> text = Engine::ReadFile(file);
    if (!text) throw Failure("cannot read the script {}", file.string());
    return std::move(*text);
}

/// Reads one file into a script, and its includes through readers of their own.
class Reader {
public:
    Reader(Script& script, std::string_view text, fs::path file, int depth)
        : m_script(script), m_input(std::string(text)), m_file(std::move(file)), m_depth(depth) {}

    void ReadAll(std::vector<Line>& lines) {
        // Each file must balance its own blocks, since an included file's reader cannot see a
        // block opened by the file around it.
        if (ReadBlock(lines)) throw Failure("{}:{}: 'end' without 'repeat' or 'if'", m_file.string(), m_number);
        // Runs after the includes have added theirs: with A here and B in an included file, the
        // script gets B, A.
        m_script.options.insert(m_script.options.end(), m_options.begin(), m_options.end());
    }

private:
    /// True when it stopped at an `end`.
    bool ReadBlock(std::vector<Line>& lines) {
        for (std::string text; std::getline(m_input, text);) {
            // Blank and comment lines count too, and nested blocks share the counter, so places
            // match the file.
            Line line{fmt::format("{}:{}", m_file.string(), ++m_number), text};
            line.words = SplitWords(line);
            if (line.words.empty()) continue;
            if (line.words[0] == "end") return true;
            Take(std::move(line), lines);
        }
        return false;
    }

    void Take(Line line, std::vector<Line>& lines) {
        const std::string& command = line.words[0];
        const auto arguments = std::span(line.words).subspan(1);
        if (command == "options") {
            // Options and allowances leave no line behind, so inside a block they are still
            // recorded once for the whole script.
            m_options.insert(m_options.end(), arguments.begin(), arguments.end());
        } else if (command == "allow") {
            m_script.allowedErrors.push_back(ReadAllowance(line, arguments));
        } else if (command == "include") {
            if (m_depth == kDeepestInclude) throw Failure("{}: the includes go round in a circle", line.place);
            const fs::path file = FindInclude(line, m_file);
            // The included lines join the current list, so an include inside a repeat becomes part
            // of its body.
            Reader(m_script, ReadScriptFile(file), file, m_depth + 1).ReadAll(lines);
        } else {
            const bool opensBlock = command == "repeat" || command == "if";
            // Reads on to the matching end before the line is stored. The command refers into the
            // line, so the move has to come after its last use.
            if (opensBlock && !ReadBlock(line.body)) throw Failure("{}: '{}' has no 'end'", line.place, command);
            lines.push_back(std::move(line));
        }
    }

    Script& m_script;
    std::istringstream m_input;
    fs::path m_file;
    int m_depth;
    int m_number = 0;
    std::vector<std::string> m_options;
};

}  // namespace

Script Script::Load(const fs::path& file) {
    if (file != "-") return Parse(ReadScriptFile(file), file);
    // The name marks places in errors, and makes the search for includes start in the working
    // folder.
    return Parse(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
}

Script Script::Parse(std::string_view text, const fs::path& file) {
    Script script;
    Reader(script, text, file, 0).ReadAll(script.lines);
    return script;
}

}  // namespace Play
