#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/language.h"

namespace Engine {

/// A tab-separated table of texts. Its first row is "key" and the names of its languages. In a text, `\n` is a line
/// break; empty lines and those that start with `#` are skipped.
struct TextTable {
    struct Row {
        int line = 0;
        std::string key;
        std::map<Language, std::string> texts;  ///< without the empty ones
    };

    struct Mistake {
        int line = 0;
        std::string message;
    };

    /// Reads what it can, and lists the rest in `mistakes`.
    static TextTable Parse(std::string_view file);

    std::vector<Row> rows;
    std::vector<Mistake> mistakes;
};

}  // namespace Engine
