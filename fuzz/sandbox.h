#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Fuzz {

/// A fresh off-screen runtime for one input, with no content and an empty data folder, so that no input sees what
/// another left behind. Readers report refused input in the log, which is dropped.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// The data folder, which is emptied when a sandbox ends. What is written there first, its runtime finds.
    static const std::filesystem::path& DataFolder();
    /// Ends the runtime and starts another on the same data folder, as the next run of the app.
    void Restart();
    /// Runs frames, as the app would while it waits.
    void Step(int frames = 1);

private:
    Engine::RuntimeOptions m_options;
    Engine::Log::Capture m_quiet;
    std::optional<Engine::Runtime> m_runtime;
};

}  // namespace Fuzz
