/*
 * Parses a tab-separated text into rows of translations and a list of mistakes, in one pass. The
 * first line that is neither empty nor a comment sets the language of each column; each later one
 * becomes a row or a mistake. Cells and the keys seen so far are views into the caller's text,
 * which must last until the parse ends, while the rows own their strings.
 */
#include "engine/text/text_table.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/enum_names.h"

namespace Engine {
namespace {

using Cells = std::vector<std::string_view>;

Cells Split(std::string_view text, char separator) {
    Cells cells;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        cells.push_back(text.substr(0, end));
    }
    // What follows the last separator is a cell too, even if empty, so the result has at least one
    // cell and `front()` in ReadRow is valid.
    cells.push_back(text);
    return cells;
}

std::string WithLineBreaks(std::string_view cell) {
    std::string text(cell);
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

class TableReader {
public:
    TextTable Read(std::string_view file) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
        for (std::string_view line : Split(file, '\n')) {
            // Skipped lines count too, so that rows and mistakes carry the line numbers of the
            // file.
            ++m_line;
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.empty() || line.starts_with('#')) continue;
            m_columns.empty() ? ReadHeading(Split(line, '\t')) : ReadRow(Split(line, '\t'));
        }
        return std::move(m_table);
    }

private:
    void ReadHeading(const Cells& cells) {
        m_columns.resize(cells.size());
        for (size_t column = 1; column < cells.size(); ++column) {
            // An unknown language leaves its column empty but in place, so the columns after it
            // still match their texts.
            m_columns[column] = EnumFromName<Language>(cells[column]);
            if (!m_columns[column]) Fail(fmt::format("unknown language '{}'", cells[column]));
        }
    }

    void ReadRow(const Cells& cells) {
        const std::string_view key = cells.front();
        if (key.empty()) return Fail("a text without a key");
        // Fewer cells than columns are fine; more would index past `m_columns` below.
        if (cells.size() > m_columns.size())
            return Fail(fmt::format("'{}' has more texts than there are languages", key));
        // The first row with a key wins, and later ones are only reported.
        if (!m_keys.insert(key).second) return Fail(fmt::format("'{}' is there twice", key));

        TextTable::Row row{m_line, std::string(key)};
        for (size_t column = 1; column < cells.size(); ++column) {
            if (m_columns[column] && !cells[column].empty())
                row.texts[*m_columns[column]] = WithLineBreaks(cells[column]);
        }
        m_table.rows.push_back(std::move(row));
    }

    void Fail(std::string message) { m_table.mistakes.push_back({m_line, std::move(message)}); }

    TextTable m_table;
    std::vector<std::optional<Language>> m_columns;
    std::set<std::string_view> m_keys;
    int m_line = 0;
};

}  // namespace

TextTable TextTable::Parse(std::string_view file) { return TableReader().Read(file); }

}  // namespace Engine
