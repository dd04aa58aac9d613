#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/host/libraries_ahead.h"
#include "engine/host/window.h"
#include "play/options.h"
#include "play/report.h"
#include "play/temporary_folder.h"

namespace Play {

/// The whole app, off screen, stepped by hand. It may be started several times over one data folder.
class AppRun {
public:
    explicit AppRun(Options options);

    /// Ends the app if it runs, and starts it anew.
    void Start();
    void Stop();
    bool IsRunning() const { return m_runtime.has_value(); }

    /// One frame.
    void Step();
    /// Gives the picture's path.
    std::filesystem::path TakeShot(std::string_view name);

    /// What the next `Start` goes by.
    Options& GetOptions() { return m_options; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    /// Whole once the app has stopped.
    const Report& GetReport() const { return m_report; }

private:
    Engine::RuntimeOptions MakeRuntimeOptions() const;
    void MeasureFrame(double stepMilliseconds);
    void WaitForNextFrame();

    Options m_options;
    TemporaryFolder m_temporaryFolder;
    std::filesystem::path m_dataFolder;
    Report m_report;
    double m_shotsProcessorSeconds = 0;  ///< what taking pictures has spent of the processor
    std::chrono::steady_clock::time_point m_frameDue;
    std::optional<Engine::Window> m_window;
    std::optional<Engine::Runtime> m_runtime;
    /// As in the app, so that the frame that first reads a picture file does not open the library for it.
    Engine::LibrariesAhead m_libraries;
};

}  // namespace Play
