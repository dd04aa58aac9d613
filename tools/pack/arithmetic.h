#pragma once

#include <functional>
#include <string_view>

namespace Pack {

/// Works out an expression such as "(i + 1) * gap - 2": numbers, names, + - * / %, brackets, and the functions
/// `floor`, `abs`, `sin` and `cos` (of degrees). Throws `std::runtime_error` for a malformed one.
double Evaluate(std::string_view expression, const std::function<double(std::string_view name)>& valueOf);

/// The length of the parameter name that `text` starts with; 0 if it starts with none.
size_t NameLength(std::string_view text);

}  // namespace Pack
