#pragma once

#include <string>
#include <vector>

namespace Pack {

/// Runs a program, found on the PATH, without a shell and gives what it printed on both streams.
/// Throws `std::runtime_error`, with that text, if it is missing or fails.
std::string RunProgram(const std::vector<std::string>& command);

}  // namespace Pack
