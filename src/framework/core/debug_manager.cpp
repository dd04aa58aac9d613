/*
 * Passes developer messages to the log and, where the instance has a debug text, to the screen
 * too.
 */
#include "framework/core/debug_manager.h"

#include "engine/core/runtime.h"
#include "engine/text/text.h"
#include "framework/core/logger.h"

namespace QY {

void DebugManager::Describe(Engine::Type<DebugManager>& type) {
    type.Field("LogGizmos", &DebugManager::LogGizmos);
    type.Field("LodDebug", &DebugManager::LodDebug);
    type.Field("DebugText", &DebugManager::DebugText);
}
ENGINE_REGISTER(DebugManager);

bool DebugManager::logInternet() { return Engine::Settings::GetBool("log_internet"); }
bool DebugManager::DrawGizmos() { return Instance() && Instance()->LogGizmos; }

void DebugManager::LogCustom(bool log, std::string_view message) {
    if (log) Engine::Log::Info("{}", message);
}

void DebugManager::LogCanvas(std::string_view message) {
    // Traced before the checks, so the message can reach the log without an instance or a text.
    // The text is then rewritten whole with the new line at its end, and nothing here shortens it.
    Trace("Player", "{}", message);
    if (!Instance() || !Instance()->DebugText) return;
    ++Instance()->numberOfLines;
    Engine::Text& text = *Instance()->DebugText;
    text.SetText(fmt::format("{}{}\n", text.GetText(), message));
}

}  // namespace QY
