#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Defines a fuzz target: a function that feeds hostile bytes to one of the app's readers. A reader may refuse the
/// bytes by returning nothing or by throwing `std::exception`; anything else that goes wrong (a crash, a leak, a
/// sanitizer report, another exception) is a finding.
///
///     KESTROVA_FUZZ_TARGET(catalogue) { Engine::Catalogue::FromJson(bytes); }
///
/// Built for libFuzzer, each target is its own program. Otherwise all of them are in `kestrova-fuzz`, which replays
/// files through one of them: `kestrova-fuzz catalogue FILE_OR_FOLDER...`.
#define KESTROVA_FUZZ_TARGET(name)              \
    static void name##Target(std::string_view); \
    KESTROVA_FUZZ_ENTRY(name)                   \
    static void name##Target([[maybe_unused]] std::string_view bytes)

namespace Fuzz {

using Target = void (*)(std::string_view bytes);

/// Calls the target, taking the exceptions by which a reader refuses its input.
void Run(Target target, std::string_view bytes);
bool Register(std::string_view name, Target target);
/// Reports a fault that a sanitizer cannot see, such as a writer whose output its own reader refuses, and aborts.
void Expect(bool holds, const char* what);

}  // namespace Fuzz

#ifdef KESTROVA_LIBFUZZER
#define KESTROVA_FUZZ_ENTRY(name)                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        Fuzz::Run(&name##Target, {reinterpret_cast<const char*>(data), size});          \
        return 0;                                                                       \
    }
#else
#define KESTROVA_FUZZ_ENTRY(name) \
    [[maybe_unused]] static const bool name##Registered = Fuzz::Register(#name, &name##Target);
#endif
