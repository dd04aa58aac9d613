#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

/// The log. A test or play-through fails on an error that it does not expect. Callable from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Inside a `catch`: logs what was thrown as an error of `culprit`.
void CaughtException(Handle culprit);

/// While one lives, it receives the log in place of standard error. The newest wins.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink m_sink;
};

}  // namespace Engine::Log

namespace Engine {

/// Calls game code. What it throws is logged against `culprit`, and the app goes on. False when it threw.
template <class Function>
bool Guarded(Handle culprit, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::CaughtException(culprit);
        return false;
    }
}

template <class Function>
bool Guarded(const Object& culprit, Function&& function) {
    return Guarded(culprit.GetHandle(), function);
}

}  // namespace Engine
