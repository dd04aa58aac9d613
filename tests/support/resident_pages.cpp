/*
 * Adds up the resident size of the matching mappings in one pass, where each mapping's header line
 * decides whether the figures after it count.
 */
#include "support/resident_pages.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Testing {

std::size_t ResidentKib(std::string_view file, std::string_view permissions) {
    std::ifstream smaps("/proc/self/smaps");
    std::size_t total = 0;
    bool counted = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        // A header starts with an address range, the figures below it with a name and a colon.
        if (!first.ends_with(':')) {
            counted = (permissions.empty() || second == permissions) && line.find(file) != std::string::npos;
        } else if (counted && first == "Rss:") {
            total += std::stoul(second);
        }
    }
    return total;
}

}  // namespace Testing
