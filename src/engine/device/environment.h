#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Variables that the app sets for the libraries in its own process, which the programs that it starts, such as a
/// browser for a link, do not inherit: they are given the environment that the app was given.
namespace Engine::Environment {

/// Sets `name` for this process, keeping a value that is there already unless `overwrite`. Only before any other
/// thread starts: the environment may not change while another thread reads it.
void SetForThisProcess(const char* name, const std::string& value, bool overwrite);

/// The environment as the process was given it, as NAME=VALUE.
std::vector<std::string> AsGiven();

/// Starts `arguments[0]`, found on the path, with the rest as its arguments and the environment as given, less the
/// variables `leftOut`, and does not wait for it to end. False if it could not be started.
bool StartProgram(const std::vector<std::string>& arguments, std::initializer_list<std::string_view> leftOut = {});

}  // namespace Engine::Environment
