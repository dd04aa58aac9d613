#pragma once

#include <string_view>

/// For finding what the first picture waits for. With `KESTROVA_TRACE_START` set, each step of the start writes a line
/// to standard error: the milliseconds since the launch and since the step before, the processor time that the
/// step's thread has had, and has waited for, since it began, and its page faults that waited for the disk; then the
/// processor time and the faults of all the process's threads. The launch is the variable's value when that is a time
/// in seconds since 1970 (`KESTROVA_TRACE_START=$(date +%s.%N) kestrova`), else the moment that the program's own
/// code first ran, once the system had loaded its libraries. Steps may be marked from any thread.
namespace Engine::StartTrace {

/// Does nothing unless the trace is on, and nothing once the first picture has been shown.
void Mark(std::string_view step);
/// The last mark: what follows is no longer the start.
void FirstPictureShown();

}  // namespace Engine::StartTrace
