#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace Fuzz {

void Run(Target target, std::string_view bytes) {
    try {
        target(bytes);
    } catch (const std::exception&) {
        // A refusal. Readers throw nothing else, and libFuzzer reports whatever escapes.
    }
}

void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

}  // namespace Fuzz
