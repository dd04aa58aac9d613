#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

std::recursive_mutex g_mutex;
constinit std::vector<const Capture::Sink*> g_sinks;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(g_mutex);
    if (!g_sinks.empty()) return (*g_sinks.back())(level, text);
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void CaughtException(Handle culprit) {
    const std::string who = culprit.Alive() ? culprit.Get()->DebugName() : "a destroyed object";
    try {
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", who, error.what());
    } catch (...) {
        Error("{}: unknown exception", who);
    }
}

Capture::Capture(Sink sink) : m_sink(std::move(sink)) {
    const std::lock_guard lock(g_mutex);
    g_sinks.push_back(&m_sink);
}

Capture::~Capture() {
    const std::lock_guard lock(g_mutex);
    std::erase(g_sinks, &m_sink);
}

}  // namespace Engine::Log
