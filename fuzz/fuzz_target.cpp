#include "fuzz_target.h"

#include <exception>

namespace Fuzz {

void Run(Target target, std::string_view bytes) {
    try {
        target(bytes);
    } catch (const std::exception&) {
        // A refusal. Readers throw nothing else, and libFuzzer reports whatever escapes.
    }
}

}  // namespace Fuzz
