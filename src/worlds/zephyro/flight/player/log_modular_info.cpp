/*
 * Rebuilds a label's text from the listed flags, and from AllowTouch as reached in two ways, then
 * inverts the flags' runtime values on some ticks. The text is built before the flips, so a flip
 * shows one update later.
 */
#include "worlds/zephyro/flight/player/log_modular_info.h"

#include <fmt/format.h>

#include "engine/text/label.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace {

constexpr int kFlagsPeriod = 200;  // frames
constexpr int kTouchPeriod = 123;

std::string Lines(const QY::Modular::BoolVariable& flag) {
    const auto text = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("{0} initial: {1}\n{0} runtime: {2}\n\n", flag.Name(), text(flag.InitialValue),
                       text(flag.value()));
}

}  // namespace

void LogModularInfo::Describe(Type<LogModularInfo>& type) { type.Field("bools", &LogModularInfo::bools); }
ENGINE_REGISTER(LogModularInfo);

void LogModularInfo::Start() { m_text = GetComponent<Label>(); }

void LogModularInfo::Update() {
    // This reference starts out null on each update, so the manager is asked anew; while it gives
    // nothing, m_ticks stands still.
    AssetRef<ZEPHYRO::PlayerZephyroModularData> modules;
    ZEPHYRO::GameManagerZephyro::AssignPlayerModularDataIfNull(modules);
    if (!modules || !m_text) return;
    const auto managers = ZEPHYRO::GameManagerZephyro::PlayerModules();

    std::string text = "Modular Bool Values: \n\n";
    for (const auto& flag : bools)
        if (flag) text += Lines(*flag);
    if (modules->AllowTouch) text += "From Assignation:\n" + Lines(*modules->AllowTouch);
    if (managers && managers->AllowTouch) text += "From Manager:\n" + Lines(*managers->AllowTouch);
    m_text->SetText(text);

    // The count starts at 0, so both flips come on the first counted tick, then the listed flags
    // flip at 200 and 400 and AllowTouch at 123 and 246.
    if (m_ticks % kFlagsPeriod == 0) {
        for (const auto& flag : bools)
            if (flag) flag->SetRuntimeValue(!flag->value());
    }
    if (m_ticks % kTouchPeriod == 0 && managers && managers->AllowTouch) {
        Log::Info("Setting player modules to: {}", managers->AllowTouch->value());
        managers->AllowTouch->SetRuntimeValue(!managers->AllowTouch->value());
    }
    ++m_ticks;
}
