#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Play {

/// A line of a script that is malformed, or did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace Play
