#pragma once

#include <string_view>

#include "framework/core/singleton.h"

namespace Engine {
class Text;
}

namespace QY {

/// A developer's on-screen log, and her switches.
class DebugManager : public Singleton<DebugManager> {
public:
    static void Describe(Engine::Type<DebugManager>& type);

    /// Whether the online check reports its steps: the `log_internet` setting.
    static bool logInternet();
    static bool DrawGizmos();

    /// Switched off: writes nothing.
    static void Log(std::string_view /*message*/, const Engine::Object* /*context*/ = nullptr) {}
    static void LogCustom(bool log, std::string_view message);
    /// To the developer log, and to the debug text when there is one.
    static void LogCanvas(std::string_view message);

    bool LogGizmos = true;
    bool LodDebug = false;
    Engine::Ref<Engine::Text> DebugText;
    int numberOfLines = 0;
};

}  // namespace QY
