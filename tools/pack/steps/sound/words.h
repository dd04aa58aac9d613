#pragma once

#include <fmt/format.h>

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pack::Sound {

/// Splits at blanks.
inline std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

inline bool Holds(std::string_view text, char letter) { return text.find(letter) != text.npos; }

template <class Row, std::size_t N>
std::string NamesOf(const Row (&table)[N]) {
    std::vector<std::string_view> names;
    for (const Row& row : table) names.push_back(row.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

/// The row of a table that has this `name`. Throws `std::runtime_error`, listing the choices, if none has.
template <class Row, std::size_t N>
const Row& Named(const Row (&table)[N], std::string_view name, std::string_view what) {
    for (const Row& row : table) {
        if (row.name == name) return row;
    }
    throw std::runtime_error(fmt::format("no {} '{}'; there are: {}", what, name, NamesOf(table)));
}

}  // namespace Pack::Sound
