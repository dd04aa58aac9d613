#include "engine/core/log.h"

#include <algorithm>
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

bool IsControlByte(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f; }

/// Much of what is logged comes from outside: a server's answer, a file of the data folder, a setting. Its control
/// bytes would end a line early, forge another or cut it short for a reader that stops at a NUL, so each is written
/// as \xNN. Text with none of them, as nearly all is, is not copied.
std::string_view Escaped(std::string_view text, std::string& storage) {
    if (std::ranges::none_of(text, IsControlByte)) return text;
    storage.reserve(text.size() + 16);
    for (const char byte : text) {
        if (IsControlByte(byte)) {
            storage += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
            storage += byte;
        }
    }
    return storage;
}

}  // namespace

void Write(Level level, std::string_view text) {
    std::string storage;
    text = Escaped(text, storage);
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
