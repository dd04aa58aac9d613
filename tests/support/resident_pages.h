#pragma once

#include <cstddef>
#include <string_view>

namespace Testing {

/// What the process holds in memory of the mappings of files whose path contains `file`, by /proc/self/smaps, in KiB:
/// those with these permissions only, such as "r-xp" for a library's code, when they are given.
std::size_t ResidentKib(std::string_view file, std::string_view permissions = {});

}  // namespace Testing
