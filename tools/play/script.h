#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Play {

/// One command, split into words.
struct Line {
    std::string place;  ///< "file:number"
    std::string text;
    std::vector<std::string> words;
    std::vector<Line> body;  ///< of `repeat` and `if`
};

/// Errors that hold the text are expected: so many in the run, or any number.
struct AllowedError {
    std::string text;
    std::optional<int> times = 1;  ///< none for any number
};

/// A script with its includes in place. Reading one throws `Failure`.
struct Script {
    std::vector<Line> lines;
    std::vector<std::string> options;  ///< the words of every `options` line, those of included files first
    std::vector<AllowedError> allowedErrors;

    /// "-" is standard input.
    static Script Load(const std::filesystem::path& file);
    /// Includes are looked for beside `file`, then in the folders above it, then in the working folder.
    static Script Parse(std::string_view text, const std::filesystem::path& file = "script");
};

}  // namespace Play
